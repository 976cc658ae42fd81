/*
 * Runs a tournament in which players 1 to 7 meet each other twice, once on each side, and scores
 * it. JouerTournoi plays the games one after another on the window's globals, feeds each
 * ResultatPartie to MarquerResultat, then computes the tie-break and writes the text table.
 * JouerPartiesTournoi plays the same list of games, possibly on several threads, and hands each
 * finished game to a callback without touching the score tables.
 */
#include "Tournoi.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "Moteur.h"
#include "PositionTexte.h"

int32_t TableauCroise[10][10];
int32_t PointsTournoi[10];
int32_t SdosTournoi[10];

void CommencerTournoi() {
    for (int32_t l = 0; l < 10; ++l) {
        PointsTournoi[l] = SdosTournoi[l] = 0;
        for (int32_t r = 0; r < 10; ++r)
            TableauCroise[l][r] = 0;
    }
}

// The cell holds the left player's points: 2 for a win, 1 for a draw, 0 for a loss. If player 3 on
// the left loses to player 5, cell [3][5] is 0 and player 5 gains 2 points.
void MarquerResultat(int32_t gauche, int32_t droit, int32_t resultat) {
    switch (resultat) {
    case 1:
        TableauCroise[gauche][droit] = 2;
        PointsTournoi[gauche] += 2;
        break;
    case 2:
        TableauCroise[gauche][droit] = 0;
        PointsTournoi[droit] += 2;
        break;
    default:
        TableauCroise[gauche][droit] = 1;
        PointsTournoi[gauche] += 1;
        PointsTournoi[droit] += 1;
        break;
    }
}

// Gives each player the final points of the opponents it beat, once per win; draws add nothing. It
// must run after the last game, since points still change until then and an unplayed game's 0
// would read as a win for the right player.
void CalculerSdos() {
    for (int32_t k = 1; k <= 7; ++k)
        SdosTournoi[k] = 0;
    for (int32_t l = 1; l <= 7; ++l)
        for (int32_t r = 1; r <= 7; ++r) {
            // The diagonal stays 0 and would otherwise credit a player with its own points.
            if (l == r) continue;
            if (TableauCroise[l][r] == 2)
                SdosTournoi[l] += PointsTournoi[r];
            else if (TableauCroise[l][r] == 0)
                SdosTournoi[r] += PointsTournoi[l];
        }
}

std::string TexteResultatsTournoi() {
    std::string t;
    char tampon[64];
    auto ajoute = [&](const char* format, auto v) {
        std::snprintf(tampon, sizeof tampon, format, v);
        t += tampon;
    };
    t += "            ";
    for (int32_t k = 1; k <= 7; ++k)
        ajoute("%12s", NomsJoueurs[k]);
    t += "\n";
    for (int32_t l = 1; l <= 7; ++l) {
        ajoute("%-12s", NomsJoueurs[l]);
        for (int32_t r = 1; r <= 7; ++r)
            ajoute("%12d", TableauCroise[l][r]);
        t += "\n";
    }
    t += "\n\nNom         Score SDOS \n";
    for (int32_t k = 1; k <= 7; ++k) {
        ajoute("%-12s", NomsJoueurs[k]);
        ajoute("%5d", PointsTournoi[k]);
        ajoute("%4d", SdosTournoi[k]);
        t += "\n";
    }
    return t;
}

IssueTournoi JouerTournoi(Affichage& a, const char* fichier, void (*jouerPartie)(Affichage&)) {
    // No results could ever go there: refused before the games, not after them.
    if (CibleEstDossier(fichier)) return IssueTournoi::FichierImpossible;
    // The tournament overwrites the two player settings for each game, so the user's choice is
    // kept here and put back at the end.
    const int32_t gaucheAvant = JoueurGauche;
    const int32_t droitAvant = JoueurDroit;
    CommencerTournoi();
    a.AfficherScores();

    for (const PartieDuTournoi& p : PartiesDuTournoi()) {
        JoueurGauche = p.gauche;
        JoueurDroit = p.droit;
        NouveauClick(a);
        a.AfficherNomsJoueurs();
        a.DebutPartieTournoi(p.numero);
        jouerPartie(a);
        // The function passed in must leave its outcome in ResultatPartie, which is the only
        // result read here.
        MarquerResultat(p.gauche, p.droit, ResultatPartie);
        a.AfficherScores();
        a.FinPartieTournoi(p.numero);
    }
    CalculerSdos();

    JoueurGauche = gaucheAvant;
    JoueurDroit = droitAvant;
    a.AfficherNomsJoueurs();

    return EcrireFichierTexte(fichier, TexteResultatsTournoi()) ? IssueTournoi::Ecrit
                                                                : IssueTournoi::FichierImpossible;
}

void ActiverTournoi1Click(Affichage& a, void (*jouerPartie)(Affichage&)) {
    if (JouerTournoi(a, "ResultaTournoi", jouerPartie) == IssueTournoi::FichierImpossible)
        a.AfficherMessage("Impossible d'ecrire ResultaTournoi!");
}

// Lists 7 x 6 = 42 ordered pairs. The number is the list's size before the insertion plus one, so
// 1 against 2 is game 1 and 2 against 1 is game 7.
std::vector<PartieDuTournoi> PartiesDuTournoi() {
    std::vector<PartieDuTournoi> parties;
    for (int32_t l = 1; l <= 7; ++l)
        for (int32_t r = 1; r <= 7; ++r)
            if (l != r) parties.push_back({static_cast<int32_t>(parties.size()) + 1, l, r, {}});
    return parties;
}

void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         Moteur moteur) {
    // A new game: the ball on the centre, both clocks at zero, the left side to move.
    JouerPartiesTournoi(fils, fin, [moteur](int32_t gauche, int32_t droit) {
        // Position and clocks are local to the call, so games running at the same time do not
        // share them.
        Damier position{};
        PlacerBalleInitiale(position);
        Pendule pendule{};
        InitialiserHorloges(pendule);
        pendule.trait = CoteGauche;
        return JouerPartie(position, pendule, gauche, droit, {}, moteur);
    });
}

// With more than one thread, jouerPartie is called concurrently and must allow it. `fin` runs on
// the calling thread in both cases, in the order of the list.
void JouerPartiesTournoi(int32_t fils, const std::function<void(const PartieDuTournoi&)>& fin,
                         const std::function<IssuePartie(int32_t, int32_t)>& jouerPartie) {
    std::vector<PartieDuTournoi> parties = PartiesDuTournoi();
    auto jouer = [&jouerPartie](PartieDuTournoi& p) { p.issue = jouerPartie(p.gauche, p.droit); };

    if (fils <= 1) {
        for (PartieDuTournoi& p : parties) {
            jouer(p);
            fin(p);
        }
        return;
    }
    std::mutex verrou;
    std::condition_variable finie;
    std::vector<char> jouee(parties.size(), 0);
    std::atomic<std::size_t> prochaine{0};
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < fils; ++t)
        threads.emplace_back([&] {
            // The atomic increment gives each index to a single thread; a thread stops when it
            // draws an index past the end.
            for (std::size_t i; (i = prochaine++) < parties.size();) {
                jouer(parties[i]);
                {
                    // Setting the flag under the lock keeps the waiting thread from missing the
                    // notification, and makes the game's result visible to it.
                    const std::lock_guard<std::mutex> garde(verrou);
                    jouee[i] = 1;
                }
                finie.notify_all();
            }
        });
    // Games may finish in another order: if game 2 ends before game 1, it is held back until game
    // 1 has been reported.
    for (std::size_t i = 0; i < parties.size(); ++i) {
        {
            std::unique_lock<std::mutex> garde(verrou);
            finie.wait(garde, [&] { return jouee[i] != 0; });
        }
        // Called with the lock released, so a slow callback does not hold up threads that are
        // recording their games.
        fin(parties[i]);
    }
    // The threads use this function's local variables, and destroying a thread that is still
    // joinable would terminate the program.
    for (std::thread& t : threads)
        t.join();
}
