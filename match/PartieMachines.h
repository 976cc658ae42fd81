#pragma once
// Games between two computer players, and the left computer player's single move against a
// human on the right ("Lancer la Partie").
#include <cstdint>

#include "Controleur.h"

constexpr int32_t LIMITE_COUPS = 300; // drawn after the 301st move
constexpr int32_t LIMITE_MINUTES = 5; // a side loses when its clock's minutes reach 5

enum class RaisonFin : int32_t { Balle, Temps, Coups };

extern int32_t ResultatPartie;    // 1 left won, 2 right won, 3 drawn: the last computer game
extern RaisonFin RaisonFinPartie; // why it ended

// One computer move for side `cote`, drawn and marked, with its clock step.
CoupMachine JouerCoupMachine(Affichage& a, int32_t cote, int32_t numero);

// Judges the position and clocks after a move of a computer game; 0 while it goes on.
int32_t JugerPartie(int32_t coups, RaisonFin& raison);

void LancerPartieClick(Affichage& a);
