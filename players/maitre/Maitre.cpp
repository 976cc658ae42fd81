#include "Maitre.h"

#include <algorithm>
#include <thread>

#include "ChoixNiveau.h"
#include "Joueurs.h"
#include "NiveauxMaitre.h"
#include "RechercheMaitre.h"
#include "Solveur.h"

namespace {

using Duree = std::chrono::steady_clock::duration;
Duree EnDuree(double secondes) {
    return std::chrono::duration_cast<Duree>(std::chrono::duration<double>(secondes));
}

// The proof's share of a move: enough for the short wins a game turns on, little of the time.
constexpr int32_t PLIES_PREUVE = 5;
constexpr double PART_PREUVE = 0.15;
constexpr uint64_t NOEUDS_PREUVE = 100'000;
constexpr double SECONDES_GRANDE_PREUVE = 0.1;
// A level weighs the root moves within this many temperatures of the best (beyond, e^-4: under
// two chances in a hundred).
constexpr int32_t MARGE_TEMPERATURES = 4;

// A search value as the answer gives it: a win or loss as +-VICTOIRE with its plies (a win
// found at ply p is the (p+1)-th move).
void Traduire(int32_t v, int32_t& valeur, int32_t& plies) {
    if (v >= maitre::GAIN - 1000) {
        valeur = VICTOIRE;
        plies = maitre::GAIN - v + 1;
    } else if (v <= -(maitre::GAIN - 1000)) {
        valeur = -VICTOIRE;
        plies = maitre::GAIN + v + 1;
    } else {
        valeur = v;
    }
}

} // namespace

Maitre::Maitre(Montre montre)
    : montre_(std::move(montre)), table_(std::make_unique<maitre::TableMaitre>()) {}
Maitre::~Maitre() = default;

AvisMaitre Maitre::Jouer(const Damier& p, int32_t cote, const BudgetMaitre& demande,
                         const std::atomic<bool>* arret, double reste,
                         const SurProfondeurMaitre& surProfondeur) {
    // A level below the top plays on its node budget, on one thread: the same moves every run.
    const NiveauMaitre* niveau = Niveau(demande.niveau);
    BudgetMaitre reglages = demande;
    if (niveau && niveau->noeuds > 0) {
        reglages.noeuds = niveau->noeuds;
        reglages.fils = 1;
    }
    const bool auChoix = niveau && niveau->temperature > 0;
    AvisMaitre avis;
    avis.reponse.choisi = p;
    if (!EstIntersection(CaseBalle(p)) || Gagnant(p) != 0) return avis;
    auto arretDemande = [arret] { return arret && arret->load(std::memory_order_relaxed); };

    const bool horloge = reglages.noeuds == 0;
    double budget = std::max(0.001, reglages.secondes);
    if (reste > 0) budget = std::min(budget, std::max(0.001, reste / 15));

    // A short proof over every move first. It and the searches are made before the clock
    // starts: their set-up is no part of the move.
    ReglagesSolveur rs;
    rs.noeudsMax = horloge ? NOEUDS_PREUVE : std::max<uint64_t>(100, reglages.noeuds / 10);
    rs.pliesMax = PLIES_PREUVE;
    // A short move proves few nodes: a small table, that no large page need back.
    rs.bitsTable = horloge && budget < SECONDES_GRANDE_PREUVE ? 13 : 16;
    rs.chaines = reglages.chaines;
    rs.pasAvancement = 1; // a node may take a millisecond on a board of long columns
    Solveur solveur(rs);
    const int32_t fils = reglages.fils >= 2 ? 2 : 1;
    for (int32_t i = 0; i < fils; ++i)
        if (!recherches_[i]) recherches_[i] = std::make_unique<maitre::RechercheMaitre>(*table_, i);
    const Instant debut = montre_();
    const Instant finPreuve = debut + EnDuree(budget * PART_PREUVE);
    solveur.SurAvancement([&](const Avancement&) {
        if (arretDemande())
            solveur.Arreter(Arret::Interrompu);
        else if (horloge && montre_() >= finPreuve)
            solveur.Arreter(Arret::Temps);
    });
    const ResultatPreuve preuve = solveur.Resoudre(p, cote);
    avis.reponse.noeuds = preuve.noeuds;
    if (arretDemande()) {
        avis.reponse.interrompue = true;
        return avis;
    }
    if (preuve.verdict == Verdict::Gain) {
        if (const auto s = solveur.Reponse(p, cote, preuve.plies)) {
            avis.reponse.valeur = VICTOIRE;
            avis.reponse.choisi = s->d;
            avis.pliesDecides = preuve.plies;
            avis.prouve = true;
            return avis;
        }
    }
    if (preuve.verdict == Verdict::Perte && !preuve.ligne.empty()) {
        // The reply that holds out longest, as the proof's line gives it.
        for (const SuccesseurSolveur& s :
             ListerCoupsSolveur(p, LIMITE_CHAINES, reglages.chaines).successeurs)
            if (s.coup == preuve.ligne.front()) {
                avis.reponse.valeur = -VICTOIRE;
                avis.reponse.choisi = s.d;
                avis.pliesDecides = preuve.plies;
                avis.prouve = true;
                return avis;
            }
    }

    // Then the search, on as many threads as asked (the second one deepens a step ahead and
    // fills the shared table).
    maitre::Bornes bornes;
    bornes.arret = arret;
    bornes.toutesValeurs = auChoix;
    if (auChoix) bornes.marge = MARGE_TEMPERATURES * niveau->temperature;
    bornes.noeuds = reglages.noeuds;
    if (reglages.profondeurMax > 0) bornes.profondeurMax = reglages.profondeurMax;
    if (surProfondeur)
        bornes.surProfondeur = [&](int32_t profondeur, int32_t valeur, const Damier& choisi) {
            ProfondeurMaitre faite{profondeur, valeur, -1, preuve.noeuds + recherches_[0]->Noeuds(),
                                   choisi};
            Traduire(valeur, faite.valeur, faite.pliesDecides);
            surProfondeur(faite);
        };
    if (horloge) {
        bornes.montre = &montre_;
        bornes.echeance = debut + EnDuree(budget);
        bornes.douce = debut + EnDuree(budget * 0.5);
    }
    maitre::ResultatRecherche r;
    if (fils == 2) {
        std::atomic<bool> fin{false};
        maitre::Bornes aide = bornes;
        aide.noeuds = 0;
        aide.fin = &fin;
        aide.surProfondeur = nullptr; // the first thread reports
        std::thread second([&] { recherches_[1]->Chercher(p, cote, reglages.chaines, aide); });
        r = recherches_[0]->Chercher(p, cote, reglages.chaines, bornes);
        fin = true;
        second.join();
        r.noeuds += recherches_[1]->Noeuds();
    } else {
        r = recherches_[0]->Chercher(p, cote, reglages.chaines, bornes);
    }
    avis.reponse.noeuds += r.noeuds;
    if (arretDemande() || !r.coup) {
        avis.reponse.interrompue = true;
        return avis;
    }
    if (auChoix && !r.valeurs.empty() && r.valeurs.size() == r.suites.size()) {
        const int32_t i =
            maitre::ChoixDuNiveau(r.valeurs, niveau->temperature, reglages.graine, p, cote);
        r.choisi = r.suites[static_cast<std::size_t>(i)];
        r.valeur = r.valeurs[static_cast<std::size_t>(i)];
    }
    avis.reponse.choisi = r.choisi;
    avis.profondeur = r.profondeur;
    Traduire(r.valeur, avis.reponse.valeur, avis.pliesDecides);
    return avis;
}
