#pragma once
// Small fixtures shared by the tests: positions built from a ball and a list of men.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Chercher.h"
#include "Damier.h"
#include "PositionTexte.h"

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
    std::vector<Damier> d;

    Genere(const Damier& p, int32_t type, int32_t cote, int32_t profondeur = 0)
        : d(SuccesseursLitteraux(p, type, cote, profondeur)) {}
    int32_t n() const { return static_cast<int32_t>(d.size()); }
    const Damier& operator[](int32_t i) const { return d[static_cast<std::size_t>(i)]; }
};

// Boards on which the reach walk makes its 100000th landing jump (PORTEE_SAUTS_MAX) to a new
// record column, and would make its 100001st to another: cut one jump earlier or later, the
// walk gives another value. The ball stands on column 10 and the walk first spends 99999
// landings among the men on one side, which have no way back past the ball's column.
// `max` false: the least column. Jumping east first, the walk stays on columns 12 to 19; its
// 100000th landing jumps west to column 8 and the next would reach column 6 (10, 8, 6).
// `max` true: the largest column. Jumping west first, the walk stays on columns 1 to 8; its
// 100000th landing jumps south-east to column 12 and the next would go east to column 14
// (10, 12, 14).
inline Damier DamierGardeAuSautPres(bool max) {
    static const char* const moindre = R"(/ - - - - - - - - - - - - - - - - - - - \
| + + + + + + + + + + + O + O + + O + + | 
| + + + + + + + + + + + + O + + + + O O | 
| + + + + + + + + + + + O O O + O + + O | 
| + + + + + + + + + + + O + O + O + O O | 
| + + + + + + + + + + + O + O + O + O O | 
| + + + + + + + + + + + O O + O + + + + | 
| + + + + + + + + + + + O O + + O + + + | 
| + + + + + + + + + + + + + + + + O O O | 
| + + + + + + + + + + + + + + + + O + + | 
| + + + + + + O + O @ O + + + O O O O + | 
| + + + + + + + + + + + O + + + O + + + | 
| + + + + + + + + + + + O O O O + + O O | 
| + + + + + + + + + + + + O O + + O O + | 
| + + + + + + + + + + + + O + O O O + + | 
| + + + + + + + + + + + O + O O O + + O | 
| + + + + + + + + + + + + O + + + + + O | 
| + + + + + + + + + + + O + O + O + O + | 
| + + + + + + + + + + + O O + O + O + O | 
| + + + + + + + + + + + O + + + + + + + | 
\- - - - - - - - - - - - - - - - - - - / 
!
)";
    static const char* const plusGrande = R"(/ - - - - - - - - - - - - - - - - - - - \
| + O + O + O O O + + + + + + + + + + + | 
| O O O O + + O + + + + + + + + + + + + | 
| O O + O + + O + + + + + + + + + + + + | 
| O + O O O O + O + + + + + + + + + + + | 
| O + + + + O O O + + + + + + + + + + + | 
| O + + O + O + O + + + + + + + + + + + | 
| + O + + O O + O + + + + + + + + + + + | 
| O + O + O + O O + + + + + + + + + + + | 
| O O + O + + + + + + + + + + + + + + + | 
| + + O O + + O + O @ + + + + + + + + + | 
| O O O + O O + + + + O + + + + + + + + | 
| + O + O O + O + + + + + O + + + + + + | 
| + O + + O O + O + + + + + + + + + + + | 
| O O O + O O O O + + + + + + + + + + + | 
| O + + + O O O O + + + + + + + + + + + | 
| + O + + + O + + + + + + + + + + + + + | 
| + O + + + O + + + + + + + + + + + + + | 
| O + O + + + O O + + + + + + + + + + + | 
| O O O O + O O + + + + + + + + + + + + | 
\- - - - - - - - - - - - - - - - - - - / 
!
)";
    Damier d{};
    std::string erreur;
    EXPECT_TRUE(LitDamierTexte(max ? plusGrande : moindre, d, erreur)) << erreur;
    return d;
}
