#include "Analyse.h"

#include "Recherche.h"

namespace analyse {

namespace {

// A long analysis fills it: 24 MB.
constexpr uint32_t ENTREES_ANALYSE = 1u << 20;

} // namespace

Analyseur::Analyseur(Montre montre)
    : montre_(std::move(montre)),
      recherche_(std::make_unique<rapide::Recherche>(PROFONDEUR_LIMITE, ENTREES_ANALYSE)) {}

Analyseur::~Analyseur() = default;

void Analyseur::Analyser(const Damier& p, int32_t cote, int32_t type, const Limites& limites,
                         const std::function<void(const Iteration&)>& rendre) {
    const Instant debut = montre_();
    const bool chrono = limites.duree > std::chrono::steady_clock::duration::zero();
    const Instant echeance = debut + limites.duree;
    rapide::Recherche& recherche = *recherche_;
    recherche.ChainesHumaines(limites.chainesHumaines);
    // The first depth is exempt from the deadline (a few milliseconds at most): an analysis
    // always gives a move, however short its budget.
    recherche.PreparerApprofondissement(p, cote, type, limites.arret, nullptr, echeance);
    int32_t decideeEn = 0, valeurDecidee = 0;
    for (int32_t d = 1; d <= limites.profondeur && d <= PROFONDEUR_ANALYSE_MAX; ++d) {
        if (d == 2 && chrono) recherche.FixerEcheance(&montre_, echeance);
        recherche.Approfondir(d);
        const Reponse reponse = recherche.Racine(p);
        if (reponse.interrompue) return;
        Iteration it;
        it.profondeur = d;
        it.valeur = reponse.valeur;
        it.noeuds = reponse.noeuds;
        it.choisi = reponse.choisi;
        it.coup = recherche.IndiceChoisi() != rapide::AUCUN;
        // A won or lost value keeps the first depth k that proved it, which is exact in this
        // sense: no shallower search of the kind proves the outcome, and the search of depth k
        // does. The deciding position comes at ply k, or at ply k - 1 when it is a ball on the
        // last column rather than in the goal: at the limit the evaluations value such a ball
        // by its column, and only the terminal test one ply deeper calls it won. Values are not
        // shortened by the ply of the win: the literal tie rule takes the first winning
        // successor, not the fastest.
        if (it.valeur >= VICTOIRE || it.valeur <= -VICTOIRE) {
            if (decideeEn == 0 || valeurDecidee != it.valeur) {
                decideeEn = d;
                valeurDecidee = it.valeur;
            }
        } else {
            decideeEn = 0;
        }
        it.decideeEn = decideeEn;
        it.ligne = recherche.Ligne();
        if (limites.verifier) {
            // The first depth is exempt: given up, it is reported as the kind found it.
            const auto arretee = [&] {
                return (limites.arret != nullptr && limites.arret->load()) ||
                       (chrono && montre_() >= echeance);
            };
            if (!limites.verifier(it, arretee) && d > 1) return;
        }
        const Instant fin = montre_();
        it.secondes = std::chrono::duration<double>(fin - debut).count();
        rendre(it);
        if (limites.arreterSiDecidee && it.decideeEn != 0) return;
        if (chrono && fin >= echeance) return; // no depth begun past the deadline
    }
}

} // namespace analyse
