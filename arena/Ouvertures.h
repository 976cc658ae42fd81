#pragma once
// Openings for matches: the starting position with a few men placed at random near the ball,
// kept only where the game stays open; and files of several positions, a blank line between.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Damier.h"

constexpr int32_t HOMMES_OUVERTURE = 4; // few enough that neither side is already winning
constexpr int32_t RAYON_OUVERTURE = 4;  // men go within this many cells of the ball, where play is

// `nombre` distinct openings for seed `graine`, each with `hommes` men placed at random on the
// empty intersections within RAYON_OUVERTURE of the ball, kept only when neither side to move
// has a forced win within three plies (the solver says so) and the ball is not next to a
// winning column. The same seed gives the same openings on every machine. Fewer when too few
// such positions turn up.
std::vector<Damier> GenererOuvertures(int32_t nombre, uint64_t graine, int32_t hommes);

// Does neither side to move have a forced win within three plies, the ball away from the
// columns next to the winning ones?
bool OuvertureOuverte(const Damier& d);

// The positions one after another, a blank line between.
std::string TexteOuvertures(const std::vector<Damier>& ouvertures);
// Every position of `texte` (position files one after another, anything between them blank);
// false with the reason in `erreur` when a position does not read or there is none.
bool LireOuvertures(std::string_view texte, std::vector<Damier>& ouvertures, std::string& erreur);
