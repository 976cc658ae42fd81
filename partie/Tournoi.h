#pragma once
// The double round robin of the seven computer players: 42 games, 2 points a win, 1 a draw,
// and the SDOS tie-break (the final points of every opponent beaten).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Affichage.h"
#include "Chercher.h"
#include "Deroulement.h"
#include "Partie.h"

constexpr int32_t PARTIES_TOURNOI = 42;

struct ResultatsTournoi {
    int32_t croise[10][10]; // [left][right]: 2 left won, 1 drawn, 0 right won
    int32_t points[10];
    int32_t sdos[10];
};

// Empties the cross table and the scores before a tournament.
void CommencerTournoi(ResultatsTournoi& t);
// Scores one game between kinds `gauche` and `droit` from its result (1, 2 or 3).
void MarquerResultat(ResultatsTournoi& t, int32_t gauche, int32_t droit, int32_t resultat);
void CalculerSdos(ResultatsTournoi& t);
// The results file's text (18 lines, LF line ends).
std::string TexteResultatsTournoi(const ResultatsTournoi& t);

// One game of the tournament.
struct PartieDuTournoi {
    int32_t numero; // 1..42, in the order of the round robin
    int32_t gauche, droit;
    IssuePartie issue;
};

// The 42 games in the order of the round robin (every left player against every other).
std::vector<PartieDuTournoi> PartiesDuTournoi();

// How a tournament plays one game on the game it is given: "Lancer la Partie" (tests put a
// game of their own here).
using LanceurPartie = std::unique_ptr<Deroulement> (*)(Partie&, Affichage&);

// The window's command as a run: the 42 games in order on the game `p`, each from a new game,
// the scores shown as they come; then the results go to `fichier` ("ResultaTournoi"), a file
// that cannot be written is said in a message box, and both sides get back the kinds they had.
// A directory in the file's place is said at once and no game is played (null). Dropped before
// its end, the run writes nothing.
std::unique_ptr<Deroulement> ActiverTournoi1Click(Partie& p, Affichage& a,
                                                  std::string fichier = "ResultaTournoi",
                                                  LanceurPartie lancer = nullptr);

// The console's tournament: the 42 games from new games, `fils` at a time (1 or more threads,
// each with its own engine and each game on a game object of its own). `fin` is called on the
// calling thread for every game in game order, as soon as that game and all those before it
// are over.
void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         Moteur moteur = Moteur::Rapide);
// The same with each game played by `jouerPartie(gauche, droit, moteur)` on the threads, with
// the thread's own engine.
using JoueurDePartie = std::function<IssuePartie(int32_t gauche, int32_t droit, Chercheur&)>;
void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         const JoueurDePartie& jouerPartie, Moteur moteur = Moteur::Rapide);
