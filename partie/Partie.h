#pragma once
// One game: everything the play controller, the clocks and a computer game share. The window
// owns one; each game of the console's tournament has its own.
#include <cstdint>
#include <optional>

#include "Damier.h"
#include "Horloges.h"
#include "Joueurs.h"

constexpr int32_t AUCUNE_CASE = -1;

enum class RaisonFin : int32_t { BalleArrivee, Temps, Coups }; // the ball on its column or goal

// How a game ended, as the console's lines and the game records write it: ball, time or moves.
const char* NomRaison(RaisonFin r);

struct IssuePartie {
    int32_t resultat; // 1 left won, 2 right won, 3 drawn
    RaisonFin raison;
    int32_t coups; // moves played
};

struct Partie {
    Damier position{}; // the position shown
    // The jumps of the selected ball (a bounded list: element 0 is the count).
    int32_t destinations[CAPACITE_DESTINATIONS]{};
    bool enCours = true;       // a game is in progress
    bool modeSaut = false;     // the human has selected the ball
    bool sautEffectue = false; // a jump of the selection has been made
    int32_t joueurGauche = Humain;
    int32_t joueurDroit = Introspect;
    int32_t evaluationGauche = 0; // the last search value of each side, as shown
    int32_t evaluationDroite = 0;
    Pendule pendule{};                         // its `trait` is the side the next step charges
    IssuePartie issue{3, RaisonFin::Coups, 0}; // how the last computer game ended
    BudgetMaitre budgetMaitre{};               // how Maitre plays, on whichever side
    // The right side's own, where two Maitres of different budgets meet (the arena's games).
    std::optional<BudgetMaitre> budgetMaitreDroit;

    int32_t& Joueur(int32_t cote) { return cote == CoteGauche ? joueurGauche : joueurDroit; }
    int32_t Joueur(int32_t cote) const { return cote == CoteGauche ? joueurGauche : joueurDroit; }
    int32_t& Evaluation(int32_t cote) {
        return cote == CoteGauche ? evaluationGauche : evaluationDroite;
    }
    const BudgetMaitre& BudgetMaitreDe(int32_t cote) const {
        return cote == CoteDroit && budgetMaitreDroit ? *budgetMaitreDroit : budgetMaitre;
    }
    // A computer plays one side or both.
    bool UnOrdinateurJoue() const { return joueurGauche > 0 || joueurDroit > 0; }
};

// The position of a new game: the ball on the centre intersection, no man.
Damier PositionInitiale();
