#include "Horizon.h"

#include "Etendue.h"

namespace rapide {

Horizon::Horizon(const RegleSaut& saut) : saut_(saut) {
    for (int32_t k = 0; k < CASES_MAX; ++k)
        gagnant_[k] = static_cast<uint8_t>(BitCote(GagnantSelonBalle(k)));
}

// The cells of the ball's extent (Etendue.h), and who wins on each.
uint32_t Horizon::Gagnants(const Bits& hommes, int32_t balle, uint32_t cible) {
    if (balle >= CASES_MAX) return DEUX_COTES; // decided already: nothing to say
    uint32_t gagnants = gagnant_[balle];
    if (gagnants & cible) return gagnants;
    auto ajoute = [this, &gagnants, cible](int32_t k) {
        // The left goal is the right side's win, and the other way round.
        gagnants |= k < CASES_MAX     ? gagnant_[k]
                    : k == BUT_GAUCHE ? BitCote(CoteDroit)
                                      : BitCote(CoteGauche);
        return (gagnants & cible) != 0;
    };
    ParcourirEtendue(saut_, hommes, balle, ajoute, ajoute);
    return gagnants;
}

} // namespace rapide
