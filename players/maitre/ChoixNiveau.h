#pragma once
// A level's move among the root's: a win when there is one, otherwise drawn with weights
// exp((v - best) / temperature) among the moves not seen to lose (all of them when every one
// does). The draw depends on the seed, the side and the position alone, so a seeded level plays
// the same game again.
#include <cstdint>
#include <vector>

#include "Damier.h"

namespace maitre {

// `valeurs`: the search's values of the root moves (GAIN - plies for a win). Gives an index.
int32_t ChoixDuNiveau(const std::vector<int32_t>& valeurs, int32_t temperature, uint64_t graine,
                      const Damier& p, int32_t cote);

} // namespace maitre
