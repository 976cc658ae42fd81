// Micro-benchmarks of the engine's hot paths on positions of the bench suite.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "Chercher.h"
#include "Evaluations.h"
#include "Moteur.h"
#include "PositionTexte.h"
#include "Successeurs.h"
#include "SuiteBench.h"

namespace {

// Scans the suite by name; a name that matches no entry gives back the zeroed board.
Damier PositionSuite(const char* nom) {
    Damier d{};
    std::string erreur;
    for (int32_t i = 0; i < NombrePositionsBench; ++i)
        if (std::strcmp(PositionsBench[i].nom, nom) == 0)
            LitDamierTexte(PositionsBench[i].texte, d, erreur);
    return d;
}

// Each benchmark calls this before its timing loop, so the set-up stays out of the measured time.
void Prepare(int32_t type) {
    litteral::PreparerMoteur(type, CoteGauche, 1);
}

void BM_GenereSuccesseurs(benchmark::State& state, int32_t type, const char* nom) {
    Prepare(type);
    const Damier p = PositionSuite(nom);
    // Allocated once and reused by every iteration, so the timings hold no allocation of the list
    // itself.
    auto liste = std::make_unique<litteral::ListeSuccesseurs>();
    for (auto _ : state) {
        // Each pass starts again from an empty list.
        liste->n = 0;
        litteral::GenereSuccesseurs(p, *liste);
        // Makes the result count as used; otherwise the compiler could drop work whose outcome
        // nobody reads.
        benchmark::DoNotOptimize(liste->n);
    }
}

void BM_PorteeMax(benchmark::State& state, const char* nom) {
    Prepare(Tulvane);
    const Damier p = PositionSuite(nom);
    for (auto _ : state)
        benchmark::DoNotOptimize(litteral::PorteeMax(p));
}

void BM_EvalueDorvel(benchmark::State& state) {
    Prepare(Dorvel);
    const Damier p = PositionSuite("milieu-45");
    for (auto _ : state)
        benchmark::DoNotOptimize(litteral::EvalueDorvel(p));
}

// The fast engine through the entry point, on the same positions.
void BM_Chercher(benchmark::State& state, int32_t type, const char* nom) {
    Prepare(type);
    const Damier p = PositionSuite(nom);
    for (auto _ : state)
        benchmark::DoNotOptimize(Chercher({p, CoteGauche, type}).valeur);
}

// Calls the literal search directly, with the full window from -VICTOIRE to VICTOIRE, where
// BM_Chercher goes through Chercher.
void BM_Recherche(benchmark::State& state, int32_t type, const char* nom) {
    Prepare(type);
    const Damier p = PositionSuite(nom);
    for (auto _ : state) {
        // Runs again before each search and inside the loop, so its cost is part of the measured
        // time.
        litteral::ChoisirProfondeur();
        benchmark::DoNotOptimize(litteral::Recherche(p, 0, -VICTOIRE, VICTOIRE));
    }
}

} // namespace

// The second argument only labels the case in the report; those after it are passed to the
// function.
BENCHMARK_CAPTURE(BM_GenereSuccesseurs, simplet_milieu, Simplet, "milieu-30");
BENCHMARK_CAPTURE(BM_GenereSuccesseurs, introspect_encombre, Introspect, "encombre-100");
BENCHMARK_CAPTURE(BM_PorteeMax, encombre, "encombre-100");
BENCHMARK_CAPTURE(BM_PorteeMax, echelle, "echelle");
BENCHMARK(BM_EvalueDorvel);
BENCHMARK_CAPTURE(BM_Recherche, introspect_milieu, Introspect, "milieu-30");
BENCHMARK_CAPTURE(BM_Recherche, dorvel_milieu, Dorvel, "milieu-30");
// The same players and position as the two BM_Recherche cases above, so the timings can be set
// side by side.
BENCHMARK_CAPTURE(BM_Chercher, introspect_milieu, Introspect, "milieu-30");
BENCHMARK_CAPTURE(BM_Chercher, dorvel_milieu, Dorvel, "milieu-30");
BENCHMARK_CAPTURE(BM_Chercher, tulvane_encombre, Tulvane, "encombre-100");
BENCHMARK_CAPTURE(BM_Chercher, gusmir_encombre, Gusmir, "encombre-100");

BENCHMARK_MAIN();
