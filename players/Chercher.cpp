#include "Chercher.h"

#include <mutex>

#include "Moteur.h"
#include "MoteurRapide.h"

namespace {

// The literal engine lives on globals: one search at a time, and the kinds the game has chosen
// (JoueurGauche, JoueurDroit) are given back afterwards.
std::mutex VerrouLitteral;

Reponse ChercherLitteral(const Requete& r) {
    const std::lock_guard<std::mutex> verrou(VerrouLitteral);
    const int32_t gauche = JoueurGauche;
    const int32_t droit = JoueurDroit;
    CoteMoteur = r.cote;
    (r.cote == CoteGauche ? JoueurGauche : JoueurDroit) = r.type;
    ChoisirProfondeur();
    const uint64_t avant = NoeudsRecherche;
    Reponse reponse;
    reponse.valeur = Recherche(r.position, 0, -VICTOIRE, VICTOIRE);
    reponse.choisi = CoupChoisi;
    reponse.noeuds = NoeudsRecherche - avant;
    JoueurGauche = gauche;
    JoueurDroit = droit;
    return reponse;
}

} // namespace

Reponse Chercher(const Requete& requete, Moteur moteur) {
    if (moteur == Moteur::Litteral || !MoteurRapide::SaitChercher(requete))
        return ChercherLitteral(requete);
    thread_local MoteurRapide rapide;
    return rapide.Cherche(requete);
}
