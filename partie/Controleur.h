#pragma once
// The play controller: turns clicks on the board, the goals and the two buttons into moves on
// a game, lets a computer player reply and announces wins. It knows nothing of the toolkit nor
// of pixels: the window finds the intersection clicked and implements Affichage. A handler
// that ends in the computer's reply returns that reply as a run (Deroulement.h) for the caller
// to answer; it returns null when nothing is left to do.
#include <cstdint>
#include <memory>

#include "Affichage.h"
#include "Chercher.h"
#include "Deroulement.h"
#include "Partie.h"

// `c`: the intersection under the mouse, or AUCUNE_CASE off the intersections.
std::unique_ptr<Deroulement> IntersectionClickee(Partie& p, Affichage& a, int32_t c);
void ButGaucheClicke(Partie& p, Affichage& a);
void ButDroitClicke(Partie& p, Affichage& a);
std::unique_ptr<Deroulement> CoupTermineClick(Partie& p, Affichage& a);
void NouveauClick(Partie& p, Affichage& a);

void NouvellePartie(Partie& p, Affichage& a);
// Draws the game as it stands and paints it: the position, and while the ball is selected its
// triangle and the dots of its destinations.
void MontrerPartie(const Partie& p, Affichage& a);
// The computer's reply: the side a computer plays (the right one first) searches, its move is
// played and drawn; `pose` is the human placement it answers (marked), or AUCUNE_CASE.
std::unique_ptr<Deroulement> ReponseMachine(Partie& p, Affichage& a, int32_t pose);
void AnnoncerGagnant(Partie& p, Affichage& a);

// Where to mark the move from `avant` to `apres`: the ball's new place, else the last new man,
// else `defaut`.
int32_t CaseAMarquer(const Damier& avant, const Damier& apres, int32_t defaut);

// The game takes a computer's answer for side `cote`: the value it shows for that side.
void RetenirReponse(Partie& p, int32_t cote, const Reponse& r);

// Draws the game with a computer move's dot on `marque` (none for AUCUNE_CASE; white on the
// ball, black on a man), beeps and paints.
void DessinerCoupMachine(const Partie& p, Affichage& a, int32_t marque);

// Plays a computer's choice: adopts it, draws it with its dot, steps the clocks.
void AdopterCoup(Partie& p, Affichage& a, const Damier& choisi, int32_t marque);
