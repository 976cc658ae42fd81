/*
 * Gives a new game's position and the word for each end reason, "moves" by default.
 */
#include "Partie.h"

Damier PositionInitiale() {
    Damier d{};
    PlacerBalleInitiale(d);
    return d;
}

const char* NomRaison(RaisonFin r) {
    switch (r) {
    case RaisonFin::BalleArrivee:
        return "ball";
    case RaisonFin::Temps:
        return "time";
    default:
        return "moves";
    }
}
