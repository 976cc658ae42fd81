#pragma once
// The one way to ask a computer player for its move: a request (position, side, kind, and the
// caller's stop flag if it has one) in, an answer (value, chosen position, nodes, whether it was
// stopped) out. The window, the computer games, the tournament, the console and the bench call
// only this; whoever shows the value or plays the move sets its own state from the answer.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "Damier.h"
#include "Joueurs.h"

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

enum class Moteur {
    Rapide,   // the default: same values and moves, much faster, one engine per thread
    Litteral, // the rules' own search over global state (the reference); one at a time
};

// A one-off search; the fast engine used is the calling thread's own.
Reponse Chercher(const Requete& requete, Moteur moteur = Moteur::Rapide);

class MoteurRapide;

// An engine of one's own, kept from search to search: the fast engine's caches then serve a
// whole game. One object serves one thread at a time. With `fils` 2, the fast engine's long
// searches take a second core (a helper thread of its own): the same answers, node counts that
// vary from run to run; for a caller that has the machine to itself.
class Chercheur {
  public:
    explicit Chercheur(Moteur moteur = Moteur::Rapide, int32_t fils = 1);
    ~Chercheur();
    Chercheur(const Chercheur&) = delete;
    Chercheur& operator=(const Chercheur&) = delete;

    Reponse Chercher(const Requete& requete);

  private:
    Moteur moteur_;
    std::unique_ptr<MoteurRapide> rapide_;
};

// The reference engine's successors of p at node depth `profondeur`, and its evaluation, for
// the kind `type` searching for side `cote` (the other side human), in generation order.
std::vector<Damier> SuccesseursLitteraux(const Damier& p, int32_t type, int32_t cote,
                                         int32_t profondeur);
int32_t EvaluationLitterale(const Damier& p, int32_t type, int32_t cote);
