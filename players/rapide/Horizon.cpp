#include "Horizon.h"

namespace rapide {

Horizon::Horizon(const RegleSaut& saut) : saut_(saut) {
    for (int32_t k = 0; k < CASES_MAX; ++k)
        gagnant_[k] = static_cast<uint8_t>(BitCote(GagnantSelonBalle(k)));
}

// Every cell reached, walked from once along each direction. Why no cell the ball can stand on
// is missed: a jump passes over men that stand now (none is placed) and lands on the first cell
// without one; any man may have been lifted by an earlier jump, so each cell of the line past
// its first man counts as a landing and each man lets the line go on; a line whose men reach a
// side edge may end in that goal.
uint32_t Horizon::Gagnants(const Bits& hommes, int32_t balle, uint32_t cible) {
    if (balle >= CASES_MAX) return DEUX_COTES; // decided already: nothing to say
    uint32_t gagnants = gagnant_[balle];
    if (gagnants & cible) return gagnants;
    Bits vues{};
    Poser(vues, balle);
    int32_t n = 0;
    file_[n++] = static_cast<int16_t>(balle);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = file_[i];
        for (int32_t j = 0; j < 8; ++j) {
            int32_t c = saut_.depart[x][j];
            if (c < 0 || !Test(hommes, c)) continue;
            const int32_t pas = DirectionsSaut[j];
            for (;;) {         // c holds a man
                if (Bord[c]) { // the right goal is the left side's win
                    if (BordGauche[c]) gagnants |= BitCote(CoteDroit);
                    if (BordDroit[c]) gagnants |= BitCote(CoteGauche);
                    break;
                }
                c += pas;
                if (!Test(vues, c)) {
                    Poser(vues, c);
                    file_[n++] = static_cast<int16_t>(c);
                    gagnants |= gagnant_[c];
                }
                if (!Test(hommes, c)) break;
            }
        }
        if (gagnants & cible) return gagnants;
    }
    return gagnants;
}

} // namespace rapide
