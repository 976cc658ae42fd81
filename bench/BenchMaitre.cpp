/*
 * Measures Maitre in three ways: under a node budget, under a time budget with one and two
 * threads, and under short budgets. Only the first part fills the caller's summary, with a
 * signature and a node count; the timed parts depend on the machine's speed and are just printed.
 * Every search gets a fresh player, so nothing learnt on one position helps the next.
 */
#include <algorithm>
#include <chrono>
#include <string>

#include "Maitre.h"
#include "PositionTexte.h"
#include "SuiteBench.h"

namespace {

// FNV-1a, as the roster's part hashes its answers.
void Mot(uint64_t& h, uint32_t v) {
    // The hash is updated in place and each word builds on the last, so the order of the calls is
    // part of the result.
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xFFu;
        h *= 1099511628211ull;
    }
}

double Depuis(std::chrono::steady_clock::time_point debut) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

} // namespace

bool LanceBenchMaitre(std::FILE* sortie, const Damier* positions, int32_t nombre,
                      BilanMaitre& bilan) {
    // The node budget's part: one thread, a fresh player per search, so each answer depends on
    // its position alone.
    bilan = {};
    // The start must not be 0: xor and multiplication would leave it at 0 for as long as the words
    // hashed are 0.
    bilan.signature = 1469598103934665603ull;
    double secondes = 0;
    for (int32_t i = 0; i < nombre; ++i)
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            Maitre maitre;
            BudgetMaitre r;
            r.noeuds = NOEUDS_BENCH_MAITRE;
            // The clock starts once the player is made, so its set-up stays out of this rate.
            const auto debut = std::chrono::steady_clock::now();
            const AvisMaitre a = maitre.Jouer(positions[i], cote, r);
            secondes += Depuis(debut);
            bilan.noeuds += a.reponse.noeuds;
            Mot(bilan.signature, static_cast<uint32_t>(a.reponse.valeur));
            for (const uint32_t w : a.reponse.choisi.w)
                Mot(bilan.signature, w);
        }
    std::fprintf(sortie, "maitre nodes-budget %llu searches %d nodes %llu seconds %.3f nps %.0f\n",
                 static_cast<unsigned long long>(NOEUDS_BENCH_MAITRE), 2 * nombre,
                 static_cast<unsigned long long>(bilan.noeuds), secondes,
                 secondes > 0 ? bilan.noeuds / secondes : 0);
    // The time budget's part: the nodes one and two threads search in the same time.
    double nps[3] = {0, 0, 0};
    for (int32_t fils = 1; fils <= 2; ++fils) {
        uint64_t noeuds = 0;
        double duree = 0;
        for (int32_t i = 0; i < nombre; ++i) {
            Maitre maitre;
            BudgetMaitre r;
            r.secondes = SECONDES_BENCH_MAITRE;
            r.fils = fils;
            const auto debut = std::chrono::steady_clock::now();
            noeuds += maitre.Jouer(positions[i], CoteGauche, r).reponse.noeuds;
            // The rate uses the time measured, not the budget asked, so a move that ends early or
            // late does not distort it.
            duree += Depuis(debut);
        }
        nps[fils] = duree > 0 ? noeuds / duree : 0;
        std::fprintf(
            sortie, "maitre threads %d seconds-a-move %.2f nodes %llu seconds %.3f nps %.0f\n",
            fils, SECONDES_BENCH_MAITRE, static_cast<unsigned long long>(noeuds), duree, nps[fils]);
    }
    // 1.0 million nodes per second on one thread and 1.8 million on two print 1.80.
    std::fprintf(sortie, "maitre two-thread speedup %.2f\n", nps[1] > 0 ? nps[2] / nps[1] : 0);
    // Short budgets, as a level or a one-shot search asks: a fresh player each time, made inside
    // the measured time, so that its set-up counts.
    double pire = 0, total = 0;
    uint64_t noeudsCourts = 0;
    double dureeCourte = 0;
    for (int32_t i = 0; i < nombre; ++i) {
        auto debut = std::chrono::steady_clock::now();
        {
            Maitre maitre;
            BudgetMaitre r;
            r.secondes = SECONDES_COURTES_MAITRE;
            maitre.Jouer(positions[i], CoteGauche, r);
        }
        const double s = Depuis(debut);
        pire = std::max(pire, s);
        total += s;
        // The clock restarts for a second player with twice the budget, this time to measure its
        // node rate. This player lives to the end of the turn, so its destruction is not timed.
        debut = std::chrono::steady_clock::now();
        Maitre maitre;
        BudgetMaitre r;
        r.secondes = 2 * SECONDES_COURTES_MAITRE;
        noeudsCourts += maitre.Jouer(positions[i], CoteGauche, r).reponse.noeuds;
        dureeCourte += Depuis(debut);
    }
    std::fprintf(sortie, "maitre one-shot seconds-a-move %.2f mean %.4f max %.4f\n",
                 SECONDES_COURTES_MAITRE, nombre > 0 ? total / nombre : 0, pire);
    std::fprintf(sortie, "maitre one-shot seconds-a-move %.2f nodes %llu seconds %.3f nps %.0f\n",
                 2 * SECONDES_COURTES_MAITRE, static_cast<unsigned long long>(noeudsCourts),
                 dureeCourte, dureeCourte > 0 ? noeudsCourts / dureeCourte : 0);
    return true;
}
