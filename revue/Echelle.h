#pragma once
// Maitre's value as a player reads it: the chance of winning from the position for the side the
// value is for, and a proven outcome as the number of moves it takes.
#include <cstdint>
#include <string>

// The chance of winning is 1 / (1 + exp(-PENTE_ECHELLE * v)) for Maitre's value v (hundredths
// of a column). The slope was fitted once by maximum likelihood: a logistic regression of the
// game's result for the side to move (a win 1, a draw 1/2, a loss 0) on v, with no constant
// term so that the two sides' chances add up to one, over the 16 439 undecided positions of
// 290 games of the arena (`match --count 15 --seed 21` and `--count 20`, seeds 22 and 23):
// Maitre at 2 000 nodes a move against each of the seven (30 games each), and against itself
// at 2 000 against 6 000 and at 3 000 against 3 000 nodes (40 games each); every position
// valued by `review --nodes 2000` on one thread. scripts/ajuster-echelle repeats the fit and
// prints the games won by bins of value beside the fitted chance (within 8 points in every bin
// of more than 200 positions).
constexpr double PENTE_ECHELLE = 0.00379;

// From 0 (lost) to 1 (won) for the side the value is for; a decided value (VICTOIRE, -VICTOIRE)
// is 1 or 0, every other value strictly between.
double ChanceDeGain(int32_t valeur);

// The value's text for a player: "62 %" (the chance rounded, never 0 % nor 100 % short of a
// decided value), or "gagne en N" / "perd en N" (N whole moves of the side the value is for)
// when decided in `pliesDecides` plies, "gagne" / "perd" when decided without a known length.
std::string TexteValeur(int32_t valeur, int32_t pliesDecides);
