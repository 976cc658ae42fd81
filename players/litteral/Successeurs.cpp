/*
 * Expands a position into the list of positions one turn away, each a full copy with a jump played
 * or one man added. GenereSuccesseurs picks the mix and its order from the engine side's kind. For
 * the rules that place men near the ball's path, EnumereSauts first records its landings in the
 * kind's row of CasesAtteintes, and the placement step then reads that row, so the jumps must be
 * walked before it.
 */
#include "Successeurs.h"

#include "TableauBorne.h"

namespace litteral {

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

// atteintes[0] holds the count and the cells start at index 1. Emptiness is judged in p, before
// any jump. Duplicates are not filtered here: an empty cell next to two listed cells is appended
// twice.
void PosesAutourDesAtteintes(const Damier& p, ListeSuccesseurs& liste, const int32_t* atteintes,
                             bool surAtteinte) {
    for (int32_t j = 1; j <= atteintes[0]; ++j) {
        const int32_t r = atteintes[j];
        // The list starts with the ball's own cell, which may be a goal and then has no neighbours
        // to look up.
        if (!EstIntersection(r)) continue;
        if (surAtteinte && EtatCase(p, r) == Vide) AjoutePose(p, liste, r);
        const int32_t* v = Voisins[r];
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
        const int32_t c = SautDansDirection(p, b, s);
        if (c < 0) continue;
        Damier& q = liste.d[liste.n++];
        q = p;
        if (c < CASES_MAX) {
            PoserSaut(q, b, s, c);
            if (atteintes) AjouteElementTableauBorne(atteintes, c, CAPACITE_ATTEINTES);
            // q is an element of the list itself. Each stop is thus stored before its
            // continuations, and stays in place while the recursion appends behind it.
            EnumereSauts(q, liste, atteintes); // the chain goes on from the landing
        } else {
            PoserSautBut(q, b, s, c); // no chain continues from a goal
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
    // The cell ahead is taken, so look further for two empty cells in a row and fill the second.
    // For the left side with men on b+1 and b+2, and b+3 and b+4 empty, the man goes on b+4. The
    // edge column is excluded so that i + s stays on the row.
    for (int32_t i = b + s; EstIntersection(i); i += s) {
        if (EtatCase(p, i) == Vide && Colonne[i] != colonneBord && EtatCase(p, i + s) == Vide) {
            AjoutePose(p, liste, i + s);
            return;
        }
    }
}

void GenereSuccesseurs(const Damier& p, ListeSuccesseurs& liste) {
    const int32_t type = TypeMoteur();
    const RegleSuccesseurs regle = FicheDe(type).successeurs;
    if (regle == RegleSuccesseurs::CasesVides) {
        EnumereSauts(p, liste, nullptr);
        PoseSurCasesVides(p, liste);
        return;
    }
    int32_t* atteintes = CasesAtteintes[type];
    ViderTableauBorne(atteintes);
    // The ball's cell is listed first, so the cells around it are considered even when no jump
    // exists.
    AjouteElementTableauBorne(atteintes, CaseBalle(p), CAPACITE_ATTEINTES);
    switch (regle) {
    case RegleSuccesseurs::AtteintesEtVoisines:
        EnumereSauts(p, liste, atteintes);
        PoseSurAtteintesEtVoisines(p, liste, atteintes);
        break;
    case RegleSuccesseurs::DevantOuVoisines:
        // Even depths are the engine's own moves in Recherche, which is why PoseDevantBalle can
        // take its direction from CoteMoteur. There the man in front comes before the jumps, and
        // so wins ties.
        if (ProfondeurCourante % 2 != 0) {
            EnumereSauts(p, liste, atteintes);
            PoseSurVoisines(p, liste, atteintes);
        } else {
            PoseDevantBalle(p, liste);
            EnumereSauts(p, liste, atteintes);
        }
        break;
    default:
        EnumereSauts(p, liste, atteintes);
        PoseSurVoisines(p, liste, atteintes);
        break;
    }
}

} // namespace litteral
