// search, successors and eval: one kind of player on one side, asked about a position.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Chercher.h"
#include "Commandes.h"
#include "Console.h"
#include "PositionTexte.h"

namespace {

// One structure for the three commands, each using its own part and holding its own object. search
// fills fichiers; successors and eval fill fichier.
struct Options {
    std::string joueur;
    std::string cote;
    std::string fichier;
    std::vector<std::string> fichiers; // search takes several
    int32_t profondeur = 0;
    int32_t fils = 1; // search: threads of the fast engine
    bool litteral = false;
    bool stats = false;
    BudgetMaitre maitre{}; // search: Maitre's
};

// The player, its side and the position file(s) that every command of the group takes.
void OptionsCommunes(CLI::App* c, Options& o, bool humainPermis, bool plusieurs = false,
                     bool maitrePermis = false) {
    // The player, the side and the file are all required, so a command body never runs with one of
    // them missing.
    OptionJoueur(c, "--player", o.joueur, "player name or kind number", humainPermis, maitrePermis)
        ->required();
    OptionCote(c, o.cote, "side the player is on: left or right");
    // plusieurs decides which field is filled. The other stays empty, so the command body must
    // read the one that matches the flag passed here.
    if (plusieurs)
        OptionFichiers(c, o.fichiers);
    else
        OptionFichier(c, o.fichier);
}

// One block per file, in order, an empty line between blocks. A file that does not read
// stops the command (exit 1) after the blocks before it.
int CommandeSearch(const Options& o) {
    // Both conversions rely on the checks made while parsing, which refuse any text that would
    // give no side or no player.
    const int32_t cote = CoteDepuisNom(o.cote);
    const int32_t type = TypeDepuisNom(o.joueur);
    // One engine for all the files, as the one-off search keeps the thread's.
    const Moteur moteur = o.litteral ? Moteur::Litteral : Moteur::Rapide;
    // Stays null with one thread, and that is how the loop below chooses between this engine and
    // the free function Chercher.
    std::unique_ptr<Chercheur> chercheur;
    if (o.fils > 1) chercheur = std::make_unique<Chercheur>(moteur, o.fils);
    for (std::size_t i = 0; i < o.fichiers.size(); ++i) {
        Damier d{};
        if (!LitPosition(o.fichiers[i], d)) return EXIT_ERREUR;
        // Started after the file is read, so the time reported by --stats leaves the reading out.
        const auto debut = std::chrono::steady_clock::now();
        Requete requete{d, cote, type};
        // The budget goes along with every request, whatever the player's kind.
        requete.maitre = o.maitre;
        const Reponse r = chercheur ? chercheur->Chercher(requete) : Chercher(requete, moteur);
        const double secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        // The separator goes before each block but the first: two files give block, empty line,
        // block, with nothing left over at the end.
        std::printf("%svalue %d\nball %d\n%s", i > 0 ? "\n" : "", r.valeur, CaseBalle(r.choisi),
                    EcritDamierTexte(r.choisi).c_str());
        if (o.stats) {
            // Puts each block out before its statistics, so the two stay in order when both
            // streams are shown together.
            std::fflush(stdout);
            std::fprintf(stderr, "stats nodes %llu seconds %.6f\n",
                         static_cast<unsigned long long>(r.noeuds), secondes);
        }
    }
    return 0;
}

// Prints the count, then one line per successor in the order of the list. A position without
// successors gives "count 0" and nothing more.
int CommandeSuccessors(const Options& o) {
    Damier d{};
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    const std::vector<Damier> liste =
        SuccesseursLitteraux(d, TypeDepuisNom(o.joueur), CoteDepuisNom(o.cote), o.profondeur);
    // The whole text is built in memory and written with one call, after the list is complete.
    std::string sortie = "count " + std::to_string(liste.size()) + "\n";
    for (const Damier& s : liste) {
        sortie += std::to_string(CaseBalle(s));
        sortie += ' ';
        // One digit per square, from square 0 to CASES_MAX - 1, with no space between them. Adding
        // the state to '0' gives a digit only while states stay within 0 to 9.
        for (int32_t k = 0; k < CASES_MAX; ++k)
            sortie += static_cast<char>('0' + EtatCase(s, k));
        sortie += '\n';
    }
    std::fputs(sortie.c_str(), stdout);
    return 0;
}

// Evaluates the position as it stands, without a search, using the literal evaluation for the
// given player and side.
int CommandeEval(const Options& o) {
    Damier d{};
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    std::printf("value %d\n",
                EvaluationLitterale(d, TypeDepuisNom(o.joueur), CoteDepuisNom(o.cote)));
    return 0;
}

} // namespace

void AjouterCommandesPosition(CLI::App& app, int& statut) {
    // The callback's copy of the pointer keeps the options alive until CLI11 has parsed into them
    // and run the command.
    const auto search = std::make_shared<Options>();
    CLI::App* cSearch = app.add_subcommand(
        "search", "search FILE as PLAYER on SIDE; print the value, the ball and the chosen move");
    // In order: Humain refused, several files, Maitre allowed.
    OptionsCommunes(cSearch, *search, false, true, true);
    cSearch->add_flag("--literal", search->litteral,
                      "search with the literal engine (the reference) instead of the fast one");
    cSearch->add_flag("--stats", search->stats,
                      "print 'stats nodes N seconds S' on standard error after each search");
    OptionNombre(cSearch, "--threads", search->fils,
                 "threads of the fast engine's search: 1 (default) or 2, which gives the "
                 "same answers, its node counts varying from run to run",
                 1, 2);
    OptionsMaitre(cSearch, search->maitre);
    cSearch->callback([search, &statut] { statut = CommandeSearch(*search); });

    const auto successors = std::make_shared<Options>();
    CLI::App* cSucc = app.add_subcommand(
        "successors", "list the successors of FILE under PLAYER's rules, in generation order");
    // Humain is accepted here, since listing successors needs a kind's rules and no choice of a
    // move. Maitre is left out by the default argument.
    OptionsCommunes(cSucc, *successors, true);
    // The upper bound keeps the depth strictly below PROFONDEUR_LIMITE.
    OptionNombre(cSucc, "--depth", successors->profondeur, "depth of the node (default 0)", 0,
                 PROFONDEUR_LIMITE - 1);
    cSucc->callback([successors, &statut] { statut = CommandeSuccessors(*successors); });

    const auto eval = std::make_shared<Options>();
    CLI::App* cEval = app.add_subcommand("eval", "evaluate FILE for PLAYER on SIDE");
    // Takes one file, and neither Humain nor Maitre as the player.
    OptionsCommunes(cEval, *eval, false);
    cEval->callback([eval, &statut] { statut = CommandeEval(*eval); });
}
