// The arena's games on one and on two threads: the same 16 games (8 pairs of Gusmir against
// Tulvane), timed on the wall clock. On a quiet 2-core machine two threads take about half
// the time of one.
#include <benchmark/benchmark.h>

#include <vector>

#include "Match.h"
#include "Ouvertures.h"

namespace {

void BM_MatchArene(benchmark::State& etat) {
    const std::vector<Damier> ouvertures = GenererOuvertures(8, 5, HOMMES_OUVERTURE);
    const std::vector<DemandePartie> demandes =
        PartiesDesPaires({1, 2, 3, 4, 5, 6, 7, 8}, Gusmir, Tulvane, ouvertures);
    for (auto _ : etat) {
        int32_t coups = 0;
        JouerParties(static_cast<int32_t>(etat.range(0)), demandes, [&](const PartieJouee& p) {
            coups += p.issue.coups;
            return true;
        });
        benchmark::DoNotOptimize(coups);
    }
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(demandes.size()));
}
BENCHMARK(BM_MatchArene)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
