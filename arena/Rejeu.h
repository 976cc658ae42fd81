#pragma once
// Whole game records replayed against the rules, move by move (CoupsNotes.h): what the match
// writes and what `replay` reads.
#include <cstdint>
#include <optional>
#include <string>

#include "CoupsNotes.h"
#include "Damier.h"
#include "Enregistrement.h"
#include "Notation.h"

// How a record's moves play out.
struct Rejeu {
    bool legal = false;
    int32_t coupFautif = 0; // the first move that is not legal (from 1), or 0
    std::string pourquoi;   // what is wrong: with that move, or with the header
    Damier final{};         // the position after the last legal move
};

// Replays e from its start: each move under its own player's rule, the game's end (the ball on
// a winning column or in a goal, a draw after the 301st move) after each; no move may follow the
// end. The header's result must be the one the moves give; "time" is taken for a game the moves
// left undecided or brought to the moves' limit, ended by its last move (the moves cannot show
// the clocks), never for one whose last move brought the ball home (the ball is judged first);
// and so is "0 unfinished", a game saved before its end.
Rejeu RejouerEnregistrement(const Enregistrement& e);
