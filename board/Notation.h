#pragma once
// A move as the console and the game records write it: "man 181" for a man placed on cell 181,
// "ball 180-218-goal-right" for the ball's chain from its cell through each landing (a goal,
// written goal-left or goal-right, last perhaps). Cells are the board's indices 0..360.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Damier.h"

struct CoupNote {
    int32_t pose = -1;           // the new man's cell; -1 for a chain
    std::vector<int32_t> chemin; // a chain: the ball's cell first, then each landing

    bool operator==(const CoupNote&) const = default;
};

std::string TexteCoup(const CoupNote& coup);

// A pass, a side's turn with no man placed and no jump, is a CoupNote with neither; the records
// and the console write it so.
inline constexpr std::string_view TEXTE_PASSE = "pass";
inline bool EstPasse(const CoupNote& c) {
    return c.pose < 0 && c.chemin.empty();
}
// The move's text, or TEXTE_PASSE for a pass.
std::string TexteCoupOuPasse(const CoupNote& coup);

// A cell as the notation writes it: its index, or a goal's name.
std::string TexteCase(int32_t k);

// The chain that takes `avant` to `apres` under `regle`, found from the two positions alone: the
// first walk of jumps, in the order of DirectionsSaut at each landing, that lifts only men
// `apres` no longer has and ends on it; nothing when none does.
std::optional<CoupNote> ChaineEntre(const Damier& avant, const Damier& apres, RegleChaines regle);

// The move a text names, or nothing when the text is not a move in this notation: a cell out of
// 0..360, a goal anywhere but last, a chain of fewer than two cells, any stray character.
std::optional<CoupNote> LireCoup(std::string_view texte);
