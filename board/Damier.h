#pragma once
// One position: a 2-bit state per cell for the 361 intersections and the two goals, and the
// ball's cell in the top 10 bits of the last word. A plain value, copied whole.
#include <cstdint>

#include "Geometrie.h"

constexpr int32_t Vide = 0;
constexpr int32_t Pierre = 1; // a man
constexpr int32_t Balle = 2;  // the ball

constexpr int32_t BUT_GAUCHE = 361; // left goal, reached through column 1
constexpr int32_t BUT_DROIT = 362;  // right goal, reached through column 19

constexpr int32_t CoteGauche = 1; // plays towards column 19
constexpr int32_t CoteDroit = 2;  // plays towards column 1

constexpr int32_t Adversaire(int32_t cote) {
    return cote == CoteGauche ? CoteDroit : CoteGauche;
}

constexpr int32_t MOTS_DAMIER = 23;

struct Damier {
    uint32_t w[MOTS_DAMIER];
    friend bool operator==(const Damier&, const Damier&) = default;
};

// Cell k (0..362) lives in bits 2*(k mod 16) of word k div 16.
inline int32_t EtatCase(const Damier& d, int32_t k) {
    return static_cast<int32_t>((d.w[k >> 4] >> ((k & 15) << 1)) & 3u);
}
inline void ViderCase(Damier& d, int32_t k) {
    d.w[k >> 4] &= ~(3u << ((k & 15) << 1));
}
// ORs a state into a cell; the cell must be Vide.
inline void MettreCase(Damier& d, int32_t k, int32_t etat) {
    d.w[k >> 4] |= static_cast<uint32_t>(etat) << ((k & 15) << 1);
}
inline int32_t CaseBalle(const Damier& d) {
    return static_cast<int32_t>(d.w[22] >> 22);
}
inline void FixeCaseBalle(Damier& d, int32_t k) {
    d.w[22] = (d.w[22] & 0x3FFFFFu) | (static_cast<uint32_t>(k) << 22);
}
inline bool EstIntersection(int32_t k) {
    return k >= 0 && k < CASES_MAX;
}

// The jumps of one ball: a bounded list of at most 8 destinations (element 0 is the count).
constexpr int32_t CAPACITE_DESTINATIONS = 10;

void ViderDamier(Damier& d);
void PlacerBalleInitiale(Damier& d);

void PoserPierre(Damier& d, int32_t k);

// One jump of the ball from intersection b along step s of DirectionsSaut: the landing
// intersection, BUT_GAUCHE or BUT_DROIT when the line of men ends with a man on column 1 or 19,
// or -1 when there is no jump (no man next to the ball, a line ending with a man on the top or
// bottom edge, or a first step off the board). `homme(k)` and `vide(k)` tell what cell k holds,
// so every representation of a position plays by this one rule.
// The rule in two halves: where a jump from b along s starts (-1 off the board), then where
// it ends from there. A caller that looks the first half up in a table plays the same rule.
inline int32_t DepartSaut(int32_t b, int32_t s) {
    if (BordDroit[b] && (s == 1 || s == 20 || s == -18)) return -1;
    if (BordGauche[b] && (s == -1 || s == -20 || s == 18)) return -1;
    const int32_t c = b + s;
    return c < 0 || c >= NombreCases ? -1 : c;
}
template <typename Homme, typename Vide>
[[gnu::always_inline]] inline int32_t FinSaut(Homme homme, Vide vide, int32_t c, int32_t s) {
    if (c < 0 || !homme(c)) return -1;
    while (!Bord[c] && homme(c))
        c += s;
    if (vide(c)) return c;
    if (BordGauche[c]) return BUT_GAUCHE;
    if (BordDroit[c]) return BUT_DROIT;
    return -1;
}
template <typename Homme, typename Vide>
[[gnu::always_inline]] inline int32_t SautSelon(Homme homme, Vide vide, int32_t b, int32_t s) {
    return FinSaut(homme, vide, DepartSaut(b, s), s);
}

[[gnu::always_inline]] inline int32_t SautDansDirection(const Damier& d, int32_t b, int32_t s) {
    return SautSelon([&d](int32_t k) { return EtatCase(d, k) == Pierre; },
                     [&d](int32_t k) { return EtatCase(d, k) == Vide; }, b, s);
}

// The ball of d, on intersection b, lands on c along step s: the men passed over are removed.
inline void PoserSaut(Damier& d, int32_t b, int32_t s, int32_t c) {
    ViderCase(d, b);
    for (int32_t k = b + s; k != c; k += s)
        ViderCase(d, k);
    MettreCase(d, c, Balle);
    FixeCaseBalle(d, c);
}

// The ball of d, on intersection b, jumps along step s into goal g: the line of men goes, the
// man on the edge included, and the ball field alone says where the ball is.
inline void PoserSautBut(Damier& d, int32_t b, int32_t s, int32_t g) {
    ViderCase(d, b);
    for (int32_t k = b + s;; k += s) {
        ViderCase(d, k);
        if (Bord[k]) break; // the edge man ends the line
    }
    FixeCaseBalle(d, g);
}

// The ball of d, on intersection b, jumps along step s to t: a landing or a goal.
inline void PoserSautVers(Damier& d, int32_t b, int32_t s, int32_t t) {
    if (t < CASES_MAX)
        PoserSaut(d, b, s, t);
    else
        PoserSautBut(d, b, s, t);
}

// Destinations of one jump of the ball standing on intersection b, in direction order:
// landing intersections, BUT_GAUCHE or BUT_DROIT. `liste` holds 10 ints.
void SautsPossibles(const Damier& d, int32_t b, int32_t* liste);

// The step along which the ball of d on intersection b jumps to t, or 0 when none does: a
// landing, or a goal entered along the first of its lines that leads there (LignesBut).
int32_t PasVers(const Damier& d, int32_t b, int32_t t);
// The lines into goal g in the order a human's jump takes them when several lead there: the
// row, then the diagonal towards row 1, then the one towards row 19.
const int32_t (&LignesBut(int32_t g))[3];

// The ball jumps to t, taken from SautsPossibles for its present intersection.
void JouerSaut(Damier& d, int32_t t);
// The ball jumps into goal g, taken from SautsPossibles for its present intersection.
void JouerSautBut(Damier& d, int32_t g);

// 0, CoteGauche or CoteDroit, from where the ball stands (cell k): in a goal or on an edge
// column.
inline int32_t GagnantSelonBalle(int32_t k) {
    if (k == BUT_DROIT || (k < NombreCases && Colonne[k] == 19)) return CoteGauche;
    if (k == BUT_GAUCHE || (k < NombreCases && Colonne[k] == 1)) return CoteDroit;
    return 0;
}
inline int32_t Gagnant(const Damier& d) {
    return GagnantSelonBalle(CaseBalle(d));
}

// Where a chain of jumps may stop. A human's chain ends on a landing on column 1 or 19 (the game
// is then over, as a click at the board makes it); a computer player's may pass over them and go
// on, as its successor lists have it. Stopped there, either ends the game.
enum class RegleChaines { Humain, Ordinateur };
// Whether a chain under `regle` that lands on cell k ends there, whatever jumps lie beyond.
inline bool ChaineFinitSur(RegleChaines regle, int32_t k) {
    return regle == RegleChaines::Humain && GagnantSelonBalle(k) != 0;
}
