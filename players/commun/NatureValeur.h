#pragma once
// What a value kept in a search's table says of its node, and when it answers a window: both
// searches keep fail-soft values, exact within the window they were searched with, a bound
// beyond it. Which entries a search may use (at the exact depth, or any deeper one) is each
// search's own rule.
#include <cstdint>

namespace commun {

enum Nature : uint8_t { Exacte = 0, Minorant = 1, Majorant = 2 };

// Whether a value of this nature stands for the node searched within alpha..beta.
constexpr bool RepondFenetre(Nature nature, int32_t valeur, int32_t alpha, int32_t beta) {
    return nature == Exacte || (nature == Minorant && valeur >= beta) ||
           (nature == Majorant && valeur <= alpha);
}

// The two moves that cut a depth off lately, the newest first: a move already first stays.
template <typename Id> void RetenirTueur(Id (&tueurs)[2], Id coup) {
    if (tueurs[0] == coup) return;
    tueurs[1] = tueurs[0];
    tueurs[0] = coup;
}

} // namespace commun
