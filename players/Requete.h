#pragma once
// A search request and its answer, the words every engine and every caller share: the entry
// point (Chercher.h) hands them to the engines, which need nothing else of it.
#include <atomic>
#include <cstdint>

#include "Damier.h"
#include "Notation.h"

// How Maitre spends a move, the one structure every caller fills and Maitre reads (the roster's
// kinds search to their depth and read none of it).
struct BudgetMaitre {
    double secondes = 1.0; // a move's seconds
    uint64_t noeuds = 0;   // a node count in place of the time: on one thread, the same move
                           // on every run
    int32_t fils = 0;      // threads: 1 or 2; 0 for the engine's own (one, asked directly)
    RegleChaines chaines = RegleChaines::Ordinateur; // its chains: a computer's, or a human's
                                                     // (for a hint)
    int32_t profondeurMax = 0; // the last depth to search; 0: as deep as the budget goes
    int32_t niveau = 0;        // a level (NiveauxMaitre.h), 1 to 10; 0: full strength
    uint64_t graine = 0;       // a level's choices: the same seed, the same moves

    bool operator==(const BudgetMaitre&) const = default;
};

struct Requete {
    Damier position;
    int32_t cote; // CoteGauche or CoteDroit: the side the player plays
    int32_t type; // TypeJoueur; its depth comes from the roster
    // The caller's stop flag: once it is set, the fast engine stops within 50 ms and answers
    // `interrompue`. The literal engine does not look at it.
    const std::atomic<bool>* arret = nullptr;
    BudgetMaitre maitre{}; // read by Maitre alone
    double reste = 0;      // what is left on the side's clock, in seconds (0: no clock)
};

struct Reponse {
    int32_t valeur; // the position's value for that side: VICTOIRE won, -VICTOIRE lost
    Damier choisi;  // the position to play (the one given when there is nothing to play)
    uint64_t noeuds;
    bool interrompue = false; // stopped by the caller: valeur means nothing, choisi is the
                              // position given
    // Maitre: the win (valeur VICTOIRE) or loss it proved over every move, in plies; else -1.
    int32_t pliesProuves = -1;
};
