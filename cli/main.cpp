// brandovel-cli: the console companion. Same game code as the window, for engine work,
// scripts and tests. Output formats are parsed by other programs: keep them exact.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "Analyse.h"
#include "Balayage.h"
#include "Chercher.h"
#include "Partie.h"
#include "PartieMachines.h"
#include "PositionTexte.h"
#include "Solveur.h"
#include "SuiteBench.h"
#include "Tournoi.h"
#include "Version.h"

namespace {

constexpr int EXIT_ERREUR = 1;
constexpr int EXIT_USAGE = 2;

std::string Minuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A player name (any case) or kind number; -1 when unknown.
int32_t TypeDepuisNom(const std::string& texte) {
    const std::string t = Minuscules(texte);
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        if (t == Minuscules(NomsJoueurs[k]) || t == std::to_string(k)) return k;
    return -1;
}

int32_t CoteDepuisNom(const std::string& texte) {
    const std::string t = Minuscules(texte);
    if (t == "left" || t == "gauche" || t == "1") return CoteGauche;
    if (t == "right" || t == "droit" || t == "2") return CoteDroit;
    return -1;
}

CLI::Validator ValidateurJoueur(bool humainPermis) {
    return CLI::Validator(
        [humainPermis](std::string& s) -> std::string {
            const int32_t k = TypeDepuisNom(s);
            if (k < 0 || (k == Humain && !humainPermis))
                return "unknown player '" + s + "' (Simplet Tulvane Dorvel Gusmir Welkamp " +
                       "Hurnavi Introspect" + (humainPermis ? " Humain" : "") + ", or 1..7)";
            return {};
        },
        "PLAYER");
}

const CLI::Validator ValidateurCote(
    [](std::string& s) -> std::string {
        return CoteDepuisNom(s) < 0 ? "unknown side '" + s + "' (left or right)" : std::string{};
    },
    "SIDE");

// Reads FILE ("-" for standard input); prints the reason and returns false when it fails.
bool LitPosition(const std::string& fichier, Damier& d) {
    std::string erreur;
    bool ok;
    if (fichier == "-") {
        ok = LitDamierFlux(stdin, d, erreur);
    } else {
        ok = LitFichierPosition(fichier.c_str(), d, erreur) == ResultatLecture::Lu;
    }
    if (!ok) std::fprintf(stderr, "brandovel-cli: %s: %s\n", fichier.c_str(), erreur.c_str());
    return ok;
}

struct Options {
    std::string joueur;
    std::string cote;
    std::string fichier;
    std::vector<std::string> fichiers; // search takes several
    int32_t profondeur = 0;
    int32_t fils = 1; // search: threads of the fast engine
    bool litteral = false;
    bool stats = false;
};

void OptionsCommunes(CLI::App* c, Options& o, bool humainPermis, bool plusieurs = false) {
    c->add_option("--player", o.joueur, "player name or kind number")
        ->required()
        ->check(ValidateurJoueur(humainPermis));
    c->add_option("--side", o.cote, "side the player is on: left or right")
        ->required()
        ->check(ValidateurCote);
    if (plusieurs)
        c->add_option("FILE", o.fichiers, "position files, - for standard input")->required();
    else
        c->add_option("FILE", o.fichier, "position file, - for standard input")->required();
}

// One block per file, in order, an empty line between blocks. A file that does not read
// stops the command (exit 1) after the blocks before it.
int CommandeSearch(const Options& o) {
    const int32_t cote = CoteDepuisNom(o.cote);
    const int32_t type = TypeDepuisNom(o.joueur);
    // One engine for all the files, as the one-off search keeps the thread's.
    const Moteur moteur = o.litteral ? Moteur::Litteral : Moteur::Rapide;
    std::unique_ptr<Chercheur> chercheur;
    if (o.fils > 1) chercheur = std::make_unique<Chercheur>(moteur, o.fils);
    for (std::size_t i = 0; i < o.fichiers.size(); ++i) {
        Damier d{};
        if (!LitPosition(o.fichiers[i], d)) return EXIT_ERREUR;
        const auto debut = std::chrono::steady_clock::now();
        const Reponse r =
            chercheur ? chercheur->Chercher({d, cote, type}) : Chercher({d, cote, type}, moteur);
        const double secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        std::printf("%svalue %d\nball %d\n%s", i > 0 ? "\n" : "", r.valeur, CaseBalle(r.choisi),
                    EcritDamierTexte(r.choisi).c_str());
        if (o.stats) {
            std::fflush(stdout);
            std::fprintf(stderr, "stats nodes %llu seconds %.6f\n",
                         static_cast<unsigned long long>(r.noeuds), secondes);
        }
    }
    return 0;
}

int CommandeSuccessors(const Options& o) {
    Damier d{};
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    const std::vector<Damier> liste =
        SuccesseursLitteraux(d, TypeDepuisNom(o.joueur), CoteDepuisNom(o.cote), o.profondeur);
    std::string sortie = "count " + std::to_string(liste.size()) + "\n";
    for (const Damier& s : liste) {
        sortie += std::to_string(CaseBalle(s));
        sortie += ' ';
        for (int32_t k = 0; k < CASES_MAX; ++k)
            sortie += static_cast<char>('0' + EtatCase(s, k));
        sortie += '\n';
    }
    std::fputs(sortie.c_str(), stdout);
    return 0;
}

int CommandeEval(const Options& o) {
    Damier d{};
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    std::printf("value %d\n",
                EvaluationLitterale(d, TypeDepuisNom(o.joueur), CoteDepuisNom(o.cote)));
    return 0;
}

struct OptionsAnalyse {
    std::string joueur; // empty: the strongest kind
    std::string cote;
    std::string fichier;
    int32_t profondeur = 0;
    double secondes = 0;
    bool json = false;
};

std::string ValeurTexte(const analyse::Iteration& it) {
    if (it.decideeEn == 0) return std::to_string(it.valeur);
    return (it.valeur > 0 ? "win-in " : "loss-in ") + std::to_string(it.decideeEn);
}

std::string LigneTexte(const analyse::Iteration& it) {
    std::string texte = "depth " + std::to_string(it.profondeur) + " value " + ValeurTexte(it) +
                        " nodes " + std::to_string(it.noeuds);
    char secondes[32];
    std::snprintf(secondes, sizeof secondes, " seconds %.3f line", it.secondes);
    texte += secondes;
    for (const CoupNote& coup : it.ligne)
        texte += ' ' + TexteCoup(coup);
    return texte + '\n';
}

// The moves' texts hold only letters, digits, spaces and dashes: nothing to escape.
std::string LigneJson(const analyse::Iteration& it) {
    std::string texte =
        "{\"depth\":" + std::to_string(it.profondeur) + ",\"value\":" + std::to_string(it.valeur);
    if (it.decideeEn != 0)
        texte += std::string(it.valeur > 0 ? ",\"win_in\":" : ",\"loss_in\":") +
                 std::to_string(it.decideeEn);
    char secondes[48];
    std::snprintf(secondes, sizeof secondes, ",\"seconds\":%.3f", it.secondes);
    texte += ",\"nodes\":" + std::to_string(it.noeuds) + secondes + ",\"line\":[";
    for (std::size_t i = 0; i < it.ligne.size(); ++i)
        texte += (i > 0 ? ",\"" : "\"") + TexteCoup(it.ligne[i]) + '"';
    return texte + "]}\n";
}

// One line per completed depth, then the best move of the last one. With a time limit the depth
// the deadline interrupts is never printed.
int CommandeAnalyse(const OptionsAnalyse& o) {
    const int32_t cote = CoteDepuisNom(o.cote);
    const int32_t type = o.joueur.empty() ? JoueurLePlusFort : TypeDepuisNom(o.joueur);
    Damier d{};
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    if (!SaitChercherRapide({d, cote, type})) {
        std::fprintf(stderr,
                     "brandovel-cli: %s: a stray ball or a cell in no known state: "
                     "only search takes such a position\n",
                     o.fichier.c_str());
        return EXIT_ERREUR;
    }
    const bool chrono = o.secondes > 0;
    analyse::Limites limites;
    if (chrono) {
        limites.duree = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(o.secondes));
        limites.arreterSiDecidee = true;
    } else {
        limites.profondeur = o.profondeur;
    }
    std::string meilleur; // none until a depth completes
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    analyseur->Analyser(d, cote, type, limites, [&](const analyse::Iteration& it) {
        std::fputs((o.json ? LigneJson(it) : LigneTexte(it)).c_str(), stdout);
        std::fflush(stdout);
        meilleur = it.ligne.empty() ? "" : TexteCoup(it.ligne[0]);
    });
    if (o.json)
        std::printf("{\"best\":%s}\n", meilleur.empty() ? "null" : ("\"" + meilleur + '"').c_str());
    else
        std::printf("best %s\n", meilleur.empty() ? "none" : meilleur.c_str());
    return 0;
}

const char* NomRaison(RaisonFin r) {
    switch (r) {
    case RaisonFin::BalleArrivee:
        return "ball";
    case RaisonFin::Temps:
        return "time";
    default:
        return "moves";
    }
}

// The console draws nothing: it prints the moves of a game.
class AffichageConsole : public Affichage {
  public:
    void ApresCoupMachine(const CoupMachine& c) override {
        if (c.casePosee == AUCUNE_CASE)
            std::printf("move %d %d %d %d -\n", c.numero, c.cote, c.valeur, c.caseBalle);
        else
            std::printf("move %d %d %d %d %d\n", c.numero, c.cote, c.valeur, c.caseBalle,
                        c.casePosee);
        std::fflush(stdout);
    }
};

struct OptionsPartie {
    std::string gauche;
    std::string droit;
    std::string position;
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
    partie.joueurGauche = TypeDepuisNom(o.gauche);
    partie.joueurDroit = TypeDepuisNom(o.droit);
    InitialiserHorloges(partie.pendule);
    AffichageConsole console;
    Chercheur moteur;
    Derouler(LancerPartieClick(partie, console), moteur);
    std::printf("result %d %s\n", partie.issue.resultat, NomRaison(partie.issue.raison));
    return 0;
}

int CommandeTournament(const std::string& sortie, int32_t fils, bool litteral) {
    // Say at once, not after 42 games, when the results file cannot be written: a file of its
    // size is written beside it and removed (the old results stay as they are).
    auto refus = [&sortie](int erreur) {
        std::fprintf(stderr, "brandovel-cli: cannot write the results file '%s': %s\n",
                     sortie.c_str(), std::strerror(erreur));
        return EXIT_ERREUR;
    };
    if (sortie.empty()) return refus(ENOENT);
    ResultatsTournoi resultats{};
    if (!EssaiEcriture(sortie.c_str(), TexteResultatsTournoi(resultats).size()))
        return refus(errno);
    const bool progression = isatty(STDERR_FILENO) != 0;
    const auto debut = std::chrono::steady_clock::now();
    JouerPartiesTournoi(
        fils,
        [&](const PartieDuTournoi& p) {
            MarquerResultat(resultats, p.gauche, p.droit, p.issue.resultat);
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
    CalculerSdos(resultats);
    if (!EcrireFichierTexte(sortie.c_str(), TexteResultatsTournoi(resultats))) return refus(errno);
    return 0;
}

struct OptionsSolve {
    std::string cote;
    std::string fichier;
    int64_t noeuds = 10'000'000;
    int32_t plies = 9;
    bool stats = false;
};

// A forced win or loss for the side to move, proven over every move, or "unknown".
int CommandeSolve(const OptionsSolve& o) {
    Damier d{};
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    ReglagesSolveur reglages;
    reglages.noeudsMax = static_cast<uint64_t>(o.noeuds);
    reglages.pliesMax = o.plies;
    Solveur solveur(reglages);
    const auto debut = std::chrono::steady_clock::now();
    // On a terminal only, once a second after the first two: the output stays the verdict.
    bool affiche = false;
    if (isatty(STDERR_FILENO) != 0) {
        auto dernier = debut;
        solveur.SurAvancement([&](const Avancement& a) {
            const auto maintenant = std::chrono::steady_clock::now();
            if (maintenant - debut < std::chrono::seconds(2) ||
                maintenant - dernier < std::chrono::seconds(1))
                return;
            dernier = maintenant;
            affiche = true;
            const auto s =
                std::chrono::duration_cast<std::chrono::seconds>(maintenant - debut).count();
            std::fprintf(stderr, "\r\033[Ksolve plies %d nodes %llu  %02lld:%02lld:%02lld", a.plies,
                         static_cast<unsigned long long>(a.noeuds),
                         static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                         static_cast<long long>(s % 60));
            std::fflush(stderr);
        });
    }
    const ResultatPreuve r = solveur.Resoudre(d, CoteDepuisNom(o.cote));
    if (affiche) std::fputs("\r\033[K", stderr);
    if (r.verdict == Verdict::Inconnu) {
        std::printf("unknown after %llu nodes\n", static_cast<unsigned long long>(r.noeuds));
    } else {
        std::string ligne = "line";
        for (const CoupNote& c : r.ligne)
            ligne += " " + TexteCoup(c);
        std::printf("%s in %d\n%s\nproof %llu\n", r.verdict == Verdict::Gain ? "win" : "loss",
                    r.plies, ligne.c_str(), static_cast<unsigned long long>(r.noeuds));
    }
    if (o.stats) {
        std::fflush(stdout);
        const double secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        std::fprintf(stderr, "stats nodes %llu seconds %.6f table-bytes %zu unlisted %llu\n",
                     static_cast<unsigned long long>(r.noeuds), secondes, solveur.OctetsTable(),
                     static_cast<unsigned long long>(r.incomplets));
    }
    return 0;
}

// Standard output lost (full disk, closed, a broken pipe) is a failure, as for the core
// utilities: every command's output is checked once, when it is flushed and closed.
int FermerSortie(int code) {
    errno = 0;
    std::cout.flush();
    bool perdu = !std::cout.good() || std::ferror(stdout) != 0;
    if (std::fflush(stdout) != 0) perdu = true;
    int erreur = errno;
    if (std::fclose(stdout) != 0) {
        perdu = true;
        if (erreur == 0) erreur = errno;
    }
    if (!perdu) return code;
    std::fprintf(stderr, "brandovel-cli: write error on standard output: %s\n",
                 erreur != 0 ? std::strerror(erreur) : "output lost");
    return code == 0 ? EXIT_ERREUR : code;
}

// With standard output closed, the next file opened would take its descriptor and receive the
// output meant for it: keep the descriptor taken by a read-only /dev/null, so every write to
// standard output fails and is reported.
void GarderSortieFermee() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        const int fd = ::open("/dev/null", O_RDONLY);
        if (fd >= 0 && fd != STDOUT_FILENO) ::close(fd);
    }
}

int Principal(int argc, char** argv) {
    InitialiseGeometrie(19);

    CLI::App app{"Brandovel console companion: searches, successors, evaluations and benchmarks "
                 "with the game's own engine."};
    app.name("brandovel-cli");
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", std::string("brandovel-cli ") + BRANDOVEL_VERSION,
                         "print the version and exit");

    Options search, successors, eval;
    CLI::App* cSearch = app.add_subcommand(
        "search", "search FILE as PLAYER on SIDE; print the value, the ball and the chosen move");
    OptionsCommunes(cSearch, search, false, true);
    cSearch->add_flag("--literal", search.litteral,
                      "search with the literal engine (the reference) instead of the fast one");
    cSearch->add_flag("--stats", search.stats,
                      "print 'stats nodes N seconds S' on standard error after each search");
    cSearch
        ->add_option("--threads", search.fils,
                     "threads of the fast engine's search: 1 (default) or 2, which gives the "
                     "same answers, its node counts varying from run to run")
        ->check(CLI::Range(1, 2));

    CLI::App* cSucc = app.add_subcommand(
        "successors", "list the successors of FILE under PLAYER's rules, in generation order");
    OptionsCommunes(cSucc, successors, true);
    cSucc->add_option("--depth", successors.profondeur, "depth of the node (default 0)")
        ->check(CLI::Range(0, PROFONDEUR_LIMITE - 1));

    CLI::App* cEval = app.add_subcommand("eval", "evaluate FILE for PLAYER on SIDE");
    OptionsCommunes(cEval, eval, false);

    OptionsAnalyse analyse;
    CLI::App* cAnalyse = app.add_subcommand(
        "analyse", "deepen the search of FILE as PLAYER on SIDE depth by depth; print each "
                   "completed depth's value and line, then the best move");
    cAnalyse
        ->add_option("--player", analyse.joueur,
                     std::string("player name or kind number (default ") +
                         NomsJoueurs[JoueurLePlusFort] + ", the tournament's best)")
        ->check(ValidateurJoueur(false));
    cAnalyse->add_option("--side", analyse.cote, "side the player is on: left or right")
        ->required()
        ->check(ValidateurCote);
    CLI::Option* oProfondeur =
        cAnalyse->add_option("--depth", analyse.profondeur, "deepen up to this depth")
            ->check(CLI::Range(1, analyse::PROFONDEUR_ANALYSE_MAX));
    CLI::Option* oTemps =
        cAnalyse
            ->add_option("--time", analyse.secondes,
                         "deepen for this many seconds; keep the last completed depth")
            ->check(CLI::PositiveNumber);
    oProfondeur->excludes(oTemps);
    oTemps->excludes(oProfondeur);
    cAnalyse->add_flag("--json", analyse.json, "print each line as one JSON object");
    cAnalyse->add_option("FILE", analyse.fichier, "position file, - for standard input")
        ->required();

    CLI::App* cBench = app.add_subcommand(
        "bench", "search the fixed suite with every player for both sides; print speed and a "
                 "signature of the moves chosen and the nodes searched");
    int32_t balayage = 0;
    uint32_t premiere = 1;
    uint32_t plateau = 0;
    cBench
        ->add_option("--sweep", balayage,
                     "instead of the suite, search N seeded random boards with every player "
                     "for both sides (fast engine) and print the slowest searches and their seeds")
        ->check(CLI::Range(1, 1000000));
    cBench->add_option("--seed", premiere, "first seed of the sweep (default 1)");
    cBench->add_option("--sweep-board", plateau,
                       "write the sweep's board of seed SEED as a position file and exit");

    OptionsPartie partie;
    CLI::App* cGame = app.add_subcommand(
        "game", "play a game between two computer players, one line per move, then the result");
    cGame->add_option("--left", partie.gauche, "left player")
        ->required()
        ->check(ValidateurJoueur(false));
    cGame->add_option("--right", partie.droit, "right player")
        ->required()
        ->check(ValidateurJoueur(false));
    cGame->add_option("--position", partie.position,
                      "start from this position file (- for standard input)");

    std::string resultats = "ResultaTournoi";
    CLI::App* cTournoi = app.add_subcommand(
        "tournament",
        "play the 42 games of the tournament; one line per game; write the results file");
    cTournoi->add_option("--output", resultats, "results file (default ResultaTournoi)");
    int32_t fils = 1;
    cTournoi
        ->add_option("--concurrency", fils,
                     "games played at the same time, each on a thread of its own (default 1)")
        ->check(CLI::Range(1, 64));
    bool tournoiLitteral = false;
    cTournoi->add_flag("--literal", tournoiLitteral,
                       "play with the literal engine (the reference) instead of the fast one");

    OptionsSolve solve;
    CLI::App* cSolve = app.add_subcommand(
        "solve", "prove a forced win or loss for SIDE to move in FILE, over every move");
    cSolve->add_option("--side", solve.cote, "side to move: left or right")
        ->required()
        ->check(ValidateurCote);
    cSolve
        ->add_option("--max-nodes", solve.noeuds,
                     "nodes searched before giving up (default 10000000)")
        ->check(CLI::Range(int64_t{1}, INT64_MAX));
    cSolve
        ->add_option("--max-plies", solve.plies,
                     "longest win or loss looked for, in plies (default 9, at most 30)")
        ->check(CLI::Range(1, PLIES_LIMITE));
    cSolve->add_flag("--stats", solve.stats,
                     "print 'stats nodes N seconds S table-bytes B unlisted U' on standard error");
    cSolve->add_option("FILE", solve.fichier, "position file, - for standard input")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : EXIT_USAGE;
    }

    if (*cAnalyse && oProfondeur->count() + oTemps->count() == 0) {
        std::fprintf(stderr, "brandovel-cli analyse: give --depth D or --time SECONDS\n");
        return EXIT_USAGE;
    }
    if (*cSearch) return CommandeSearch(search);
    if (*cAnalyse) return CommandeAnalyse(analyse);
    if (*cSucc) return CommandeSuccessors(successors);
    if (*cEval) return CommandeEval(eval);
    if (*cBench) {
        if (cBench->count("--sweep-board") > 0) {
            const std::string texte = EcritDamierTexte(PlateauDuBalayage(plateau).position);
            return std::fputs(texte.c_str(), stdout) >= 0 ? 0 : EXIT_ERREUR;
        }
        if (balayage > 0) return LanceBalayage(stdout, premiere, balayage) ? 0 : EXIT_ERREUR;
        return LanceBench(stdout) ? 0 : EXIT_ERREUR;
    }
    if (*cGame) return CommandeGame(partie, cGame->count("--position") > 0);
    if (*cTournoi) return CommandeTournament(resultats, fils, tournoiLitteral);
    if (*cSolve) return CommandeSolve(solve);
    return EXIT_USAGE;
}

} // namespace

int main(int argc, char** argv) {
    GarderSortieFermee();
    return FermerSortie(Principal(argc, argv));
}
