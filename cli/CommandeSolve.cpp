// solve: a forced win or loss for the side to move, proven over every move.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "Commandes.h"
#include "Console.h"
#include "Solveur.h"

namespace {

// The help texts of --max-nodes and --max-plies are built from these values, so they follow a
// change here. The default of chaines is written out by hand in its help text and must be changed
// there too.
struct OptionsSolve {
    std::string cote;
    std::string fichier;
    std::string chaines = "human";
    // Signed here but unsigned in the solver. The option's range starts at 1, so the cast in
    // CommandeSolve never meets a negative number.
    int64_t noeuds = 10'000'000;
    int32_t plies = 9;
    double secondes = 0; // 0: no time budget
    bool stats = false;
    bool progression = false;
};

// The shell convention for a program ended by a signal, 128 plus its number: SIGINT is 2, which
// gives 130.
constexpr int EXIT_INTERROMPU = 128 + SIGINT;

// Set by Ctrl-C, read by the search's progress callback: a signal handler can only reach a
// flag of its own.
volatile std::sig_atomic_t interruption = 0;

void SurInterruption(int) {
    interruption = 1;
}

// The default branch covers every reason but the three named above it, so a new value of Arret
// would read "plies" until it gets a case of its own.
const char* NomArret(Arret a) {
    switch (a) {
    case Arret::Noeuds:
        return "nodes";
    case Arret::Temps:
        return "time";
    case Arret::Interrompu:
        return "interrupted";
    default:
        return "plies";
    }
}

// A forced win or loss for the side to move, proven over every move, or "unknown".
int CommandeSolve(const OptionsSolve& o) {
    Damier d{};
    // LitPosition has already printed the reason, so only the exit status is left to give.
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    ReglagesSolveur reglages;
    reglages.noeudsMax = static_cast<uint64_t>(o.noeuds);
    reglages.pliesMax = o.plies;
    // Anything but "computer" selects the human rule. That is enough because OptionChaines lets
    // only the two words through.
    reglages.chaines = o.chaines == "computer" ? RegleChaines::Ordinateur : RegleChaines::Humain;
    Solveur solveur(reglages);
    using Horloge = std::chrono::steady_clock;
    // A steady clock, so that a change of the system time moves neither the deadline nor the
    // progress. It starts once the position is read and the solver built, so neither counts in the
    // time.
    const auto debut = Horloge::now();
    // Without --time the deadline equals the start and has already passed, which is why the
    // callback also tests o.secondes > 0.
    const auto echeance = debut + std::chrono::duration_cast<Horloge::duration>(
                                      std::chrono::duration<double>(o.secondes));
    // Progress: with --progress a line a second; otherwise on a terminal only, once a second
    // after the first two, rewritten in place: the output stays the verdict.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    bool affiche = false;
    auto dernier = debut;
    // The search calls this while it runs. The reasons to stop are tested on every call, ahead of
    // the one-second limit on printing; behind it, a stop could wait up to a second longer. An
    // interruption is tested before the deadline, so it is the reason given when both hold.
    solveur.SurAvancement([&](const Avancement& a) {
        const auto maintenant = Horloge::now();
        if (interruption != 0)
            solveur.Arreter(Arret::Interrompu);
        else if (o.secondes > 0 && maintenant >= echeance)
            solveur.Arreter(Arret::Temps);
        // dernier moves only when a line is printed, so this spaces the lines by at least a
        // second.
        if (maintenant - dernier < std::chrono::seconds(1)) return;
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(maintenant - debut).count();
        if (o.progression) {
            dernier = maintenant;
            std::fprintf(stderr, "progress plies %d nodes %llu seconds %lld\n", a.plies,
                         static_cast<unsigned long long>(a.noeuds), static_cast<long long>(s));
        } else if (terminal && maintenant - debut >= std::chrono::seconds(2)) {
            dernier = maintenant;
            affiche = true;
            // Hours, minutes and seconds from s: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725
            // % 60 = 5, shown as 01:02:05.
            std::fprintf(stderr, "\r\033[Ksolve plies %d nodes %llu  %02lld:%02lld:%02lld", a.plies,
                         static_cast<unsigned long long>(a.noeuds),
                         static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                         static_cast<long long>(s % 60));
            std::fflush(stderr);
        }
    });
    // Ctrl-C ends the search with what it has shown; a second one ends the program.
    struct sigaction action {
    }, avant{};
    action.sa_handler = SurInterruption;
    // The first signal puts the default action back, which is what lets a second Ctrl-C end the
    // program at once.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // Cleared before the handler is installed. In the other order, a Ctrl-C arriving between the
    // two lines would be wiped out and lost.
    interruption = 0;
    sigaction(SIGINT, &action, &avant);
    const ResultatPreuve r = solveur.Resoudre(d, CoteDepuisNom(o.cote));
    // The handler serves only during Resoudre; from here on Ctrl-C acts as it did before.
    sigaction(SIGINT, &avant, nullptr);
    if (affiche) std::fputs("\r\033[K", stderr);
    // The rule is printed ahead of the verdict because the verdict was reached under that rule.
    std::printf("chains %s\n", o.chaines.c_str());
    if (r.verdict == Verdict::Inconnu) {
        std::printf("unknown after %llu nodes\nstopped %s searched %d\n",
                    static_cast<unsigned long long>(r.noeuds), NomArret(r.arret),
                    r.pliesSansPreuve);
    } else {
        // The word stands alone on its line when r.ligne is empty, so the number of output lines
        // does not change.
        std::string ligne = "line";
        for (const CoupNote& c : r.ligne)
            ligne += " " + TexteCoup(c);
        std::printf("%s in %d\n%s\nproof %llu\n", r.verdict == Verdict::Gain ? "win" : "loss",
                    r.plies, ligne.c_str(), static_cast<unsigned long long>(r.noeuds));
    }
    // Standard output is flushed first, so that the statistics follow the verdict when both
    // streams go to the same place.
    if (o.stats) {
        std::fflush(stdout);
        const double secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
        std::fprintf(stderr, "stats nodes %llu seconds %.6f table-bytes %zu unlisted %llu\n",
                     static_cast<unsigned long long>(r.noeuds), secondes, solveur.OctetsTable(),
                     static_cast<unsigned long long>(r.incomplets));
    }
    // A search that gave up on its nodes, time or plies still returns 0: "unknown" is an answer,
    // and only an interruption changes the status.
    return r.arret == Arret::Interrompu ? EXIT_INTERROMPU : 0;
}

} // namespace

// CLI11 writes into these fields when it parses, after this function has returned, so the callback
// shares their ownership.
void AjouterCommandeSolve(CLI::App& app, int& statut) {
    const auto solve = std::make_shared<OptionsSolve>();
    CLI::App* cSolve = app.add_subcommand(
        "solve", "prove a forced win or loss for SIDE to move in FILE, over every move");
    OptionCote(cSolve, solve->cote, "side to move: left or right");
    OptionChaines(cSolve, solve->chaines,
                  "where a chain of jumps may stop: human (default; a landing on column 1 or 19 "
                  "ends it, as at the board) or computer (it may pass over them, as the computer "
                  "players' moves do)");
    OptionNombre(cSolve, "--max-nodes", solve->noeuds,
                 "nodes searched before giving up (default " + std::to_string(solve->noeuds) + ")",
                 1, INT64_MAX);
    OptionNombre(cSolve, "--max-plies", solve->plies,
                 "longest win or loss looked for, in plies (default " +
                     std::to_string(solve->plies) + ", at most " + std::to_string(PLIES_LIMITE) +
                     ")",
                 1, PLIES_LIMITE);
    OptionSecondes(cSolve, "--time", solve->secondes,
                   "seconds searched before giving up (default: no limit but the nodes)");
    cSolve->add_flag("--progress", solve->progression,
                     "print 'progress plies P nodes N seconds S' on standard error every second");
    cSolve->add_flag("--stats", solve->stats,
                     "print 'stats nodes N seconds S table-bytes B unlisted U' on standard error");
    OptionFichier(cSolve, solve->fichier);
    cSolve->callback([solve, &statut] { statut = CommandeSolve(*solve); });
}
