#include "Damier.h"

#include "TableauBorne.h"

Damier DamierCourant{};
int32_t DestinationsBalle[10];

void ViderDamier(Damier& d) {
    d = Damier{};
}
void ViderDamier() {
    ViderDamier(DamierCourant);
}

void PlacerBalleInitiale(Damier& d) {
    const int32_t c = CaseXY[10][10];
    MettreCase(d, c, Balle);
    FixeCaseBalle(d, c);
}
void PlacerBalleInitiale() {
    PlacerBalleInitiale(DamierCourant);
}

void PoserPierre(Damier& d, int32_t k) {
    MettreCase(d, k, Pierre);
}

namespace {

int32_t Signe(int32_t v) {
    return (v > 0) - (v < 0);
}

// Does the line from (x, y) stepping (dx, dy) run over men up to an edge man on the goal's
// edge (`bordBut`)? A first step off the board does not qualify.
bool LigneVersBut(const Damier& d, int32_t x, int32_t y, int32_t dx, int32_t dy,
                  const int32_t* bordBut) {
    for (;;) {
        x += dx;
        y += dy;
        if (x < 1 || x > TailleDamier || y < 1 || y > TailleDamier) return false;
        const int32_t c = CaseXY[x][y];
        if (EtatCase(d, c) != Pierre) return false;
        if (Bord[c]) return bordBut[c] != 0;
    }
}

} // namespace

void SautsPossibles(const Damier& d, int32_t b, int32_t* liste) {
    ViderTableauBorne(liste);
    for (const int32_t s : DirectionsSaut) {
        const int32_t c = SautDansDirection(d, b, s);
        if (c >= 0) AjouteElementTableauBorne(liste, c, CAPACITE_DESTINATIONS);
    }
}

void JouerSaut(Damier& d, int32_t t) {
    const int32_t b = CaseBalle(d);
    ViderCase(d, b);
    ViderCase(d, t);
    int32_t x = Colonne[b];
    int32_t y = Ligne[b];
    const int32_t dx = Signe(Colonne[t] - x);
    const int32_t dy = Signe(Ligne[t] - y);
    for (int32_t c = b; c != t; c = CaseXY[x][y]) {
        ViderCase(d, c);
        x += dx;
        y += dy;
    }
    MettreCase(d, t, Balle);
    FixeCaseBalle(d, t);
}

void JouerSautBut(Damier& d, int32_t g) {
    const int32_t b = CaseBalle(d);
    ViderCase(d, b);
    const int32_t dx = g == BUT_GAUCHE ? -1 : +1;
    const int32_t* bordBut = g == BUT_GAUCHE ? BordGauche : BordDroit;
    int32_t x = Colonne[b];
    int32_t y = Ligne[b];
    int32_t dy = +1;
    if (LigneVersBut(d, x, y, dx, 0, bordBut))
        dy = 0;
    else if (LigneVersBut(d, x, y, dx, -1, bordBut))
        dy = -1;
    for (;;) {
        x += dx;
        y += dy;
        const int32_t c = CaseXY[x][y];
        ViderCase(d, c);
        if (Bord[c]) break;
    }
    MettreCase(d, g, Balle);
    FixeCaseBalle(d, g);
}
