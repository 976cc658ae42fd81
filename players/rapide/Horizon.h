#pragma once
// Which sides the ball could still bring a win to: for an evaluation that gives nothing but
// won, lost or 0, a side that cannot win anywhere in a node's subtree leaves it a value on the
// other side of 0, and a node neither side can win is worth 0 outright.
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

    // The sides whose deciding places (a goal or an edge column) lie in the ball's extent
    // (Etendue.h): more than the truth, never less; a side not named wins nowhere. Once a side of
    // `cible` is found the walk ends, and other sides may go unnamed: only the sides of `cible` are
    // answered for.
    uint32_t Gagnants(const Bits& hommes, int32_t balle, uint32_t cible);

  private:
    const RegleSaut& saut_;
    uint8_t gagnant_[CASES_MAX]; // BitCote of who wins with the ball on the cell
};

} // namespace rapide
