/*
 * Builds the positions a player can move to, each appended to the list as a whole board.
 * GenereSuccesseurs picks the rule by player type: EnumereSauts follows the jump chains and notes
 * where the ball lands, then the placement rules put men on or around those cells, so the jumps
 * must run before them. Nothing here resets liste.n, and once MAX_SUCCESSEURS is reached further
 * moves are dropped.
 */
#include "Successeurs.h"

#include "TableauBorne.h"

// One table per player type: its length in element 0, then the cells. Each generation that uses it
// empties and refills it.
int32_t CasesAtteintes[NOMBRE_TYPES][CAPACITE_ATTEINTES];

namespace {

inline bool Pleine(const ListeSuccesseurs& liste) {
    return liste.n >= MAX_SUCCESSEURS;
}

// The position with a man on k, at the end of the list (nothing once the list is full).
inline void AjoutePose(const Damier& p, ListeSuccesseurs& liste, int32_t k) {
    if (Pleine(liste)) return;
    Damier& q = liste.d[liste.n++];
    q = p;
    MettreCase(q, k, Pierre);
}

// A first step from b along s that leaves the board.
inline bool SortDuDamier(int32_t b, int32_t s) {
    // Cells are numbered row by row, so a sideways step off the board would give a cell of another
    // row: 18 + 1 is 19, the start of the next.
    switch (s) {
    case -1:
        return BordGauche[b];
    case +1:
        return BordDroit[b];
    case -19:
        return BordHaut[b];
    case +19:
        return BordBas[b];
    case -20:
        return BordGauche[b] || BordHaut[b];
    case +18:
        return BordGauche[b] || BordBas[b];
    case +20:
        return BordDroit[b] || BordBas[b];
    default: // -18
        return BordDroit[b] || BordHaut[b];
    }
}

void PosesAutourDesAtteintes(const Damier& p, ListeSuccesseurs& liste, const int32_t* atteintes,
                             bool surAtteinte) {
    for (int32_t j = 1; j <= atteintes[0]; ++j) {
        const int32_t r = atteintes[j];
        if (!EstIntersection(r)) continue;
        // Tested on p, before any jump: a chain may land on a cell that is empty only because it
        // lifted the man there.
        if (surAtteinte && EtatCase(p, r) == Vide) AjoutePose(p, liste, r);
        const int32_t* v = Voisins[r];
        // A cell next to two reached cells is listed twice.
        for (int32_t k = 1; k <= v[0]; ++k)
            if (EtatCase(p, v[k]) == Vide) AjoutePose(p, liste, v[k]);
        if (Pleine(liste)) return;
    }
}

} // namespace

void EnumereSauts(const Damier& p, ListeSuccesseurs& liste, int32_t* atteintes) {
    const int32_t b = CaseBalle(p);
    if (!EstIntersection(b)) return; // a ball in a goal jumps no more
    for (const int32_t s : DirectionsSaut) {
        if (Pleine(liste)) return;
        if (SortDuDamier(b, s)) continue;
        int32_t c = b + s;
        if (EtatCase(p, c) != Pierre) continue;
        // With b 180, s +1 and men on 181 and 182, c stops on 183. On the edge it stops whatever
        // the cell holds.
        while (!Bord[c] && EtatCase(p, c) == Pierre)
            c += s;

        if (EtatCase(p, c) == Vide) {
            Damier& q = liste.d[liste.n++];
            q = p;
            ViderCase(q, b);
            for (int32_t k = b + s; k != c; k += s)
                ViderCase(q, k);
            MettreCase(q, c, Balle);
            FixeCaseBalle(q, c);
            if (atteintes) AjouteElementTableauBorne(atteintes, c, CAPACITE_ATTEINTES);
            EnumereSauts(q, liste, atteintes);
        } else if (BordGauche[c] || BordDroit[c]) {
            Damier& q = liste.d[liste.n++];
            q = p;
            ViderCase(q, b);
            // Here c holds a man too, so it is cleared before the loop ends.
            for (int32_t k = b + s;; k += s) {
                ViderCase(q, k);
                if (k == c) break;
            }
            FixeCaseBalle(q, BordGauche[c] ? BUT_GAUCHE : BUT_DROIT);
        }
    }
}

void PoseSurCasesVides(const Damier& p, ListeSuccesseurs& liste) {
    for (int32_t i = 0; i < CASES_MAX; ++i)
        if (EtatCase(p, i) == Vide) AjoutePose(p, liste, i);
}

void PoseSurAtteintesEtVoisines(const Damier& p, ListeSuccesseurs& liste,
                                const int32_t* atteintes) {
    PosesAutourDesAtteintes(p, liste, atteintes, true);
}

void PoseSurVoisines(const Damier& p, ListeSuccesseurs& liste, const int32_t* atteintes) {
    PosesAutourDesAtteintes(p, liste, atteintes, false);
}

void PoseDevantBalle(const Damier& p, ListeSuccesseurs& liste) {
    const int32_t b = CaseBalle(p);
    if (!EstIntersection(b)) return;
    const int32_t s = CoteMoteur == CoteGauche ? +1 : -1;
    const int32_t colonneBord = s > 0 ? 19 : 1;
    if (EstIntersection(b + s) && EtatCase(p, b + s) == Vide) {
        AjoutePose(p, liste, b + s);
        return;
    }
    for (int32_t i = b + s; EstIntersection(i); i += s) {
        // For the left side, with the ball on 180, a man on 181 and nothing on 182 or 183, the new
        // man goes on 183, so a jump landing on 182 can continue over it. From the edge column, i
        // + s would be in another row.
        if (EtatCase(p, i) == Vide && Colonne[i] != colonneBord && EtatCase(p, i + s) == Vide) {
            AjoutePose(p, liste, i + s);
            return;
        }
    }
}

void GenereSuccesseurs(const Damier& p, ListeSuccesseurs& liste) {
    const int32_t type = TypeMoteur();
    if (type == Humain || type == Simplet) {
        EnumereSauts(p, liste, nullptr);
        PoseSurCasesVides(p, liste);
        return;
    }
    int32_t* atteintes = CasesAtteintes[type];
    ViderTableauBorne(atteintes);
    // The ball's own cell counts as reached, so men can be placed around it even when there is no
    // jump.
    AjouteElementTableauBorne(atteintes, CaseBalle(p), CAPACITE_ATTEINTES);
    switch (type) {
    case Tulvane:
    case Introspect:
        EnumereSauts(p, liste, atteintes);
        PoseSurAtteintesEtVoisines(p, liste, atteintes);
        break;
    case Gusmir:
        if (ProfondeurCourante % 2 != 0) {
            EnumereSauts(p, liste, atteintes);
            PoseSurVoisines(p, liste, atteintes);
        } else {
            // At even depths there is at most one placement, listed ahead of the jumps.
            PoseDevantBalle(p, liste);
            EnumereSauts(p, liste, atteintes);
        }
        break;
    default: // Dorvel, Welkamp, Hurnavi
        EnumereSauts(p, liste, atteintes);
        PoseSurVoisines(p, liste, atteintes);
        break;
    }
}
