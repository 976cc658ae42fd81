#pragma once
// A move as the console and the game records write it: "man 181" for a man placed on cell 181,
// "ball 180-218-goal-right" for the ball's chain from its cell through each landing (a goal,
// written goal-left or goal-right, last perhaps). Cells are the board's indices 0..360.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a chain of jumps may stop. A human's chain ends on a landing on column 1 or 19 (the game
// is then over, as a click at the board makes it); a computer player's may pass over them and go
// on, as its successor lists have it. Stopped there, either ends the game.
enum class RegleChaines { Humain, Ordinateur };

struct CoupNote {
    int32_t pose = -1;           // the new man's cell; -1 for a chain
    std::vector<int32_t> chemin; // a chain: the ball's cell first, then each landing

    bool operator==(const CoupNote&) const = default;
};

std::string TexteCoup(const CoupNote& coup);

// The move a text names, or nothing when the text is not a move in this notation: a cell out of
// 0..360, a goal anywhere but last, a chain of fewer than two cells, any stray character.
std::optional<CoupNote> LireCoup(std::string_view texte);
