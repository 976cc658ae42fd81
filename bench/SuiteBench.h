#pragma once
// The fixed suite of positions that `brandovel-cli bench` searches with every player.
#include <cstdint>
#include <cstdio>

struct PositionBench {
    const char* nom;
    const char* texte; // position file text
};

extern const PositionBench PositionsBench[];
extern const int32_t NombrePositionsBench;

struct BilanBench {
    uint64_t noeuds = 0;
    double secondes = 0;
    int32_t recherches = 0;
    uint64_t signature = 0;
};

// Searches every position of the suite with every computer player for both sides, printing
// one line per player, a total line and the signature of the values and chosen moves.
// Returns false (after a message on standard error) when a suite position does not read.
bool LanceBench(std::FILE* sortie, BilanBench* bilan = nullptr);
