#include "Damier.h"

#include "TableauBorne.h"

void ViderDamier(Damier& d) {
    d = Damier{};
}

void PlacerBalleInitiale(Damier& d) {
    const int32_t c = CaseXY[10][10];
    MettreCase(d, c, Balle);
    FixeCaseBalle(d, c);
}

void PoserPierre(Damier& d, int32_t k) {
    MettreCase(d, k, Pierre);
}

namespace {

// The first step of `pas` that takes the ball of d from b to `destination`; 0 when none.
int32_t PasParmi(const Damier& d, int32_t b, int32_t destination, const int32_t* pas, int32_t n) {
    for (int32_t j = 0; j < n; ++j)
        if (SautDansDirection(d, b, pas[j]) == destination) return pas[j];
    return 0;
}

constexpr int32_t LignesButGauche[3] = {-1, -20, +18};
constexpr int32_t LignesButDroit[3] = {+1, -18, +20};

} // namespace

const int32_t (&LignesBut(int32_t g))[3] {
    return g == BUT_GAUCHE ? LignesButGauche : LignesButDroit;
}

int32_t PasVers(const Damier& d, int32_t b, int32_t t) {
    if (t == BUT_GAUCHE || t == BUT_DROIT) return PasParmi(d, b, t, LignesBut(t), 3);
    return PasParmi(d, b, t, DirectionsSaut, 8);
}

void SautsPossibles(const Damier& d, int32_t b, int32_t* liste) {
    ViderTableauBorne(liste);
    for (const int32_t s : DirectionsSaut) {
        const int32_t c = SautDansDirection(d, b, s);
        if (c >= 0) AjouteElementTableauBorne(liste, c, CAPACITE_DESTINATIONS);
    }
}

// Both jumps apply the engine's own rule (SautDansDirection, PoserSaut, PoserSautBut): the
// human and the computer players can never disagree on what a jump does.
void JouerSaut(Damier& d, int32_t t) {
    const int32_t b = CaseBalle(d);
    if (!EstIntersection(b)) return;
    const int32_t s = PasParmi(d, b, t, DirectionsSaut, 8);
    if (s == 0) return; // not a destination of the ball
    PoserSaut(d, b, s, t);
}

void JouerSautBut(Damier& d, int32_t g) {
    const int32_t b = CaseBalle(d);
    if (!EstIntersection(b)) return;
    int32_t s = PasVers(d, b, g);
    // A ball standing on the goal's own column (a finished game read from a file) reaches the
    // goal along that column, as the engine's jumps do.
    if (s == 0) s = PasParmi(d, b, g, DirectionsSaut, 8);
    if (s == 0) return; // no line of men leads into g
    PoserSautBut(d, b, s, g);
    MettreCase(d, g, Balle);
}
