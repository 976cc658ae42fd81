/*
 * Picks the index of one root move from the values, which must not be empty: the first best one
 * when it wins or the temperature is not positive, otherwise a weighted draw.
 */
#include "ChoixNiveau.h"

#include <algorithm>
#include <cmath>

#include "Cles.h"
#include "RechercheMaitre.h"

namespace maitre {

int32_t ChoixDuNiveau(const std::vector<int32_t>& valeurs, int32_t temperature, uint64_t graine,
                      const Damier& p, int32_t cote) {
    constexpr int32_t DECIDEE = maitre::GAIN - 1000;
    const auto meilleur = std::max_element(valeurs.begin(), valeurs.end());
    const int32_t m = *meilleur;
    if (m >= DECIDEE || temperature <= 0) return static_cast<int32_t>(meilleur - valeurs.begin());
    const bool sauf = m > -DECIDEE;
    const int32_t n = static_cast<int32_t>(valeurs.size());
    std::vector<double> poids(valeurs.size());
    double total = 0;
    for (int32_t i = 0; i < n; ++i) {
        // The best move weighs 1, so total is at least 1. At temperature 50, a move 100 below the
        // best weighs e^-2, about 0.14.
        poids[i] = sauf && valeurs[i] <= -DECIDEE
                       ? 0
                       : std::exp(static_cast<double>(valeurs[i] - m) / temperature);
        total += poids[i];
    }
    uint64_t etat = graine ^ (static_cast<uint64_t>(cote) << 56);
    for (const uint32_t w : p.w)
        etat = SplitMix(etat) ^ w;
    double tirage = static_cast<double>(SplitMix(etat) >> 11) * 0x1p-53 * total;
    for (int32_t i = 0; i < n; ++i) {
        if (tirage < poids[i]) return i;
        tirage -= poids[i];
    }
    // Rounding in the subtractions can leave the draw past the last weight; the best move then
    // stands.
    return static_cast<int32_t>(meilleur - valeurs.begin());
}

} // namespace maitre
