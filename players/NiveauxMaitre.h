#pragma once
// Maitre's levels: from about Gusmir's strength up to its full strength. A level is Maitre on a
// node budget (the same moves on every machine), and at the lowest a choice among the root
// moves weighted by their values (a softmax whose temperature is in hundredths of a
// column): the further a move falls behind the best, the rarer it is played. A level plays a
// win it sees, and never a move its search sees lose while another does not. The top level is
// Maitre itself, on its time budget.
#include <cstdint>

constexpr int32_t NIVEAUX_MAITRE = 15;

struct NiveauMaitre {
    uint64_t noeuds;     // a move's nodes; 0: the time budget, at full strength
    int32_t temperature; // 0: the best move
};

// Index 0 is level 1.
inline constexpr NiveauMaitre NIVEAUX[NIVEAUX_MAITRE] = {
    {2'000, 2},  {1'200, 0},  {1'700, 0},   {2'100, 0},   {2'450, 0},
    {3'000, 0},  {3'900, 0},  {6'300, 0},   {13'000, 0},  {29'000, 0},
    {42'000, 0}, {67'000, 0}, {104'000, 0}, {166'000, 0}, {0, 0},
};

// The level's settings; nothing for 0 (full strength) or a number out of range.
inline const NiveauMaitre* Niveau(int32_t niveau) {
    return niveau >= 1 && niveau <= NIVEAUX_MAITRE ? &NIVEAUX[niveau - 1] : nullptr;
}
