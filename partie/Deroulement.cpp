/*
 * Alternates Besoin and Prendre until the run wants no search.
 */
#include "Deroulement.h"

void Derouler(Deroulement* d, Chercheur& moteur) {
    if (!d) return;
    Requete r{};
    while (d->Besoin(r))
        d->Prendre(moteur.Chercher(r));
}
