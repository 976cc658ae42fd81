#pragma once
// What the window's status bar says, from the game alone: plain functions, no control.
#include <QString>

#include <cstdint>
#include <vector>

#include "Chercher.h"
#include "Conseil.h"
#include "Notation.h"
#include "Partie.h"

struct ResultatsTournoi;

// The computer's reply under way: who is thinking.
QString TexteReflexion(const Partie& p);
// A computer's move `numero` of the run, in game `partieTournoi` of the tournament (0: none).
QString TexteCoupMachine(const Partie& p, int32_t partieTournoi, int32_t numero);
// How the game between computers just played ended.
QString BilanPartie(const Partie& p);
// The tournament's end: the results file written or not, and who came first.
QString BilanTournoi(const ResultatsTournoi& resultats, bool ecrit);
// A chain as the records number its cells: "balle 334-329-289", a goal as "but-droit".
QString TexteChaine(const std::vector<int32_t>& chemin);
// A move a player of kind `type` has just made, for the status bar: "Maitre : balle
// 334-329-289 (colonne 5, ligne 16)", "Introspect : pion 181 (colonne 11, ligne 10)".
QString TexteCoupJoue(int32_t type, const CoupNote& coup);
// The hint `c` for side `cote`, with the win it leads to when one is proven, or the loss that
// every move leads to.
QString TexteConseil(int32_t cote, const Conseil& c);
