#pragma once
// The project's one generator of seeded random numbers, SplitMix64: the position keys are drawn
// from it at compile time, and every board or opening made from a seed at run time. Its draws
// are plain arithmetic on the 64-bit state, so a seed gives the same numbers, and the same
// boards, with every compiler and standard library (whose distributions and shuffles differ).
#include <cstdint>
#include <utility>
#include <vector>

constexpr uint64_t SplitMix(uint64_t& etat) {
    uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Alea {
  public:
    constexpr explicit Alea(uint64_t graine) : etat_(graine) {}

    constexpr uint64_t Suivant() { return SplitMix(etat_); }
    // A number from a to b, both included (a <= b); the modulo's bias is below 2^-32.
    constexpr int32_t Entre(int32_t a, int32_t b) {
        const uint64_t n = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
        return static_cast<int32_t>(a + static_cast<int64_t>(Suivant() % n));
    }
    // The elements in a random order (Fisher-Yates, from the end).
    template <typename T> void Melanger(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(Suivant() % i)]);
    }

  private:
    uint64_t etat_;
};
