#pragma once
// The caller's stop flag, as the fast engine reads it: often and cheaply (a relaxed load), and
// once seen set, set for the rest of the search, which then unwinds without keeping anything.
#include <atomic>

namespace rapide {

struct Arret {
    const std::atomic<bool>* drapeau = nullptr; // the caller's; none: never stop
    bool vu = false;

    bool Demande() {
        if (!vu && drapeau != nullptr && drapeau->load(std::memory_order_relaxed)) vu = true;
        return vu;
    }
};

} // namespace rapide
