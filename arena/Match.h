#pragma once
// Matches between two computer players from a list of openings: each opening played twice
// (a pair), the first player on the left, then on the right; games on threads of their own,
// their outcomes reported in game order whatever the threads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Chercher.h"
#include "Enregistrement.h"
#include "Partie.h"

// One game to play: its number in the match (from 1), its pair, the kinds on each side.
struct DemandePartie {
    int32_t numero;
    int32_t paire; // from 1
    JoueurNomme gauche, droit;
    const Damier* ouverture;
};

struct PartieJouee {
    DemandePartie demande;
    IssuePartie issue;
    Enregistrement enregistrement; // dated by the caller
};

// One game from `ouverture`, the left side first, with the game's own clocks and end rules
// (the ball on a winning column or in a goal, a side's clock at 5 minutes, a draw after the
// 301st move), each search on `moteur`, which first forgets what Maitre learnt before.
PartieJouee JouerPartieArene(const DemandePartie& demande, Chercheur& moteur);

// The games of the pairs numbered in `paires` (from 1) between `premier` and `second`: pair p
// plays opening ouvertures[(p - 1) % size], games 2p - 1 (premier on the left) and 2p.
std::vector<DemandePartie> PartiesDesPaires(const std::vector<int32_t>& paires,
                                            const JoueurNomme& premier, const JoueurNomme& second,
                                            const std::vector<Damier>& ouvertures);

// Plays `demandes` on `fils` threads (each with its own engine) and calls `fin` on the calling
// thread for each game in the order of `demandes`, as soon as it and all before it are over.
// Once `fin` answers false no game is started any more and no more are reported (games under
// way are finished and dropped).
void JouerParties(int32_t fils, const std::vector<DemandePartie>& demandes,
                  const std::function<bool(const PartieJouee&)>& fin);
