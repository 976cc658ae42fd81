/*
 * Builds the starting position from a zero-initialised board and the initial ball.
 */
#include "Partie.h"

Damier PositionInitiale() {
    Damier d{};
    PlacerBalleInitiale(d);
    return d;
}
