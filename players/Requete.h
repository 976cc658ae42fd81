#pragma once
// A search request and its answer, the words every engine and every caller share: the entry
// point (Chercher.h) hands them to the engines, which need nothing else of it.
#include <atomic>
#include <cstdint>

#include "Damier.h"

struct Requete {
    Damier position;
    int32_t cote; // CoteGauche or CoteDroit: the side the player plays
    int32_t type; // TypeJoueur; its depth comes from the roster
    // The caller's stop flag: once it is set, the fast engine stops within 50 ms and answers
    // `interrompue`. The literal engine does not look at it.
    const std::atomic<bool>* arret = nullptr;
};

struct Reponse {
    int32_t valeur; // the position's value for that side: VICTOIRE won, -VICTOIRE lost
    Damier choisi;  // the position to play (the one given when there is nothing to play)
    uint64_t noeuds;
    bool interrompue = false; // stopped by the caller: valeur means nothing, choisi is the
                              // position given
};
