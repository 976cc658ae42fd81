// The review's speed, as a player meets it: a game of about a hundred moves reviewed at the
// review's default budget. The game is Maitre against itself on a node budget from the start,
// the same game on every machine.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "AnalyseMaitre.h"
#include "Damier.h"
#include "Match.h"
#include "Partie.h"
#include "PositionTexte.h"
#include "Revue.h"
#include "SuiteBench.h"

namespace {

// The pane's first value on each suite position for the side to move on the left: the seconds
// from the start of the analysis to its first report, the analysis then stopped.
bool PremieresValeurs(std::FILE* sortie) {
    const MoteurAnalyse moteur = MoteurAnalyseMaitre();
    double total = 0, pire = 0;
    for (int32_t i = 0; i < NombrePositionsBench; ++i) {
        Damier d;
        std::string erreur;
        if (!LitDamierTexte(PositionsBench[i].texte, d, erreur)) return false;
        std::atomic<bool> arret{false};
        double premiere = -1;
        const auto debut = std::chrono::steady_clock::now();
        moteur(d, CoteGauche, RegleChaines::Humain, arret, [&](const LectureAnalyse&) {
            if (premiere < 0)
                premiere =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
            arret = true;
        });
        if (premiere < 0) return false;
        total += premiere;
        pire = std::max(pire, premiere);
    }
    return std::fprintf(sortie, "pane first-value positions %d mean %.4f max %.4f\n",
                        NombrePositionsBench,
                        NombrePositionsBench > 0 ? total / NombrePositionsBench : 0, pire) > 0;
}

} // namespace

bool LanceBenchRevue(std::FILE* sortie) {
    if (!PremieresValeurs(sortie)) return false;
    const Damier depart = PositionInitiale();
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
