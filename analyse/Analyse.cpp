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

// The root's moves after the best, in generation order, each first asked on a null window
// whether it beats the last one kept, searched for its exact value only when it does: the kept
// ones are then ranked by the root's own rule (RegleRacine.h), ties going to the earlier move.
int32_t ValeursVues::Voir(const Damier& choisi, int32_t valeur, int32_t profondeur) {
    for (Vue& v : vues_)
        if (v.choisi == choisi) {
            if (v.valeur != valeur) v = {choisi, valeur, profondeur};
            return v.depuis;
        }
    vues_.push_back({choisi, valeur, profondeur});
    return profondeur;
}

void Analyseur::Variantes(const Damier& p, int32_t nombre, Iteration& it, ValeursVues& vues) {
    rapide::Recherche& recherche = *recherche_;
    const int32_t choisi = recherche.IndiceChoisi();
    rapide::ListeCoups& racine = recherche.Lister(0, 0);
    racine.Tout();
    struct Retenue {
        int32_t valeur, indice;
        Damier d;
    };
    std::vector<Retenue> retenues;
    for (int32_t i = 0; i < racine.Nombre(); ++i) {
        if (i == choisi) continue;
        // Two chains may leave the same position: one first move for both.
        const Damier d = rapide::Appliquer(p, racine[i], racine.Chaines());
        bool deja = d == it.choisi;
        for (const Retenue& r : retenues)
            deja = deja || r.d == d;
        if (deja) continue;
        const bool pleine = static_cast<int32_t>(retenues.size()) >= nombre - 1;
        if (pleine) {
            // Every move kept comes earlier: only a larger value puts this one before it.
            const rapide::ChoixRacine dernier{retenues.back().valeur, retenues.back().indice};
            if (!dernier.Depassable()) break;
            const int32_t reponse =
                recherche.SuccesseurRacine(racine, i, dernier.valeur, dernier.valeur + 1);
            if (!dernier.Remplace(reponse, i)) continue;
        }
        if (recherche.Arretee()) return;
        const int32_t v = recherche.SuccesseurRacine(racine, i, -VICTOIRE, VICTOIRE);
        if (recherche.Arretee()) return;
        auto place = retenues.begin();
        while (place != retenues.end() && rapide::Precede(place->valeur, place->indice, v, i))
            ++place;
        retenues.insert(place, {v, i, d});
        if (static_cast<int32_t>(retenues.size()) > nombre - 1) retenues.pop_back();
    }
    for (const Retenue& r : retenues) {
        Iteration::Variante v;
        v.valeur = r.valeur;
        v.choisi = r.d;
        v.ligne = recherche.VarianteDepuis(r.indice);
        const int32_t depuis = vues.Voir(v.choisi, v.valeur, it.profondeur);
        if (v.valeur >= VICTOIRE || v.valeur <= -VICTOIRE) v.decideeEn = depuis;
        it.suivantes.push_back(std::move(v));
    }
}

void Analyseur::Analyser(const Damier& p, int32_t cote, int32_t type, const Limites& limites,
                         const std::function<void(const Iteration&)>& rendre) {
    const Instant debut = montre_();
    const bool chrono = limites.duree > std::chrono::steady_clock::duration::zero();
    const Instant echeance = chrono ? debut + limites.duree : Instant::max();
    rapide::Recherche& recherche = *recherche_;
    recherche.ChainesHumaines(limites.chainesHumaines);
    // The clock as the search reads it (every so often): the analyser's, and the progress.
    int32_t profondeurEnCours = 1;
    Instant derniereProgression = debut;
    const Montre lue = [&]() {
        const Instant t = montre_();
        if (t - derniereProgression >= std::chrono::seconds(1)) {
            derniereProgression = t;
            limites.progression({profondeurEnCours, recherche.Noeuds(),
                                 std::chrono::duration<double>(t - debut).count()});
        }
        return t;
    };
    const Montre* horloge = limites.progression ? &lue : &montre_;
    // The first depth is exempt from the deadline (a few milliseconds at most): an analysis
    // always gives a move, however short its budget.
    recherche.PreparerApprofondissement(p, cote, type, limites.arret,
                                        limites.progression ? &lue : nullptr, Instant::max());
    int32_t decideeEn = 0, valeurDecidee = 0;
    // The values each first move was reported with, for the first depth of a won or lost one.
    ValeursVues vues;
    Instant finPrecedente = debut;
    uint64_t noeudsPrecedents = 0;
    for (int32_t d = 1; d <= limites.profondeur && d <= PROFONDEUR_ANALYSE_MAX; ++d) {
        profondeurEnCours = d;
        if (d == 2 && chrono) recherche.FixerEcheance(horloge, echeance);
        recherche.Approfondir(d);
        const Reponse reponse = recherche.Racine(p);
        if (reponse.interrompue) return;
        Iteration it;
        it.profondeur = d;
        it.valeur = reponse.valeur;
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
        it.ligne = recherche.Variante();
        if (limites.variantes > 1 && it.coup) {
            vues.Voir(it.choisi, it.valeur, d); // the best is reported with its value too
            Variantes(p, limites.variantes, it, vues);
            if (recherche.Arretee()) return;
        }
        it.noeuds = recherche.Noeuds();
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
        it.secondesProfondeur = std::chrono::duration<double>(fin - finPrecedente).count();
        it.noeudsProfondeur = it.noeuds - noeudsPrecedents;
        finPrecedente = fin;
        noeudsPrecedents = it.noeuds;
        rendre(it);
        if (limites.arreterSiDecidee && it.decideeEn != 0) return;
        if (chrono && fin >= echeance) return; // no depth begun past the deadline
    }
}

} // namespace analyse
