#pragma once
// Every cell the ball could stand on by jumps over the men `hommes`, each of them lifted or not
// by earlier jumps, however many jumps are made, as long as no man is placed: more than the
// truth, never less. A jump passes over men that stand (none is placed) and lands on the first
// cell without one; any man may have been lifted before, so each cell of a line past its first
// man counts as a landing and each man lets the line go on; a line whose men reach a man on the
// left or right edge may end in that goal. The reach walks' extent and Gusmir's horizon both
// read it.
#include <cstdint>

#include "PositionBits.h"

namespace rapide {

// Calls surCase(c) for each cell reached but the ball's own, and surBut(but) for each goal a
// line may end in (BUT_GAUCHE or BUT_DROIT, as often as such lines are met); either returning
// true ends the walk.
template <typename SurCase, typename SurBut>
void ParcourirEtendue(const RegleSaut& saut, const Bits& hommes, int32_t balle, SurCase surCase,
                      SurBut surBut) {
    Bits vues{};
    int16_t file[CASES_MAX];
    int32_t n = 0;
    file[n++] = static_cast<int16_t>(balle);
    Poser(vues, balle);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = file[i];
        for (uint32_t directions = saut.Directions(hommes, x); directions != 0;
             directions &= directions - 1) {
            const int32_t j = __builtin_ctz(directions);
            int32_t c = saut.depart[x][j];
            const int32_t pas = DirectionsSaut[j];
            for (;;) { // c holds a man
                if (Bord[c]) {
                    if (BordGauche[c] && surBut(BUT_GAUCHE)) return;
                    if (BordDroit[c] && surBut(BUT_DROIT)) return;
                    break;
                }
                c += pas;
                if (!Test(vues, c)) {
                    Poser(vues, c);
                    file[n++] = static_cast<int16_t>(c);
                    if (surCase(c)) return;
                }
                if (!Test(hommes, c)) break;
            }
        }
    }
}

} // namespace rapide
