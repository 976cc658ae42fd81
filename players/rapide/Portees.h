#pragma once
// The reach walks of Tulvane's and Introspect's evaluations: the largest (towards the right
// goal) or smallest column the ball stands on along its jump chains, +-20 for the goal it looks
// for, explored depth first in direction order with at most PORTEE_SAUTS_MAX landing jumps,
// counted and cut exactly as the literal walk does, so the guard and the early return at +-20
// stop them at the same place.
//
// What a state (ball, men) gives does not depend on how the walk came to it, so a state
// explored whole is remembered with its result and its count of landing jumps: met again with
// enough of the guard's allowance left, it answers at once; otherwise the walk goes into it and
// stops where the literal walk stops. The memory holds only what states give, whatever the
// search or the side: it is kept from one search to the next.
#include <cstdint>
#include <vector>

#include "Interruption.h"
#include "PositionBits.h"

namespace rapide {

constexpr int32_t PORTEE_SAUTS_MAX = 100000;

class Portees {
  public:
    Portees(const RegleSaut& saut, Interruption& arret) : saut_(saut), arret_(arret) {}

    // The walk towards the right goal (Max) or the left one. The position's men are lifted and
    // put back as the walk goes: it is the same once the walk is done. A walk takes a few
    // milliseconds at most: the caller's stop flag is read before it starts, not within; a walk
    // not made gives 0, a value that means nothing. A walk whose result reaches `seuil` (at
    // least it for Max, at most it otherwise) may end there with a result that reaches it too.
    template <bool Max> int32_t Portee(Position& position, int32_t seuil = Max ? 21 : -21);
    // Both walks' results added, from one pass over the chains, for a board with few men; false
    // when the guard stops the pass (the walks must then run apart) or the caller has stopped.
    bool SommeDesDeux(Position& position, int32_t& somme);

    // Few men: the walks are short, and the memory would cost more than it saves.
    static bool Clairseme(const Position& position) { return Compte(position.hommes) < 40; }

    // How far the ball could go from the position, whatever men its jumps have lifted: the
    // smallest and largest columns, or -20 / 20 when a jump into that goal cannot be ruled out.
    // A walk can never pass them, so one that reaches them is done.
    struct Etendue {
        int32_t min, max;
    };
    // Whether the latest walks ran long (a running mean of the jumps they made): the extent
    // then pays for itself. It changes how fast a value comes, never the value.
    bool Longues() const { return moyenne_ >= 512; }
    // The position's, kept for the walks that follow from it.
    const Etendue& EtendueDe(const Position& position);

  private:
    template <bool Max, bool Memo> struct Marche;
    struct DoubleMarche;

    // A state explored whole.
    struct Etape {
        uint64_t cle;
        int32_t sauts;   // landing jumps the literal walk makes from this state
        int8_t resultat; // the column reached, or +-20
        int8_t max;      // which walk wrote it
    };
    // 1 MB: a crowded board's walks run to the guard and meet many states again; a larger
    // memory falls out of the caches and costs more than its hits save.
    static constexpr uint32_t TAILLE_MEMOIRE = 1u << 16;

    const RegleSaut& saut_;
    Interruption& arret_;
    std::vector<Etape> memoire_ = std::vector<Etape>(TAILLE_MEMOIRE);
    Etendue EtendueDe(const Bits& hommes, int32_t balle) const;

    // The last position's extent: the two walks of one evaluation start from the same one.
    uint64_t cleEtendue_ = 0;
    Etendue etendue_{};
    int32_t moyenne_ = 0;
};

} // namespace rapide
