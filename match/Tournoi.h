#pragma once
// The double round robin of the seven computer players: 42 games, 2 points a win, 1 a draw,
// and the SDOS tie-break (the final points of every opponent beaten).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Controleur.h"
#include "PartieMachines.h"

constexpr int32_t PARTIES_TOURNOI = 42;

extern int32_t TableauCroise[10][10]; // [left][right]: 2 left won, 1 drawn, 0 right won
extern int32_t PointsTournoi[10];
extern int32_t SdosTournoi[10];

// Empties the cross table and the scores before a tournament.
void CommencerTournoi();
// Scores one game between kinds `gauche` and `droit` from its ResultatPartie.
void MarquerResultat(int32_t gauche, int32_t droit, int32_t resultat);
void CalculerSdos();
// The results file's text (18 lines, LF line ends).
std::string TexteResultatsTournoi();

enum class IssueTournoi { Ecrit, FichierImpossible };

// Plays the 42 games in order from new games, shows the scores as they come, writes the results
// to `fichier`; a directory there is refused before any game. Afterwards both sides get back the
// kinds they had before. `jouerPartie` plays one game between JoueurGauche and JoueurDroit and
// leaves its outcome in ResultatPartie.
IssueTournoi JouerTournoi(Affichage& a, const char* fichier,
                          void (*jouerPartie)(Affichage&) = LancerPartieClick);

// One game of the tournament, on a board and clocks of its own.
struct PartieDuTournoi {
    int32_t numero; // 1..42, in the order of the round robin
    int32_t gauche, droit;
    IssuePartie issue;
};

// The 42 games in the order of the round robin (every left player against every other).
std::vector<PartieDuTournoi> PartiesDuTournoi();

// The 42 games from new games, `fils` at a time (1 or more threads, each with its own engine).
// `fin` is called on the calling thread for every game in game order, as soon as that game and
// all those before it are over.
void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         Moteur moteur = Moteur::Rapide);
// The same with the game played by `jouerPartie(gauche, droit)`, called on the threads.
void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         const std::function<IssuePartie(int32_t, int32_t)>& jouerPartie);

// The window's command: the tournament with the results in "ResultaTournoi"; a file that
// cannot be written is said in a message box.
void ActiverTournoi1Click(Affichage& a, void (*jouerPartie)(Affichage&) = LancerPartieClick);
