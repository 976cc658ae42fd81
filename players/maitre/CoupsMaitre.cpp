/*
 * Lists the jump chains open to a side and the empty cells worth a man. ListerChaines sets up a
 * Marche, whose Depuis plays each jump on its own bitboards, notes the resulting stop, recurses
 * from the landing and then undoes the jump. Positions are told apart by the XOR change to their
 * key, kept in Vus, so two routes to one position are walked once. CasesUtiles then reads the
 * noted chains, so it must run after ListerChaines on the same position.
 */
#include "CoupsMaitre.h"

#include <algorithm>
#include <iterator>

namespace maitre {

namespace {

// The positions a walk has met, by key change: open addressing over twice the most it visits,
// each slot marked with the walk that wrote it, so a new walk clears nothing.
struct Vus {
    static constexpr uint32_t TAILLE = 4 * ETATS_MAX;
    static constexpr uint32_t MASQUE = TAILLE - 1;
    uint64_t cle[TAILLE];
    // Marks start at 0 and ListerChaines raises tour before each walk, so an unwritten slot never
    // looks like a visited one.
    uint32_t marque[TAILLE] = {};
    uint32_t tour = 0;
};

// The walk's state, kept out of the recursion's frames.
struct Marche {
    const RegleSaut& saut;
    int32_t cote;
    RegleChaines regle;
    bool arreterAuGain;
    Chaines& sortie;
    Bits hommes;
    Bits otes{};
    Vus& vus;
    int32_t nVus = 0;
    bool fini = false;

    // Probes from the key's slot to the next ones until it meets the same key (already visited) or
    // a slot of an older walk, which it takes over.
    bool Nouveau(uint64_t delta) {
        for (uint32_t i = static_cast<uint32_t>(delta >> 20) & Vus::MASQUE;;
             i = (i + 1) & Vus::MASQUE) {
            if (vus.marque[i] != vus.tour) {
                vus.marque[i] = vus.tour;
                vus.cle[i] = delta;
                ++nVus;
                return true;
            }
            if (vus.cle[i] == delta) return false;
        }
    }

    void Noter(int32_t balle, uint64_t delta, bool gagne) {
        if (sortie.n >= ETATS_MAX) {
            sortie.complete = false;
            fini = true;
            return;
        }
        // Taken before n grows, so gain is the index of the chain about to be stored, and it stays
        // on the first winning one.
        if (gagne && sortie.gain < 0) sortie.gain = sortie.n;
        sortie.c[sortie.n++] = {otes, balle, delta};
        if (gagne && arreterAuGain) fini = true;
    }

    void Depuis(int32_t b, uint64_t delta) {
        uint32_t directions = saut.Directions(hommes, b);
        while (directions != 0 && !fini) {
            const int32_t j = __builtin_ctz(directions);
            directions &= directions - 1;
            const int32_t pas = DirectionsSaut[j];
            const int32_t c = saut.Saut(hommes, b, j);
            if (c == commun::AUCUN) continue;
            if (c == BUT_GAUCHE || c == BUT_DROIT) {
                // Both goals widen the column range, even the side's own goal, which is then
                // skipped as a chain.
                const int32_t colonne = c == BUT_GAUCHE ? 0 : 20;
                if (colonne < sortie.colonneMin) sortie.colonneMin = colonne;
                if (colonne > sortie.colonneMax) sortie.colonneMax = colonne;
                if ((c == BUT_DROIT) != (cote == CoteGauche)) continue; // into one's own goal
                // The line goes, the man on the edge included.
                const Bits avant = otes;
                uint64_t cles = 0;
                for (int32_t k = b + pas;; k += pas) {
                    commun::Poser(otes, k);
                    cles ^= commun::CLES.homme[k];
                    if (Bord[k]) break;
                }
                Noter(c, delta ^ cles ^ commun::CLES.balle[b] ^ commun::CLES.balle[c], true);
                otes = avant;
                continue;
            }
            const uint64_t cles = commun::BasculeLigne(hommes, b, pas, c);
            commun::BasculeLigne(otes, b, pas, c);
            // XOR makes the order of removals irrelevant: two chains that take the same men and
            // end on the same cell give the same key change.
            const uint64_t suite = delta ^ cles ^ commun::CLES.balle[b] ^ commun::CLES.balle[c];
            if (Nouveau(suite)) {
                const int32_t colonne = Colonne[c];
                if (colonne < sortie.colonneMin) sortie.colonneMin = colonne;
                if (colonne > sortie.colonneMax) sortie.colonneMax = colonne;
                const bool bord = colonne == 1 || colonne == 19;
                const bool gagne = cote == CoteGauche ? colonne == 19 : colonne == 1;
                // For the left side, a landing on column 19 is noted as a win, while one on column
                // 1 is not noted at all, though the chain may still go on from it if the rule
                // allows.
                if (!bord || gagne) Noter(c, suite, gagne); // a chain stopped on the own edge loses
                if (!fini && !ChaineFinitSur(regle, c)) Depuis(c, suite);
                // Landings on the own edge are marked as visited without being noted, so the size
                // of sortie alone would not limit the walk.
                if (nVus >= 2 * ETATS_MAX) {
                    sortie.complete = false;
                    fini = true;
                }
            }
            // The same toggle a second time restores both boards, which the next direction relies
            // on; it also runs when the position was already seen.
            commun::BasculeLigne(hommes, b, pas, c);
            commun::BasculeLigne(otes, b, pas, c);
        }
    }
};

} // namespace

void ListerChaines(const Position& p, const RegleSaut& saut, int32_t cote, RegleChaines regle,
                   bool arreterAuGain, Chaines& sortie) {
    sortie.n = 0;
    sortie.gain = -1;
    sortie.complete = true;
    const int32_t colonne = ColonneDe(p.balle);
    sortie.colonneMin = sortie.colonneMax = colonne;
    // With the ball in a goal or no man beside it there is no chain: the list stays empty and the
    // column range is the ball's own column.
    if (p.balle >= CASES_MAX || !saut.Entoure(p.hommes, p.balle)) return;
    // 48 KiB, too large for every node's stack frame: one per thread, reused.
    thread_local Vus vus;
    if (++vus.tour == 0) { // the marks wrapped round: clear them once
        std::fill(std::begin(vus.marque), std::end(vus.marque), 0u);
        vus.tour = 1;
    }
    Marche m{saut, cote, regle, arreterAuGain, sortie, p.hommes, Bits{}, vus};
    m.Depuis(p.balle, 0);
}

int32_t CasesUtiles(const Position& p, const Chaines& chaines, Bits& cases) {
    cases = Bits{};
    int32_t n = 0;
    auto marquer = [&](int32_t k) {
        if (k < 0 || k >= CASES_MAX || !p.Vide(k) || commun::Test(cases, k)) return;
        commun::Poser(cases, k);
        ++n;
    };
    // Marks the square of the given radius, clipped to the grid. Around (1, 1) with radius 2,
    // columns and lines -1 and 0 drop out and a 3 by 3 corner remains. Overlapping squares count a
    // cell once, since marquer refuses marked cells.
    auto autour = [&](int32_t k, int32_t rayon) {
        const int32_t x = Colonne[k], y = Ligne[k];
        for (int32_t dy = -rayon; dy <= rayon; ++dy)
            for (int32_t dx = -rayon; dx <= rayon; ++dx) {
                const int32_t cx = x + dx, cy = y + dy;
                if (cx >= 1 && cx <= TAILLE_MAX && cy >= 1 && cy <= TAILLE_MAX)
                    marquer(CaseXY[cx][cy]);
            }
    };
    if (p.balle >= CASES_MAX) return 0;
    autour(p.balle, 2);
    // Chains ending in a goal are passed over, as a goal has no grid square around it.
    for (int32_t i = 0; i < chaines.n; ++i)
        if (chaines.c[i].balle < CASES_MAX) autour(chaines.c[i].balle, 1);
    return n;
}

} // namespace maitre
