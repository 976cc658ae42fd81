#pragma once
// The caller's stop flag, as the fast engine reads it: often and cheaply (a relaxed load), and
// once seen set, set for the rest of the search, which then unwinds without keeping anything.
// A deadline may stand beside it: read on its clock once every LECTURES questions, as a clock
// costs more than a flag (a few milliseconds of search between readings).
#include <atomic>
#include <cstdint>

#include "Montre.h"

namespace rapide {

struct Arret {
    static constexpr uint32_t LECTURES = 1024;

    const std::atomic<bool>* drapeau = nullptr; // the caller's; none: never stop
    bool vu = false;
    const Montre* montre = nullptr; // none: no deadline
    Instant echeance{};
    uint32_t avantLecture = 1;

    bool Demande() {
        if (!vu && drapeau != nullptr && drapeau->load(std::memory_order_relaxed)) vu = true;
        if (!vu && montre != nullptr && --avantLecture == 0) {
            avantLecture = LECTURES;
            vu = (*montre)() >= echeance;
        }
        return vu;
    }
};

} // namespace rapide
