#pragma once
// The sweep: seeded random boards of every density (0 to 340 men), with the ball in the middle,
// on an edge, next to a goal line or anywhere, and men laid out uniformly, in lines or in
// lattices. Each board is searched by every computer player for both sides with the fast engine;
// the slowest searches are printed with the seed that rebuilds their board.
#include <cstdint>
#include <cstdio>

#include "Damier.h"

// What a seed draws: the board is a function of the seed alone.
struct PlateauBalaye {
    Damier position;
    int32_t hommes;     // men asked for (fewer when the layout runs out of cells)
    const char* balle;  // "middle", "edge", "goal" or "anywhere"
    const char* dessin; // "uniform", "lines" or "lattice"
};

PlateauBalaye PlateauDuBalayage(uint32_t graine);

// Searches the boards of seeds premiere .. premiere + nombre - 1; prints every player's slowest
// search and the `lents` slowest searches overall, each with its seed and its board's
// parameters. False when nothing could be searched.
bool LanceBalayage(std::FILE* sortie, uint32_t premiere, int32_t nombre, int32_t lents = 10);
