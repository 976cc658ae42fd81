#pragma once
// Small fixtures shared by the tests: positions built from a ball and a list of men.
#include <initializer_list>
#include <memory>
#include <vector>

#include "Damier.h"
#include "Moteur.h"
#include "Successeurs.h"

inline int32_t XY(int32_t x, int32_t y) {
    return CaseXY[x][y];
}

inline Damier Position(int32_t balle, std::initializer_list<int32_t> hommes = {}) {
    Damier d{};
    for (const int32_t k : hommes)
        MettreCase(d, k, Pierre);
    if (balle < CASES_MAX) MettreCase(d, balle, Balle);
    FixeCaseBalle(d, balle);
    return d;
}

inline std::vector<int32_t> Liste(const int32_t* l) {
    return {l + 1, l + 1 + l[0]};
}

// A crowded board (about `pourcent` % men, fixed by `graine`) with the ball on `balle`: its
// jump chains run into the millions.
inline Damier DamierEncombre(uint32_t graine, uint32_t pourcent, int32_t balle) {
    Damier p{};
    for (int32_t k = 0; k < CASES_MAX; ++k) {
        graine = graine * 1103515245u + 12345u;
        if ((graine >> 16) % 100 < pourcent) MettreCase(p, k, Pierre);
    }
    ViderCase(p, balle);
    MettreCase(p, balle, Balle);
    FixeCaseBalle(p, balle);
    return p;
}

// The literal successors of p under `type`'s rules, the engine on `cote` (the other side human),
// at node depth `profondeur`.
struct Genere {
    std::unique_ptr<ListeSuccesseurs> liste = std::make_unique<ListeSuccesseurs>();

    Genere(const Damier& p, int32_t type, int32_t cote, int32_t profondeur = 0) {
        PreparerMoteur(type, cote, profondeur);
        liste->n = 0;
        GenereSuccesseurs(p, *liste);
    }
    int32_t n() const { return liste->n; }
    const Damier& operator[](int32_t i) const { return liste->d[i]; }
};
