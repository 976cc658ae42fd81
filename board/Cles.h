#pragma once
// The random 64-bit codes that position keys are made of (Zobrist keys): one generator,
// SplitMix64, for the fast engine's keys and the solver's. Each fills its tables from a seed of
// its own at compile time.
#include <cstddef>
#include <cstdint>

constexpr uint64_t SplitMix(uint64_t& etat) {
    uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Fills `cles` with the generator's next codes.
template <std::size_t N> constexpr void TirerCles(uint64_t (&cles)[N], uint64_t& etat) {
    for (uint64_t& k : cles)
        k = SplitMix(etat);
}
