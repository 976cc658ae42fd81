#pragma once
// Maitre's levels: from about Gusmir's strength up to its full strength. A level is Maitre on a
// node budget (the same moves on every machine), and at the lower levels a choice among the
// root moves weighted by their values (a softmax whose temperature is in hundredths of a
// column): the further a move falls behind the best, the rarer it is played. A level plays a
// win it sees, and never a move its search sees lose while another does not. The top level is
// Maitre itself, on its time budget.
#include <cstdint>

constexpr int32_t NIVEAUX_MAITRE = 10;

struct NiveauMaitre {
    uint64_t noeuds;     // a move's nodes; 0: the time budget, at full strength
    int32_t temperature; // 0: the best move
};

// Index 0 is level 1.
inline constexpr NiveauMaitre NIVEAUX[NIVEAUX_MAITRE] = {
    {1'000, 2}, {1'300, 2},  {1'500, 2},  {1'800, 2},  {2'500, 0},
    {5'000, 0}, {12'000, 0}, {30'000, 0}, {90'000, 0}, {0, 0},
};

// The level's settings; nothing for 0 (full strength) or a number out of range.
inline const NiveauMaitre* Niveau(int32_t niveau) {
    return niveau >= 1 && niveau <= NIVEAUX_MAITRE ? &NIVEAUX[niveau - 1] : nullptr;
}
