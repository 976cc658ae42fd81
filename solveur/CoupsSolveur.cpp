/*
 * Lists the positions one turn can lead to: chains of jumps first, then each stone set on an empty
 * case. EnumererChaines grows a list of steps from the ball's place, each step naming its parent,
 * and CheminEtape walks those parents back to write the move. IndexEtapes, a hash table of indices
 * into that list, keeps a position from entering twice; it stores no positions itself, so it must
 * be emptied and filled along with the list it serves.
 */
#include "CoupsSolveur.h"

#include <algorithm>

// An XOR of one word per stone and one for the ball, so the same XOR puts a piece in or takes it
// out; EnumererChaines relies on this to update keys step by step.
uint64_t CleSolveur(const Damier& d) {
    uint64_t cle = 0;
    for (int32_t k = 0; k < CASES_MAX; ++k)
        if (EtatCase(d, k) == Pierre) cle ^= CLES_SOLVEUR.homme[k];
    const int32_t b = CaseBalle(d);
    if (b <= BUT_DROIT) cle ^= CLES_SOLVEUR.balle[b];
    return cle;
}

void IndexEtapes::Vider() {
    if (cases_.size() > 1024)
        cases_.assign(64, -1); // after a crowded node, start small again
    else
        std::fill(cases_.begin(), cases_.end(), -1);
    occupees_ = 0;
}

int32_t IndexEtapes::Trouver(const std::vector<EtapeChaine>& etapes, const Damier& d,
                             uint64_t cle) const {
    const std::size_t masque = cases_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(cle) & masque; cases_[i] >= 0;
         i = (i + 1) & masque) {
        const EtapeChaine& e = etapes[static_cast<std::size_t>(cases_[i])];
        // The whole position is compared too, since two different ones may share a key.
        if (e.cle == cle && e.d == d) return cases_[i];
    }
    return -1;
}

void IndexEtapes::Placer(uint64_t cle, int32_t j) {
    const std::size_t masque = cases_.size() - 1;
    std::size_t i = static_cast<std::size_t>(cle) & masque;
    while (cases_[i] >= 0)
        i = (i + 1) & masque;
    cases_[i] = j;
}

// At most half the slots are used, so a probe ends soon on an empty one.
void IndexEtapes::Noter(const std::vector<EtapeChaine>& etapes) {
    // With 64 slots the 33rd step (2 * 33 > 64) doubles them to 128. Sizes must stay powers of two
    // for the masks. The loop leaves out the newest step, which is placed below in either case.
    if (2 * (occupees_ + 1) > cases_.size()) {
        cases_.assign(cases_.size() * 2, -1);
        for (std::size_t j = 0; j + 1 < etapes.size(); ++j)
            Placer(etapes[j].cle, static_cast<int32_t>(j));
    }
    Placer(etapes.back().cle, static_cast<int32_t>(etapes.size() - 1));
    ++occupees_;
}

bool EnumererChaines(const Damier& d, uint64_t cle, std::vector<EtapeChaine>& etapes,
                     IndexEtapes& index, int32_t limite, RegleChaines regle) {
    etapes.clear();
    index.Vider();
    bool complet = true;
    // Each position is expanded once, in the order found: a position that two chains reach
    // continues the same way from either.
    for (int32_t i = -1; complet && i < static_cast<int32_t>(etapes.size()); ++i) {
        // A copy, not a reference: ajoute's push_back may move the list's storage.
        const Damier p = i < 0 ? d : etapes[static_cast<std::size_t>(i)].d;
        const uint64_t k = i < 0 ? cle : etapes[static_cast<std::size_t>(i)].cle;
        const int32_t b = CaseBalle(p);
        const bool finie = i >= 0 && ChaineFinitSur(regle, b);
        if (!EstIntersection(b) || finie) continue; // the game is over
        auto ajoute = [&](const Damier& q, uint64_t kq, int32_t arrivee) {
            if (index.Trouver(etapes, q, kq) >= 0) return;
            // Tested after the duplicate check, so a full list counts as incomplete only when a
            // new position is turned away.
            if (static_cast<int32_t>(etapes.size()) >= limite) {
                complet = false;
                return;
            }
            etapes.push_back({q, kq, i, arrivee});
            index.Noter(etapes);
        };
        for (const int32_t s : DirectionsSaut) {
            const int32_t c = SautDansDirection(p, b, s);
            if (!EstIntersection(c)) continue; // no jump, or a goal (below)
            Damier q = p;
            PoserSaut(q, b, s, c);
            // The key follows the jump: from b = 40 to c = 43 with s = 1, stones 41 and 42 are
            // toggled out.
            uint64_t kq = k ^ CLES_SOLVEUR.balle[b] ^ CLES_SOLVEUR.balle[c];
            for (int32_t m = b + s; m != c; m += s)
                kq ^= CLES_SOLVEUR.homme[m];
            ajoute(q, kq, c);
        }
        for (const int32_t g : {BUT_GAUCHE, BUT_DROIT}) {
            // A goal that several lines reach is entered along the first, as at the board.
            if (const int32_t s = PasVers(p, b, g); s != 0) {
                Damier q = p;
                PoserSautBut(q, b, s, g);
                uint64_t kq = k ^ CLES_SOLVEUR.balle[b] ^ CLES_SOLVEUR.balle[g];
                // No landing case bounds this line, so it runs up to and including the first case
                // marked in Bord.
                for (int32_t m = b + s;; m += s) {
                    kq ^= CLES_SOLVEUR.homme[m];
                    if (Bord[m]) break;
                }
                ajoute(q, kq, g);
            }
        }
    }
    return complet;
}

CoupNote CheminEtape(const std::vector<EtapeChaine>& etapes, int32_t i, int32_t depart) {
    CoupNote c;
    // First steps have parent -1, which ends the walk; the start is added last and the reversal
    // puts it first.
    for (int32_t j = i; j >= 0; j = etapes[static_cast<std::size_t>(j)].parent)
        c.chemin.push_back(etapes[static_cast<std::size_t>(j)].arrivee);
    c.chemin.push_back(depart);
    std::reverse(c.chemin.begin(), c.chemin.end());
    return c;
}

CoupsSolveur ListerCoupsSolveur(const Damier& d, int32_t limiteChaines, RegleChaines regle) {
    CoupsSolveur l;
    std::vector<EtapeChaine> etapes;
    IndexEtapes index;
    // The limit bounds the chains alone; placements are all listed even when complete is false.
    l.complete = EnumererChaines(d, CleSolveur(d), etapes, index, limiteChaines, regle);
    const int32_t b = CaseBalle(d);
    for (std::size_t i = 0; i < etapes.size(); ++i)
        l.successeurs.push_back({etapes[i].d, CheminEtape(etapes, static_cast<int32_t>(i), b)});
    for (int32_t k = 0; k < NombreCases; ++k) {
        if (EtatCase(d, k) != Vide) continue;
        Damier q = d;
        PoserPierre(q, k);
        CoupNote c;
        c.pose = k;
        l.successeurs.push_back({q, c});
    }
    return l;
}
