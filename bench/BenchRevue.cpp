// The review's speed, as a player meets it: a game of about a hundred moves reviewed at the
// review's default budget. The game is Maitre against itself on a node budget from the start,
// the same game on every machine.
#include <chrono>
#include <cstdio>

#include "Damier.h"
#include "Match.h"
#include "Revue.h"
#include "SuiteBench.h"

bool LanceBenchRevue(std::FILE* sortie) {
    Damier depart{};
    PlacerBalleInitiale(depart);
    BudgetMaitre budget;
    budget.noeuds = NOEUDS_PARTIE_REVUE;
    budget.fils = 1;
    const JoueurNomme maitre{TypeMaitre, budget};
    Chercheur moteur(Moteur::Rapide, 1);
    PartieJouee jouee = JouerPartieArene({1, 1, maitre, maitre, &depart}, moteur);
    Enregistrement& e = jouee.enregistrement;
    e.date = "2000-01-01";
    if (e.liste.size() > COUPS_PARTIE_REVUE) {
        // The first hundred moves, as a game still in play.
        e.liste.resize(COUPS_PARTIE_REVUE);
        e.coups = static_cast<int32_t>(e.liste.size());
        e.resultat = 0;
        e.raison = "unfinished";
    }
    const ReglagesRevue reglages;
    const auto debut = std::chrono::steady_clock::now();
    const Revue r = RevoirPartie(e, reglages);
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (r.interrompue || r.coups.size() != e.liste.size()) return false;
    const double parCent = r.coups.empty() ? 0 : secondes * 100.0 / r.coups.size();
    return std::fprintf(sortie,
                        "review moves %zu seconds-a-search %.2f threads %d seconds %.2f "
                        "per-100-moves %.2f\n",
                        r.coups.size(), reglages.maitre.secondes, reglages.maitre.fils, secondes,
                        parCent) > 0;
}
