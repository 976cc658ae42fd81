#pragma once
// Maitre's evaluation weights, all in one place. A value is seen from the side to move, in
// hundredths of a column: what the ball's column is worth, what the chains the side to move
// could still make are worth, and what the other side's chains threaten once the side to move
// has placed a man instead of jumping.
//
// How they were obtained: set by hand from the game's logic (the ball's column is the outcome's
// measure; a chain the other side can make next is a threat the side to move must answer at
// once, so it weighs more than one's own reach), then checked in the arena (brandovel-cli match)
// against the seven: see the README's table. No tuner has moved them yet.
#include <cstdint>

namespace maitre {

struct Poids {
    int32_t colonne;   // per column the ball stands nearer the side's goal than the centre
    int32_t potentiel; // per column of the side to move's own best chain
    int32_t menace;    // per column of the other side's best chain
    int32_t trait;     // for having the move
};

inline constexpr Poids POIDS{100, 25, 60, 20};

} // namespace maitre
