#include "Echelle.h"

#include <cmath>
#include <cstdio>

#include "Joueurs.h"

double ChanceDeGain(int32_t valeur) {
    if (valeur >= VICTOIRE) return 1.0;
    if (valeur <= -VICTOIRE) return 0.0;
    // Kept strictly inside: only a decided value says won or lost.
    const double c = 1.0 / (1.0 + std::exp(-PENTE_ECHELLE * static_cast<double>(valeur)));
    return std::fmin(std::fmax(c, 1e-6), 1.0 - 1e-6);
}

std::string TexteValeur(int32_t valeur, int32_t pliesDecides) {
    if (valeur >= VICTOIRE || valeur <= -VICTOIRE) {
        std::string texte = valeur > 0 ? "gagne" : "perd";
        if (pliesDecides > 0) texte += " en " + std::to_string((pliesDecides + 1) / 2);
        return texte;
    }
    // Rounded within 1 % .. 99 %: 0 % and 100 % are for proven outcomes.
    long pourcent = std::lround(100.0 * ChanceDeGain(valeur));
    if (pourcent < 1) pourcent = 1;
    if (pourcent > 99) pourcent = 99;
    return std::to_string(pourcent) + " %";
}
