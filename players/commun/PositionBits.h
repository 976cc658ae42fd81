#pragma once
// The position on bits that the fast engine and Maitre both search on: the men as a 361-bit
// set, the ball's place and a Zobrist key of both, changed and restored move by move. Beside
// it, the board's jump rule looked up per cell and the moves a successor listing hands out.
#include <cassert>
#include <climits>
#include <cstdint>

#include "Cles.h"
#include "Damier.h"
#include "Joueurs.h"

namespace commun {

constexpr int32_t MOTS = 6; // 6 x 64 bits hold the 361 intersections
constexpr int32_t AUCUN = -1;

struct Bits {
    uint64_t m[MOTS];
};
inline bool Test(const Bits& b, int32_t k) {
    return (b.m[k >> 6] >> (k & 63)) & 1u;
}
inline void Poser(Bits& b, int32_t k) {
    b.m[k >> 6] |= uint64_t{1} << (k & 63);
}
inline void Oter(Bits& b, int32_t k) {
    b.m[k >> 6] &= ~(uint64_t{1} << (k & 63));
}
// Counted in the word, not through the library's call: the portable build has no popcount
// instruction, and the reach evaluations count the men of every leaf.
inline int32_t Compte(const Bits& b) {
    uint64_t n = 0;
    for (int32_t mot = 0; mot < MOTS; ++mot) {
        uint64_t x = b.m[mot];
        x -= (x >> 1) & 0x5555555555555555ull;
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        n += (((x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full) * 0x0101010101010101ull) >> 56;
    }
    return static_cast<int32_t>(n);
}
// Calls f(k) for every cell k of b, in increasing order.
template <typename F> inline void PourChaque(const Bits& b, F f) {
    for (int32_t mot = 0; mot < MOTS; ++mot)
        for (uint64_t reste = b.m[mot]; reste != 0; reste &= reste - 1)
            f(mot * 64 + __builtin_ctzll(reste));
}

// Zobrist keys: one per man's cell, per place of the ball, per depth.
struct Cles {
    uint64_t homme[CASES_MAX];
    uint64_t balle[CASES_MAX + 2];
    uint64_t profondeur[PROFONDEUR_LIMITE];
};
constexpr Cles FaitCles() {
    Cles cles{};
    uint64_t etat = 0x9E3779B97F4A7C15ull;
    TirerCles(cles.homme, etat);
    TirerCles(cles.balle, etat);
    TirerCles(cles.profondeur, etat);
    return cles;
}
inline constexpr Cles CLES = FaitCles();

// A value seen from the left side, turned to side `cote`'s.
constexpr int32_t PourCote(int32_t cote, int32_t v) {
    return cote == CoteGauche ? v : -v;
}
// What the ball in goal `but` is worth to side `cote`.
constexpr int32_t ValeurBut(int32_t cote, int32_t but) {
    return PourCote(cote, but == BUT_DROIT ? VICTOIRE : -VICTOIRE);
}

// The directions (bit j for DirectionsSaut[j]) of the men among a cell's neighbours, from nine
// bits: the cells at -20, -19, -18, -1, 0, +1, +18, +19, +20 from it.
struct TableDirections {
    uint8_t d[512];
};
constexpr TableDirections FaitTableDirections() {
    constexpr int32_t decalages[9] = {-20, -19, -18, -1, 0, +1, +18, +19, +20};
    TableDirections t{};
    for (int32_t neuf = 0; neuf < 512; ++neuf)
        for (int32_t i = 0; i < 9; ++i)
            for (int32_t j = 0; j < 8; ++j)
                if (((neuf >> i) & 1) != 0 && DirectionsSaut[j] == decalages[i])
                    t.d[neuf] = static_cast<uint8_t>(t.d[neuf] | 1u << j);
    return t;
}
inline constexpr TableDirections DIRECTIONS_DES_VOISINS = FaitTableDirections();

// The board's jump rule with its first half looked up: where a jump from each cell starts in
// each direction, and the cells next to it (no man there, no jump at all).
struct RegleSaut {
    int16_t depart[CASES_MAX][8];
    uint8_t surPlateau[CASES_MAX]; // bit j: the first step from b in direction j is a cell
    Bits voisinage[CASES_MAX];

    RegleSaut();

    // The directions (bit j for direction j) in which a man of `h` stands next to b: the only
    // ones a jump from b can take. The eight neighbours lie within 20 cells of b, so one 64-bit
    // window of the men from b - 20 holds them all.
    [[gnu::always_inline]] uint32_t Directions(const Bits& h, int32_t b) const {
        const int32_t base = b - 20;
        uint64_t w;
        if (base >= 0) {
            const int32_t mot = base >> 6, decalage = base & 63;
            w = h.m[mot] >> decalage;
            if (decalage != 0 && mot + 1 < MOTS) w |= h.m[mot + 1] << (64 - decalage);
        } else {
            w = h.m[0] << -base;
        }
        // The three cells above, the row's three (b itself in the middle, never a man) and the
        // three below, as nine bits; a table turns them into directions.
        const uint32_t neuf =
            static_cast<uint32_t>((w & 7) | ((w >> 19) & 7) << 3 | ((w >> 38) & 7) << 6);
        return DIRECTIONS_DES_VOISINS.d[neuf] & surPlateau[b];
    }
    // Whether a man of `h` stands next to b, where every jump from b starts.
    bool Entoure(const Bits& h, int32_t b) const {
        uint64_t x = 0;
        for (int32_t mot = 0; mot < MOTS; ++mot)
            x |= h.m[mot] & voisinage[b].m[mot];
        return x != 0;
    }
    // The jump from b in direction j over the men `h` (the ball itself is no man): a landing
    // cell, a goal, or AUCUN.
    [[gnu::always_inline]] int32_t Saut(const Bits& h, int32_t b, int32_t j) const {
        return FinSaut([&h](int32_t k) { return Test(h, k); },
                       [&h](int32_t k) { return !Test(h, k); }, depart[b][j], DirectionsSaut[j]);
    }
};

// Lifts the men a jump from b along step s passes over to land on c, or puts them back: the
// cells in between are all men or all empty, so one flip does both. Gives their keys' XOR.
[[gnu::always_inline]] inline uint64_t BasculeLigne(Bits& h, int32_t b, int32_t s, int32_t c) {
    uint64_t cles = 0;
    for (int32_t k = b + s; k != c; k += s) {
        h.m[k >> 6] ^= uint64_t{1} << (k & 63);
        cles ^= CLES.homme[k];
    }
    return cles;
}

// A successor: a man placed on `pose`, or the jump chain `chaine` of the listing it came from.
struct Coup {
    int32_t pose;    // the cell, or AUCUN for a chain
    int32_t chaine;  // index in the listing's chains
    uint64_t delta;  // what the move XORs into the position's key
    int32_t rang;    // its place in the generation order (duplicates counted)
    int32_t feuille; // its evaluation when the listing knows it (a goal), else INCONNUE
};
constexpr int32_t INCONNUE = INT32_MIN;
struct Chaine {
    Bits otes;     // the men the chain removes
    int32_t balle; // where the ball ends: a cell or a goal
};

struct Position {
    Bits hommes{};
    int32_t balle = 0;
    uint64_t cle = 0;

    void Charger(const Damier& p);
    Damier VersDamier() const;
    // The key as the men and the ball give it, computed afresh.
    uint64_t CleCalculee() const;
    // The invariants make/unmake keep: the ball on the board or in a goal, never on a man, no
    // man off the board, and the key the key of the men and the ball.
    bool PositionSaine() const;

    bool Vide(int32_t k) const { return !Test(hommes, k) && k != balle; }
    int32_t Gagnant() const { return GagnantSelonBalle(balle); }

    // What Defaire needs to undo a move.
    struct Annulation {
        int32_t balle;
    };
    // `chaines`: those of the listing the move came from.
    Annulation Jouer(const Coup& coup, const Chaine* chaines) {
        const Annulation annulation{balle};
        if (coup.pose != AUCUN) {
            Poser(hommes, coup.pose);
        } else {
            const Chaine& chaine = chaines[coup.chaine];
            for (int32_t mot = 0; mot < MOTS; ++mot)
                hommes.m[mot] &= ~chaine.otes.m[mot];
            balle = chaine.balle;
        }
        cle ^= coup.delta;
        assert(PositionSaine());
        return annulation;
    }
    void Defaire(const Coup& coup, const Chaine* chaines, Annulation annulation) {
        if (coup.pose != AUCUN) {
            Oter(hommes, coup.pose);
        } else {
            const Chaine& chaine = chaines[coup.chaine];
            for (int32_t mot = 0; mot < MOTS; ++mot)
                hommes.m[mot] |= chaine.otes.m[mot];
        }
        balle = annulation.balle;
        cle ^= coup.delta;
        assert(PositionSaine());
    }
};

// The position a move leads to, made on the record `depart` as the literal generation makes it
// (so every bit of the answer is the literal one).
Damier Appliquer(const Damier& depart, const Coup& coup, const Chaine* chaines);

} // namespace commun

// The fast engine's code, where these first served, names them as its own.
namespace rapide {
using commun::Appliquer;
using commun::AUCUN;
using commun::BasculeLigne;
using commun::Bits;
using commun::Chaine;
using commun::CLES;
using commun::Cles;
using commun::Compte;
using commun::Coup;
using commun::DIRECTIONS_DES_VOISINS;
using commun::INCONNUE;
using commun::MOTS;
using commun::Oter;
using commun::Poser;
using commun::Position;
using commun::PourChaque;
using commun::PourCote;
using commun::RegleSaut;
using commun::Test;
using commun::ValeurBut;
} // namespace rapide
