#pragma once
// Maitre's moves at a node. Every jump chain the side to move can stop in (each resulting
// position once), found by one depth-first walk that also tells how far the ball can get each
// way: the side to move's win is seen before any move is made, and the other side's threat of a
// winning chain is what the evaluation and the quiescence look at. Beside the chains, the
// placements that matter: around the ball and around every cell its chains land on (where a man
// makes a new line, lengthens one, or turns a chain aside), never the far empty board.
#include <cstdint>

#include "CoupsSolveur.h"
#include "PositionBits.h"

namespace maitre {

using commun::Bits;
using commun::Position;
using commun::RegleSaut;

// A chain's walk visits at most this many distinct positions per node: enough for any board a
// game reaches in practice; past it the node keeps what it found (noted in `complete`).
constexpr int32_t ETATS_MAX = 1024;

struct ChaineMaitre {
    Bits otes;      // the men it removes
    int32_t balle;  // where the ball ends: an intersection, or a goal for a winning chain
    uint64_t delta; // what it XORs into the position's key
};

// What the walk found. Columns run 1..19; 0 stands for the left goal and 20 for the right one.
struct Chaines {
    ChaineMaitre c[ETATS_MAX];
    int32_t n = 0;
    int32_t colonneMin = 10; // the smallest column a chain can stop on (the ball's own included)
    int32_t colonneMax = 10; // the largest
    int32_t gain = -1;       // the index of a chain that wins for the side to move, or -1
    bool complete = true;
};

// Walks the chains of `cote` to move. Stops at the first winning chain when `arreterAuGain`.
// Under the human's rule a landing on column 1 or 19 ends the chain; under the computer
// players' it may go on (stopped there, it ends the game all the same).
void ListerChaines(const Position& p, const RegleSaut& saut, int32_t cote, RegleChaines regle,
                   bool arreterAuGain, Chaines& sortie);

// Whether the chain ends the game for `cote`, and whether it loses for it.
inline int32_t ColonneDe(int32_t balle) {
    return balle == BUT_GAUCHE ? 0 : balle == BUT_DROIT ? 20 : Colonne[balle];
}

// The empty cells worth a man: within two steps of the ball, and next to every landing of the
// chains. Marked in `cases`; gives their count.
int32_t CasesUtiles(const Position& p, const Chaines& chaines, Bits& cases);

} // namespace maitre
