#pragma once
// What may ask a search to stop: the caller's flag, a second flag (a thread's partner done),
// a deadline on a clock. Reading them costs a relaxed load each and a clock reading: how often
// to read is each search's own rule.
#include <atomic>

#include "Montre.h"

namespace commun {

struct Signaux {
    const std::atomic<bool>* drapeau = nullptr; // the caller's; none: never
    const std::atomic<bool>* fin = nullptr;     // none: never
    const Montre* montre = nullptr;             // none: no deadline
    Instant echeance{};

    bool Leve() const {
        return (drapeau != nullptr && drapeau->load(std::memory_order_relaxed)) ||
               (fin != nullptr && fin->load(std::memory_order_relaxed));
    }
    bool Echu() const { return montre != nullptr && (*montre)() >= echeance; }
};

} // namespace commun
