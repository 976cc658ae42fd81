// bench: the engines timed on the fixed suite, or on a sweep of seeded random boards.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "Balayage.h"
#include "Commandes.h"
#include "Console.h"
#include "PositionTexte.h"
#include "SuiteBench.h"

namespace {

// The command's callback shares these values through a shared_ptr, because the parser fills them
// and runs the callback after AjouterCommandeBench has returned.
struct OptionsBench {
    int32_t balayage = 0; // boards of the sweep; 0: the suite
    uint32_t premiere = 1;
    uint32_t plateau = 0;
    bool revue = false;
};

} // namespace

void AjouterCommandeBench(CLI::App& app, int& statut) {
    const auto bench = std::make_shared<OptionsBench>();
    CLI::App* cBench = app.add_subcommand(
        "bench", "search the fixed suite with every player for both sides; print speed and a "
                 "signature of the moves chosen and the nodes searched");
    OptionNombre(cBench, "--sweep", bench->balayage,
                 "instead of the suite, search N seeded random boards with every player "
                 "for both sides (fast engine) and print the slowest searches and their seeds",
                 1, 1000000);
    cBench->add_option("--seed", bench->premiere, "first seed of the sweep (default 1)");
    // The option itself is kept because its value can't tell whether it was given: seed 0 is both
    // the default and a seed one may ask for. Only its count separates the two.
    CLI::Option* oPlateau =
        cBench->add_option("--sweep-board", bench->plateau,
                           "write the sweep's board of seed SEED as a position file and exit");
    cBench->add_flag("--review", bench->revue,
                     "instead of the suite, review a game of about a hundred moves at the "
                     "review's default budget and print how long it took");
    // When several modes are given, the first in this order wins: --review, --sweep-board,
    // --sweep, then the suite. The callback writes through `statut`, so the caller's variable must
    // outlive the parsing.
    cBench->callback([bench, oPlateau, &statut] {
        if (bench->revue) {
            // The flush is part of the test: buffered text can fail to reach its destination after
            // the run has reported success.
            statut = LanceBenchRevue(stdout) && std::fflush(stdout) == 0 ? 0 : EXIT_ERREUR;
        } else if (oPlateau->count() > 0) {
            const std::string texte = EcritDamierTexte(PlateauDuBalayage(bench->plateau).position);
            statut = std::fputs(texte.c_str(), stdout) >= 0 ? 0 : EXIT_ERREUR;
        } else if (bench->balayage > 0) {
            statut = LanceBalayage(stdout, bench->premiere, bench->balayage) ? 0 : EXIT_ERREUR;
        } else {
            statut = LanceBench(stdout) ? 0 : EXIT_ERREUR;
        }
    });
}
