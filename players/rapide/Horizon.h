#pragma once
// Which sides the ball could still bring a win to within a few plies: for an evaluation that
// gives nothing but won, lost or 0, a side that cannot win anywhere in a node's subtree leaves
// it a value on the other side of 0, and a node neither side can win is worth 0 outright.
#include <cstdint>

#include "PositionBits.h"

namespace rapide {

// Sides as bits: 1 << CoteGauche, 1 << CoteDroit.
constexpr uint32_t BitCote(int32_t cote) {
    return cote == 0 ? 0u : 1u << cote;
}
constexpr uint32_t DEUX_COTES = BitCote(CoteGauche) | BitCote(CoteDroit);

class Horizon {
  public:
    explicit Horizon(const RegleSaut& saut);

    // The sides whose deciding places (a goal or an edge column) the ball could stand on, from
    // the men `hommes` and the ball on `balle`, with at most `poses` men placed before the
    // ball's last move. More than the truth, never less: the sides not named win nowhere. Once
    // a side of `cible` is found the walk ends, and other sides may go unnamed.
    uint32_t Gagnants(const Bits& hommes, int32_t balle, int32_t poses,
                      uint32_t cible = DEUX_COTES);

    static constexpr int32_t POSES_MAX = 7;

  private:
    const RegleSaut& saut_;
    uint8_t gagnant_[CASES_MAX]; // BitCote of who wins with the ball on the cell
    uint8_t cout_[CASES_MAX];    // the fewest placements known to bring the ball there
    int16_t files_[POSES_MAX + 1][CASES_MAX];
    int32_t longueurs_[POSES_MAX + 1];
};

} // namespace rapide
