// What a second thread on the same request is given of this search, and nothing more: a root
// successor's value, and a first-level node opened, asked child by child, and closed.
#include "Recherche.h"

namespace rapide {

int32_t Recherche::SuccesseurRacine(const ListeCoups& liste, int32_t i, int32_t alpha,
                                    int32_t beta) {
    Evaluateur::Feuilles feuilles;
    return Enfant(0, liste, liste[i], feuilles, alpha, beta);
}

void Recherche::Descendre(const ListeCoups& racine, int32_t i) {
    annulationRacine_ = position_.Jouer(racine[i], racine.Chaines());
}

void Recherche::Remonter(const ListeCoups& racine, int32_t i) {
    position_.Defaire(racine[i], racine.Chaines(), annulationRacine_);
}

std::optional<int32_t> Recherche::OuvrirNiveauUn(int32_t alpha, int32_t beta) {
    ++noeuds_;
    if (arret_.Demande()) return 0;
    if (Gagnee()) return VICTOIRE;
    const uint64_t cleNoeud = CleNoeud(1);
    int32_t rangTable = AUCUN;
    if (const Entree* entree = table_.Sonder(cleNoeud, etage_[1])) {
        if (entree->Repond(alpha, beta)) return entree->valeur;
        rangTable = entree->meilleur;
    }
    Lister(1, 1).Tout();
    if (niveaux_[1].liste.Nombre() == 0) return SansSuccesseur(cleNoeud, 1);
    nombreNiveauUn_ = Ordonner(niveaux_[1], rangTable);
    return std::nullopt;
}

int32_t Recherche::EnfantNiveauUn(const ListeCoups& liste, int32_t j, int32_t alpha, int32_t beta,
                                  bool premier) {
    Evaluateur::Feuilles feuilles;
    return EnfantFenetreNulle(1, liste, liste[j], feuilles, alpha, beta, premier);
}

void Recherche::FermerNiveauUn(int32_t alpha, int32_t beta, int32_t valeur, int32_t rang) {
    Fenetre fenetre(false, alpha, beta);
    fenetre.meilleur = valeur;
    fenetre.rang = rang;
    Conclure(CleNoeud(1), 1, fenetre);
}

} // namespace rapide
