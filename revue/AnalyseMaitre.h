#pragma once
// Maitre's live analysis of one position, as the window's pane shows it: the solver's short word
// first, then a first value from a short search, then Maitre deepening until stopped, each
// report with its line (Maitre's move and the short searches' replies after it). No toolkit:
// the pane runs it on a thread of its own, the bench times its first value.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "Damier.h"
#include "Notation.h"

// What the live analysis found at one completed depth, for the side to move.
struct LectureAnalyse {
    int32_t profondeur = 0;
    int32_t valeur = 0;
    int32_t plies = -1; // a decided value's length, when known
    uint64_t noeuds = 0;
    double secondes = 0;
    std::vector<CoupNote> ligne; // the best move first
};

// The engine behind the pane: analyses `d` for `cote` under `regle` until `arret` is set,
// calling `rendre` after each completed depth (on its own thread).
using MoteurAnalyse = std::function<void(const Damier& d, int32_t cote, RegleChaines regle,
                                         const std::atomic<bool>& arret,
                                         const std::function<void(const LectureAnalyse&)>& rendre)>;
// Maitre, deepening without end, the line continued from its move by short searches.
MoteurAnalyse MoteurAnalyseMaitre();
