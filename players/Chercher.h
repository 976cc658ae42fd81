#pragma once
// The one way to ask a computer player for its move: a request (position, side, kind, and the
// caller's stop flag if it has one) in, an answer (value, chosen position, nodes, whether it was
// stopped) out. The window, the computer games, the tournament, the console and the bench call
// only this; whoever shows the value or plays the move sets its own state from the answer.
#include <cstdint>
#include <memory>
#include <vector>

#include "Damier.h"
#include "Joueurs.h"
#include "Requete.h"

enum class Moteur {
    Rapide,   // the default: same values and moves, much faster, one engine per thread
    Litteral, // the rules' own search over global state (the reference); one at a time
};

// A one-off search; the fast engine used is the calling thread's own.
Reponse Chercher(const Requete& requete, Moteur moteur = Moteur::Rapide);

// False for what only the literal engine answers (Chercher then takes it there): a side other
// than 1 or 2, or a position that breaks the record's invariants (a stray ball, a cell in
// state 3). The analysis takes only what this accepts.
bool SaitChercherRapide(const Requete& requete);

class MoteurRapide;
class Maitre;

// A request naming Maitre (TypeMaitre) goes to Maitre (Maitre.h) within the request's budget,
// on the engine's threads.
//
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
    // Forgets what Maitre learnt (its table, its move ordering): the next game plays as on an
    // engine of its own, whatever games came before. The fast engine's caches never change a
    // search's course and stay.
    void NouvellePartie();

  private:
    Moteur moteur_;
    int32_t fils_;
    std::unique_ptr<MoteurRapide> rapide_;
    std::unique_ptr<Maitre> maitre_; // made when a request first names it
};

// The reference engine's successors of p at node depth `profondeur`, and its evaluation, for
// the kind `type` searching for side `cote` (the other side human), in generation order.
std::vector<Damier> SuccesseursLitteraux(const Damier& p, int32_t type, int32_t cote,
                                         int32_t profondeur);
int32_t EvaluationLitterale(const Damier& p, int32_t type, int32_t cote);
