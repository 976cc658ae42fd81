/*
 * Routes each request to one of three engines. A well-formed request naming Maitre goes to Maitre;
 * the literal engine takes what asks for it or fails SaitChercherRapide; the fast engine takes the
 * rest. The free Chercher keeps its engines per thread, while a Chercheur owns its own. Every use
 * of the literal engine passes through AvecLitteral, whose mutex guards the shared globals.
 */
#include "Chercher.h"

#include <mutex>

#include "Maitre.h"
#include "Moteur.h"
#include "MoteurRapide.h"
#include "Successeurs.h"

namespace {

// The literal engine lives on globals: one caller at a time, and the kinds it was left with
// are given back afterwards.
std::mutex VerrouLitteral;

// Sets the literal engine up for `type` on `cote` (the other side human) and runs `f`.
template <typename F> auto AvecLitteral(int32_t type, int32_t cote, F f) {
    // Held until the kinds are restored. The mutex is not recursive, so `f` must never call back
    // into AvecLitteral.
    const std::lock_guard<std::mutex> verrou(VerrouLitteral);
    const int32_t gauche = litteral::JoueurGauche;
    const int32_t droit = litteral::JoueurDroit;
    litteral::PreparerMoteur(type, cote, litteral::ProfondeurCourante);
    auto resultat = f();
    litteral::JoueurGauche = gauche;
    litteral::JoueurDroit = droit;
    return resultat;
}

Reponse ChercherLitteral(const Requete& r) {
    return AvecLitteral(r.type, r.cote, [&r] {
        litteral::ChoisirProfondeur();
        // The counter is global and runs on from search to search, so the answer carries the
        // difference.
        const uint64_t avant = litteral::NoeudsRecherche;
        Reponse reponse;
        reponse.valeur = litteral::Recherche(r.position, 0, -VICTOIRE, VICTOIRE);
        reponse.choisi = litteral::CoupChoisi;
        reponse.noeuds = litteral::NoeudsRecherche - avant;
        return reponse;
    });
}

Reponse ChercherMaitre(Maitre& maitre, const Requete& r, int32_t fils) {
    BudgetMaitre budget = r.maitre;
    // A thread count in the request wins: with 2 there, `fils` 1 is ignored.
    if (budget.fils <= 0) budget.fils = fils;
    const AvisMaitre avis = maitre.Jouer(r.position, r.cote, budget, r.arret, r.reste);
    Reponse reponse = avis.reponse;
    if (avis.prouve) reponse.pliesProuves = avis.pliesDecides;
    return reponse;
}

} // namespace

bool SaitChercherRapide(const Requete& r) {
    if (r.cote != CoteGauche && r.cote != CoteDroit) return false;
    const int32_t balle = CaseBalle(r.position);
    if (balle > BUT_DROIT) return false;
    // With the ball in a goal no k equals `balle`, so a ball on any cell is refused.
    for (int32_t k = 0; k < CASES_MAX; ++k) {
        const int32_t etat = EtatCase(r.position, k);
        if (etat == 3 || (etat == Balle) != (k == balle)) return false;
    }
    return true;
}

Reponse Chercher(const Requete& requete, Moteur moteur) {
    // Tested before `moteur`: even a caller asking for Litteral gets Maitre here.
    if (requete.type == TypeMaitre && SaitChercherRapide(requete)) {
        thread_local Maitre maitre;
        return ChercherMaitre(maitre, requete, 1);
    }
    if (moteur == Moteur::Litteral || !SaitChercherRapide(requete))
        return ChercherLitteral(requete);
    thread_local MoteurRapide rapide;
    return rapide.Cherche(requete);
}

Chercheur::Chercheur(Moteur moteur, int32_t fils) : moteur_(moteur), fils_(fils) {
    if (moteur_ == Moteur::Rapide) rapide_ = std::make_unique<MoteurRapide>(fils);
}
// Defined here, where MoteurRapide and Maitre are complete types, as unique_ptr needs to delete
// them.
Chercheur::~Chercheur() = default;

Reponse Chercheur::Chercher(const Requete& requete) {
    if (requete.type == TypeMaitre && SaitChercherRapide(requete)) {
        if (!maitre_) maitre_ = std::make_unique<Maitre>();
        return ChercherMaitre(*maitre_, requete, fils_);
    }
    if (!rapide_ || !SaitChercherRapide(requete)) return ChercherLitteral(requete);
    return rapide_->Cherche(requete);
}

void Chercheur::NouvellePartie() {
    maitre_.reset();
}

std::vector<Damier> SuccesseursLitteraux(const Damier& p, int32_t type, int32_t cote,
                                         int32_t profondeur) {
    return AvecLitteral(type, cote, [&] {
        // Replaces the current depth, which AvecLitteral passed, with the one asked for.
        litteral::PreparerMoteur(type, cote, profondeur);
        auto liste = std::make_unique<litteral::ListeSuccesseurs>();
        liste->n = 0;
        litteral::GenereSuccesseurs(p, *liste);
        return std::vector<Damier>(liste->d, liste->d + liste->n);
    });
}

int32_t EvaluationLitterale(const Damier& p, int32_t type, int32_t cote) {
    return AvecLitteral(type, cote, [&p] { return litteral::Evalue(p); });
}
