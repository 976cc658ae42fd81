// The position reader on any bytes: it never reads or writes out of bounds, and a position it
// accepts is a valid one (19 x 19, one ball) that writes back to the same cells.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "PositionTexte.h"

namespace {

// An invariant that fails names its line, then stops the run for libFuzzer to report.
void Echec(int ligne) {
    std::fprintf(stderr, "invariant broken at %s:%d\n", __FILE__, ligne);
    std::abort();
}
#define Exiger(condition) ((condition) ? (void)0 : Echec(__LINE__))

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    Damier avant{};
    PlacerBalleInitiale(avant);
    Damier d = avant;
    std::string erreur;
    if (!LitDamierTexte(texte, d, erreur)) {
        Exiger(d == avant); // a refused text changes nothing
        Exiger(!erreur.empty());
        return 0;
    }
    Exiger(erreur.empty());
    const int32_t balle = CaseBalle(d);
    Exiger(EstIntersection(balle));
    int32_t balles = 0;
    for (int32_t k = 0; k < CASES_MAX; ++k)
        balles += EtatCase(d, k) == Balle;
    Exiger(balles == 1 && EtatCase(d, balle) == Balle);
    Exiger(EtatCase(d, BUT_GAUCHE) == Vide && EtatCase(d, BUT_DROIT) == Vide);

    Damier relu{};
    Exiger(LitDamierTexte(EcritDamierTexte(d), relu, erreur));
    Exiger(relu == d);
    return 0;
}
