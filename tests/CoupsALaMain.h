#pragma once
// A listing of every move made independently of the solver's, for its tests: the board's
// interactive jump rule (SautsPossibles, JouerSaut and JouerSautBut), as a player's clicks use it.
#include <cstdint>
#include <set>
#include <vector>

#include "Aides.h"
#include "Damier.h"

// The goal cell is marked only by the board's own jump into a goal; the solver goes by the ball
// field alone, as the engines do. Compared without it.
inline std::vector<uint32_t> Mots(Damier d) {
    ViderCase(d, BUT_GAUCHE);
    ViderCase(d, BUT_DROIT);
    return {d.w, d.w + MOTS_DAMIER};
}

// Every position a chain can be stopped in: after each jump the player may stop; a jump into a
// goal or onto column 1 or 19 ends the game.
inline void ChainesALaMain(const Damier& d, std::set<std::vector<uint32_t>>& vues,
                           std::vector<Damier>& sortie) {
    int32_t destinations[CAPACITE_DESTINATIONS];
    SautsPossibles(d, CaseBalle(d), destinations);
    for (const int32_t t : Liste(destinations)) {
        Damier q = d;
        if (t == BUT_GAUCHE || t == BUT_DROIT)
            JouerSautBut(q, t);
        else
            JouerSaut(q, t);
        if (!vues.insert(Mots(q)).second) continue;
        sortie.push_back(q);
        if (Gagnant(q) == 0) ChainesALaMain(q, vues, sortie);
    }
}

inline std::vector<Damier> CoupsALaMain(const Damier& d) {
    std::set<std::vector<uint32_t>> vues;
    std::vector<Damier> coups;
    ChainesALaMain(d, vues, coups);
    for (int32_t k = 0; k < NombreCases; ++k) {
        if (EtatCase(d, k) != Vide) continue;
        Damier q = d;
        PoserPierre(q, k);
        coups.push_back(q);
    }
    return coups;
}

// A seeded late position: men at about `pourcent` %, the ball within a few columns of an edge,
// either side's.
inline Damier Tardive(uint32_t graine, uint32_t pourcent) {
    auto tire = [&graine](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 16) % n);
    };
    const int32_t colonne = tire(2) == 0 ? 2 + tire(4) : 15 + tire(4);
    const int32_t ligne = 3 + tire(15);
    return DamierEncombre(graine, pourcent, XY(colonne, ligne));
}
