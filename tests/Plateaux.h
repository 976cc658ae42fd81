#pragma once
// The seeded boards on which the engines are compared: families of boards from sparse to
// packed, the ball in the middle, on an edge, next to a goal line or anywhere.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Aides.h"
#include "Alea.h"

enum class OuBalle { Partout, Milieu, Bords, PresDuBut };

struct Famille {
    const char* nom;
    int32_t rapide, longue; // boards in the quick and the long set
    int32_t hommesMin, hommesMax;
    OuBalle balle;
};

inline const Famille Familles[] = {
    {"sparse", 4, 60, 0, 15, OuBalle::Milieu},
    {"middle game", 4, 60, 30, 70, OuBalle::Milieu},
    {"crowded", 2, 40, 100, 200, OuBalle::Milieu},
    {"packed", 1, 20, 250, 340, OuBalle::Milieu},
    {"ball on an edge", 3, 40, 20, 120, OuBalle::Bords},
    {"ball next to a goal line", 3, 40, 20, 120, OuBalle::PresDuBut},
    {"ball anywhere, games already won or lost included", 2, 40, 10, 150, OuBalle::Partout},
    // Many chains, some into the goal behind others: the root searches a winning chain first
    // and must still choose the first winning successor.
    {"crowded, ball next to a goal line", 1, 30, 100, 200, OuBalle::PresDuBut},
};

// A board of the family from `graine`: men on random cells, the ball where the family says; near
// a goal line, a line of men runs from the ball towards that edge now and then.
inline Damier Plateau(const Famille& f, uint32_t graine) {
    Alea alea(graine);
    // Each draw in a statement of its own: the order of a call's arguments is the compiler's.
    auto tirage = [&](int32_t a, int32_t b) { return alea.Entre(a, b); };
    int32_t balle = 180;
    switch (f.balle) {
    case OuBalle::Partout:
        balle = tirage(0, CASES_MAX - 1);
        break;
    case OuBalle::Milieu: {
        const int32_t x = tirage(2, 18);
        balle = XY(x, tirage(1, 19));
        break;
    }
    case OuBalle::Bords:
        if (tirage(0, 1)) {
            const int32_t x = tirage(2, 18);
            balle = XY(x, tirage(0, 1) ? 1 : 19);
        } else {
            const int32_t x = tirage(0, 1) ? 2 : 18;
            balle = XY(x, tirage(1, 19));
        }
        break;
    case OuBalle::PresDuBut: {
        const int32_t x = tirage(0, 1) ? 2 : 18;
        balle = XY(x, tirage(1, 19));
        break;
    }
    }
    Damier p{};
    const int32_t hommes = tirage(f.hommesMin, f.hommesMax);
    for (int32_t n = 0; n < hommes;) {
        const int32_t k = tirage(0, CASES_MAX - 1);
        if (k == balle || EtatCase(p, k) == Pierre) continue;
        MettreCase(p, k, Pierre);
        ++n;
    }
    if (f.balle == OuBalle::PresDuBut && tirage(0, 1)) {
        const int32_t s = Colonne[balle] == 2 ? -1 : +1;
        if (EstIntersection(balle + s)) {
            ViderCase(p, balle + s);
            MettreCase(p, balle + s, Pierre);
        }
    }
    MettreCase(p, balle, Balle);
    FixeCaseBalle(p, balle);
    return p;
}

// Whether the long sets run (`make check-engines`: BRANDOVEL_MOTEURS=long), or the quick ones.
inline bool Long() {
    const char* m = std::getenv("BRANDOVEL_MOTEURS");
    return m && std::string(m) == "long";
}

// A crowded board with no man on the edge columns: no goal ends its reach walks early, so the
// 100 000-jump guard cuts them; its chains also fill the 1000-successor cap.
inline Damier Garde() {
    Damier p = DamierEncombre(12345, 45, 180);
    for (int32_t y = 1; y <= 19; ++y) {
        ViderCase(p, XY(1, y));
        ViderCase(p, XY(19, y));
    }
    return p;
}
