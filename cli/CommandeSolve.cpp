// solve: a forced win or loss for the side to move, proven over every move.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "Commandes.h"
#include "Console.h"
#include "Solveur.h"

namespace {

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

} // namespace

void AjouterCommandeSolve(CLI::App& app, int& statut) {
    const auto solve = std::make_shared<OptionsSolve>();
    CLI::App* cSolve = app.add_subcommand(
        "solve", "prove a forced win or loss for SIDE to move in FILE, over every move");
    OptionCote(cSolve, solve->cote, "side to move: left or right");
    OptionNombre(cSolve, "--max-nodes", solve->noeuds,
                 "nodes searched before giving up (default " + std::to_string(solve->noeuds) + ")",
                 1, INT64_MAX);
    OptionNombre(cSolve, "--max-plies", solve->plies,
                 "longest win or loss looked for, in plies (default " +
                     std::to_string(solve->plies) + ", at most " + std::to_string(PLIES_LIMITE) +
                     ")",
                 1, PLIES_LIMITE);
    cSolve->add_flag("--stats", solve->stats,
                     "print 'stats nodes N seconds S table-bytes B unlisted U' on standard error");
    OptionFichier(cSolve, solve->fichier);
    cSolve->callback([solve, &statut] { statut = CommandeSolve(*solve); });
}
