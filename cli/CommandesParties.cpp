// game and tournament: whole games between computer players, one line per move or per game.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

#include "Chercher.h"
#include "Commandes.h"
#include "Console.h"
#include "Partie.h"
#include "PartieMachines.h"
#include "PositionTexte.h"
#include "Tournoi.h"

namespace {

// The console draws nothing: it prints the moves of a game.
class AffichageConsole : public Affichage {
  public:
    // A move that places no man ends with "-", so each line has five fields after the word "move"
    // and can be split by position.
    void ApresCoupMachine(const CoupMachine& c) override {
        if (c.casePosee == AUCUNE_CASE)
            std::printf("move %d %d %d %d -\n", c.numero, c.cote, c.valeur, c.caseBalle);
        else
            std::printf("move %d %d %d %d %d\n", c.numero, c.cote, c.valeur, c.caseBalle,
                        c.casePosee);
        // Through a pipe standard output is buffered in blocks; flushing lets a reader follow the
        // game move by move.
        std::fflush(stdout);
    }
};

struct OptionsPartie {
    std::string gauche;
    std::string droit;
    std::string position;
    BudgetMaitre maitre{};
    int32_t fils = 1;
};

int CommandeGame(const OptionsPartie& o, bool depuisFichier) {
    Damier d{};
    if (!depuisFichier) {
        PlacerBalleInitiale(d);
    } else if (!LitPosition(o.position, d)) { // an empty name is no file either
        return EXIT_ERREUR;
    }
    Partie partie;
    partie.position = d;
    // TypeDepuisNom needs no check here: OptionJoueur has already refused unknown names and Humain
    // during parsing.
    partie.joueurGauche = TypeDepuisNom(o.gauche);
    partie.joueurDroit = TypeDepuisNom(o.droit);
    partie.budgetMaitre = o.maitre;
    InitialiserHorloges(partie.pendule);
    // The console, the engine and the game are locals that the running game uses, so they are
    // declared ahead of Derouler and live until it returns.
    AffichageConsole console;
    // One engine serves both players for the whole game; o.fils sets the threads of a search, not
    // a number of games.
    Chercheur moteur(Moteur::Rapide, o.fils);
    Derouler(LancerPartieClick(partie, console), moteur);
    std::printf("result %d %s\n", partie.issue.resultat, NomRaison(partie.issue.raison));
    return 0;
}

// Tries the results file first, plays the games while adding each result to the table, then
// completes the table and writes it. The game lines reach standard output along the way, so they
// remain even if the final write fails.
int CommandeTournament(const std::string& sortie, int32_t fils, bool litteral) {
    // Say at once, not after 42 games, when the results file cannot be written: a file of its
    // size is written beside it and removed (the old results stay as they are).
    auto refus = [&sortie](int erreur) {
        // Takes the error number as an argument, because errno is read at the point of failure,
        // before the calls made here can change it.
        std::fprintf(stderr, "brandovel-cli: cannot write the results file '%s': %s\n",
                     sortie.c_str(), std::strerror(erreur));
        return EXIT_ERREUR;
    };
    // An empty name is refused without touching the disk, with the error of a file that does not
    // exist.
    if (sortie.empty()) return refus(ENOENT);
    ResultatsTournoi resultats{};
    // The text of the still empty table gives the size to try.
    if (!EssaiEcriture(sortie.c_str(), TexteResultatsTournoi(resultats).size()))
        return refus(errno);
    const bool progression = isatty(STDERR_FILENO) != 0;
    const auto debut = std::chrono::steady_clock::now();
    // The callback receives each finished game. It captures by reference the table, the start time
    // and the progress flag, all of which outlive this call.
    JouerPartiesTournoi(
        fils,
        [&](const PartieDuTournoi& p) {
            MarquerResultat(resultats, p.gauche, p.droit, p.issue.resultat);
            // The progress line has no line break of its own, so it is erased before the game's
            // line is printed and drawn again after it. Without this the two would run together on
            // a terminal.
            if (progression) std::fputs("\r\033[K", stderr);
            std::printf("game %d %s %s result %d %s moves %d\n", p.numero, NomsJoueurs[p.gauche],
                        NomsJoueurs[p.droit], p.issue.resultat, NomRaison(p.issue.raison),
                        p.issue.coups);
            std::fflush(stdout);
            if (progression) {
                const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::steady_clock::now() - debut)
                                   .count();
                std::fprintf(stderr, "game %d/%d done  %02lld:%02lld:%02lld", p.numero,
                             PARTIES_TOURNOI, static_cast<long long>(s / 3600),
                             static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
                std::fflush(stderr);
            }
        },
        litteral ? Moteur::Litteral : Moteur::Rapide);
    if (progression) std::fputs("\r\033[K", stderr);
    // Comes after the last game, because it works on the table that MarquerResultat has been
    // filling.
    CalculerSdos(resultats);
    if (!EcrireFichierTexte(sortie.c_str(), TexteResultatsTournoi(resultats))) return refus(errno);
    return 0;
}

// The default file name is also quoted in the help text of --output, and the default of fils in
// that of --concurrency.
struct OptionsTournoi {
    std::string sortie = "ResultaTournoi";
    int32_t fils = 1;
    bool litteral = false;
};

} // namespace

// Each command has its own options object, shared with its callback because CLI11 fills it after
// this function has returned.
void AjouterCommandesParties(CLI::App& app, int& statut) {
    const auto partie = std::make_shared<OptionsPartie>();
    CLI::App* cGame = app.add_subcommand(
        "game", "play a game between two computer players, one line per move, then the result");
    // The two flags refuse Humain and allow Maitre: nobody is there to enter a human's moves.
    OptionJoueur(cGame, "--left", partie->gauche, "left player", false, true)->required();
    OptionJoueur(cGame, "--right", partie->droit, "right player", false, true)->required();
    OptionsMaitre(cGame, partie->maitre);
    OptionNombre(cGame, "--threads", partie->fils,
                 "threads of each search: 1 (default) or 2 (the seven's answers stay the same)", 1,
                 2);
    CLI::Option* oPosition = cGame->add_option(
        "--position", partie->position, "start from this position file (- for standard input)");
    // The option's count is what separates an empty name from no option at all. With --position ""
    // the count is 1 and the empty name goes to LitPosition; without the option the game starts
    // from the initial ball.
    cGame->callback(
        [partie, oPosition, &statut] { statut = CommandeGame(*partie, oPosition->count() > 0); });

    const auto tournoi = std::make_shared<OptionsTournoi>();
    CLI::App* cTournoi = app.add_subcommand(
        "tournament",
        "play the 42 games of the tournament; one line per game; write the results file");
    cTournoi->add_option("--output", tournoi->sortie, "results file (default ResultaTournoi)");
    OptionNombre(cTournoi, "--concurrency", tournoi->fils,
                 "games played at the same time, each on a thread of its own (default 1)", 1, 64);
    cTournoi->add_flag("--literal", tournoi->litteral,
                       "play with the literal engine (the reference) instead of the fast one");
    cTournoi->callback([tournoi, &statut] {
        statut = CommandeTournament(tournoi->sortie, tournoi->fils, tournoi->litteral);
    });
}
