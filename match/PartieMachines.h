#pragma once
// Games between two computer players, and the left computer player's single move against a
// human on the right ("Lancer la Partie"). The game itself is played on a position and a pair
// of clocks given to it, so the window's game and the console's concurrent games share it.
#include <cstdint>
#include <functional>

#include "Chercher.h"
#include "Controleur.h"
#include "Horloges.h"

constexpr int32_t LIMITE_COUPS = 300; // drawn after the 301st move
constexpr int32_t LIMITE_MINUTES = 5; // a side loses when its clock's minutes reach 5

enum class RaisonFin : int32_t { Balle, Temps, Coups };

extern int32_t ResultatPartie;    // 1 left won, 2 right won, 3 drawn: the last computer game
extern RaisonFin RaisonFinPartie; // why it ended

struct IssuePartie {
    int32_t resultat; // 1 left won, 2 right won, 3 drawn
    RaisonFin raison;
    int32_t coups; // moves played
};

// Judges `position` and the clocks after move number `coups` of a computer game: 0 while it
// goes on, else the result, with the reason in `raison`.
int32_t JugerPartie(const Damier& position, const Pendule& pendule, int32_t coups,
                    RaisonFin& raison);
int32_t JugerPartie(int32_t coups, RaisonFin& raison); // the window's game

// One computer move: side `cote`, of kind `type`, searches `position`, which becomes its
// choice, and its clock is charged. The search's answer goes to `reponse`.
CoupMachine CoupSur(Damier& position, Pendule& pendule, int32_t cote, int32_t type, int32_t numero,
                    Reponse& reponse, Moteur moteur = Moteur::Rapide);

// A whole game from `position` between the kinds `gauche` and `droit`, starting with the side
// pendule.trait; `apres` sees every move once it has been judged (`resultat` 0 while the game
// goes on).
IssuePartie
JouerPartie(Damier& position, Pendule& pendule, int32_t gauche, int32_t droit,
            const std::function<void(const CoupMachine&, const Reponse&, int32_t resultat)>& apres,
            Moteur moteur = Moteur::Rapide);

// One computer move for side `cote` in the window's game, drawn and marked, with its clock step.
CoupMachine JouerCoupMachine(Affichage& a, int32_t cote, int32_t numero);

void LancerPartieClick(Affichage& a);
