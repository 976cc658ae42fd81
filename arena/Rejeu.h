#pragma once
// Moves checked against the rules and played, moves found from two positions, and whole game
// records replayed: what the match writes and what `replay` reads.
#include <cstdint>
#include <optional>
#include <string>

#include "Damier.h"
#include "Enregistrement.h"
#include "Notation.h"

// Plays `coup` on d for a player of kind `type` (Humain included) on `cote`, or says in
// `pourquoi` why the rules do not allow it (d is then unchanged). A man goes on an empty
// intersection; each jump of a chain must be one the ball can make. A computer kind's chain may
// land on column 1 or 19 and go on, as its successors do; a human's ends there, as the window's
// does. A pass is allowed only to a computer kind that has no successor. A jump into a goal that
// several lines reach goes along the row first, then the diagonal towards row 1, then the one
// towards row 19, as at the board.
bool JouerCoupNote(Damier& d, const CoupNote& coup, int32_t type, int32_t cote,
                   std::string& pourquoi);

// The move that turns `avant` into `apres`: a man, a chain (a computer kind's, so it may pass
// over column 1 or 19), or a pass when nothing changed. Nothing when no move does. A chain into
// a goal names the goal only: played again, it goes along the board's first line to it.
std::optional<CoupNote> CoupEntre(const Damier& avant, const Damier& apres);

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
// left undecided, ended by its last move (the moves cannot show the clocks).
Rejeu RejouerEnregistrement(const Enregistrement& e);
