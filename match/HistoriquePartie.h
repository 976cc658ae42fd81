#pragma once
// Taking moves back. Before each human action the caller shows the game to the history
// (Avant) and after it (Apres): an action that began a move (a placement, the first jump of a
// sequence, "Coup Termine" without a sequence, a winning jump) records the state just before
// it. Taking back restores that state, so the move and the computer's reply to it go together.
// The clocks keep the time already spent: only the trait comes back, with the values shown.
#include <cstdint>
#include <vector>

#include "Partie.h"

// The part of a game that a take-back restores.
struct EtatPartie {
    Damier position{};
    int32_t destinations[CAPACITE_DESTINATIONS]{};
    bool enCours = true;
    bool modeSaut = false;
    bool sautEffectue = false;
    int32_t trait = CoteGauche;
    int32_t evaluationGauche = 0; // the values shown with that position
    int32_t evaluationDroite = 0;
};

EtatPartie Capturer(const Partie& p);
void Restituer(Partie& p, const EtatPartie& e);

class HistoriquePartie {
  public:
    // Around a human action (a click on the board or a goal, "Coup Termine"), before any
    // computer reply it asks for.
    void Avant(const Partie& p);
    void Apres(const Partie& p);

    bool Vide() const { return coups_.empty(); }
    std::size_t Taille() const { return coups_.size(); }
    // Restores the state before the last move recorded; false when there is none.
    bool Annuler(Partie& p);
    // A new game, a position read, a computer game: the moves before it are gone.
    void Effacer();

  private:
    std::vector<EtatPartie> coups_;
    EtatPartie candidat_{};
    // A jump sequence is under way: its later jumps belong to the move already recorded.
    bool ouvert_ = false;
};
