#pragma once
// Moves in the notation of Notation.h checked against the rules and played, and moves found
// from two positions: what the game records write and read, in the window and the arena.
#include <cstdint>
#include <optional>
#include <string>

#include "Damier.h"
#include "Notation.h"

// Plays `coup` on d for a player of kind `type` (Humain included) on `cote`, or says in
// `pourquoi` why the rules do not allow it (d is then unchanged). A man goes on an empty
// intersection; each jump of a chain must be one the ball can make. A computer kind's chain may
// land on column 1 or 19 and go on, as its successors do; a human's ends there, as the window's
// does. A pass is allowed to a human ("Coup Termine" with no jump) and to a computer kind that
// has no successor. A jump into a goal that several lines reach goes along the row first, then
// the diagonal towards row 1, then the one towards row 19, as at the board.
bool JouerCoupNote(Damier& d, const CoupNote& coup, int32_t type, int32_t cote,
                   std::string& pourquoi);

// The move that turns `avant` into `apres`: a man, a chain (a computer kind's, so it may pass
// over column 1 or 19), or a pass when nothing changed. Nothing when no move does. A chain into
// a goal names the goal only: played again, it goes along the board's first line to it.
std::optional<CoupNote> CoupEntre(const Damier& avant, const Damier& apres);
