#pragma once
// The random 64-bit codes that position keys are made of (Zobrist keys): the project's one
// generator (Alea.h) for the fast engine's keys and the solver's. Each fills its tables from a
// seed of its own at compile time.
#include <cstddef>
#include <cstdint>

#include "Alea.h"

// Fills `cles` with the generator's next codes.
template <std::size_t N> constexpr void TirerCles(uint64_t (&cles)[N], uint64_t& etat) {
    for (uint64_t& k : cles)
        k = SplitMix(etat);
}
