#include "Chercher.h"

#include <mutex>

#include "Moteur.h"
#include "MoteurRapide.h"
#include "Successeurs.h"

namespace {

// The literal engine lives on globals: one caller at a time, and the kinds it was left with
// are given back afterwards.
std::mutex VerrouLitteral;

// Sets the literal engine up for `type` on `cote` (the other side human) and runs `f`.
template <typename F> auto AvecLitteral(int32_t type, int32_t cote, F f) {
    const std::lock_guard<std::mutex> verrou(VerrouLitteral);
    const int32_t gauche = JoueurGauche;
    const int32_t droit = JoueurDroit;
    PreparerMoteur(type, cote, ProfondeurCourante);
    auto resultat = f();
    JoueurGauche = gauche;
    JoueurDroit = droit;
    return resultat;
}

Reponse ChercherLitteral(const Requete& r) {
    return AvecLitteral(r.type, r.cote, [&r] {
        ChoisirProfondeur();
        const uint64_t avant = NoeudsRecherche;
        Reponse reponse;
        reponse.valeur = Recherche(r.position, 0, -VICTOIRE, VICTOIRE);
        reponse.choisi = CoupChoisi;
        reponse.noeuds = NoeudsRecherche - avant;
        return reponse;
    });
}

} // namespace

Reponse Chercher(const Requete& requete, Moteur moteur) {
    if (moteur == Moteur::Litteral || !MoteurRapide::SaitChercher(requete))
        return ChercherLitteral(requete);
    thread_local MoteurRapide rapide;
    return rapide.Cherche(requete);
}

Chercheur::Chercheur(Moteur moteur, int32_t fils) : moteur_(moteur) {
    if (moteur_ == Moteur::Rapide) rapide_ = std::make_unique<MoteurRapide>(fils);
}
Chercheur::~Chercheur() = default;

Reponse Chercheur::Chercher(const Requete& requete) {
    if (!rapide_ || !MoteurRapide::SaitChercher(requete)) return ChercherLitteral(requete);
    return rapide_->Cherche(requete);
}

std::vector<Damier> SuccesseursLitteraux(const Damier& p, int32_t type, int32_t cote,
                                         int32_t profondeur) {
    return AvecLitteral(type, cote, [&] {
        PreparerMoteur(type, cote, profondeur);
        auto liste = std::make_unique<ListeSuccesseurs>();
        liste->n = 0;
        GenereSuccesseurs(p, *liste);
        return std::vector<Damier>(liste->d, liste->d + liste->n);
    });
}

int32_t EvaluationLitterale(const Damier& p, int32_t type, int32_t cote) {
    return AvecLitteral(type, cote, [&p] { return Evalue(p); });
}
