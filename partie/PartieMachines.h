#pragma once
// Games between two computer players, and the left computer player's single move against a
// human on the right ("Lancer la Partie"), as runs (Deroulement.h) on a game of their own: the
// window's game, or one of the console's.
#include <cstdint>
#include <memory>

#include "Affichage.h"
#include "Deroulement.h"
#include "Partie.h"

constexpr int32_t LIMITE_COUPS = 300; // drawn after the 301st move
constexpr int32_t LIMITE_MINUTES = 5; // a side loses when its clock's minutes reach 5

// The seconds left on side `cote`'s clock before it reaches the limit (the move under way not
// counted yet).
double ResteHorloge(const Pendule& pendule, int32_t cote);

// The search request for side `cote`'s move in p: its kind, and Maitre's budget and, in a game
// between computers, its clock.
Requete DemandeCoup(const Partie& p, int32_t cote);

// Judges `position` and the clocks after move number `coups` of a computer game: 0 while it
// goes on, else the result, with the reason in `raison`.
int32_t JugerPartie(const Damier& position, const Pendule& pendule, int32_t coups,
                    RaisonFin& raison);

// Side `cote`'s answer `r` becomes the position and its clock is charged: the move numbered
// `numero`, as shown and printed.
CoupMachine JouerReponse(Damier& position, Pendule& pendule, int32_t cote, int32_t numero,
                         const Reponse& r);

// "Lancer la Partie": with computers on both sides, the whole game from the position shown,
// starting with the left side, every move drawn; its outcome goes to p.issue. With a computer
// on the left only, that player's one move. Null when there is nothing to play.
std::unique_ptr<Deroulement> LancerPartieClick(Partie& p, Affichage& a);
