// The root: its successors searched under the tie rule every root shares, the choice made a
// position of the literal record, and a stop turned into an answer that keeps nothing.
#include "Recherche.h"

namespace rapide {

Reponse Recherche::Racine(const Damier& racine, const AutresRacines& autres) {
    Reponse reponse{0, racine, 0};
    indiceChoisi_ = AUCUN;
    if (arret_.Demande()) {
        // stopped before it began
    } else if (profondeurMax_ == 0) {
        reponse.valeur = Evaluer();
    } else if (Perdue()) {
        reponse.valeur = -VICTOIRE;
    } else {
        ListeCoups& liste = Lister(0, 0);
        liste.Tout();
        if (liste.Nombre() == 0) {
            reponse.valeur = Evaluer();
        } else {
            std::optional<Choix> choix = autres ? autres(liste) : std::nullopt;
            if (!choix) choix = Racines(liste);
            if (choix->interrompue) arret_.vu = true;
            reponse.valeur = choix->valeur;
            indiceChoisi_ = choix->rang == AUCUN ? 0 : choix->rang;
            reponse.choisi = Appliquer(racine, liste[indiceChoisi_], liste.Chaines());
            if (approfondir_) rangPrecedent_ = liste[indiceChoisi_].rang;
        }
    }
    reponse.noeuds = noeuds_;
    if (arret_.vu) {
        reponse.valeur = 0;
        reponse.choisi = racine;
        reponse.interrompue = true;
        indiceChoisi_ = AUCUN;
    }
    return reponse;
}

// The root's rule (RegleRacine.h), its likely choice first: the last depth's in a deepening,
// else a chain into the goal, if any (long chains before it then cost only a proof that they do
// not win).
Recherche::Choix Recherche::Racines(const ListeCoups& liste) {
    int32_t premier = GagnantProbable(liste);
    if (approfondir_) {
        premier = 0;
        for (int32_t i = 0; i < liste.Nombre(); ++i)
            if (liste[i].rang == rangPrecedent_) premier = i;
    }
    Evaluateur::Feuilles feuilles;
    const ChoixRacine choix = ChoisirRacine(
        liste.Nombre(), premier, [&](int32_t i) { return ValeurExacte(liste, liste[i], feuilles); },
        [&](int32_t i, int32_t alpha, int32_t beta) {
            return EnfantFenetreNulle(0, liste, liste[i], feuilles, alpha, beta, false);
        },
        [this] { return arret_.vu; });
    return {choix.valeur, choix.indice, false};
}

// A root successor's exact value. With won, lost or 0 the only values, two questions, each on a
// null window, tell it (a bound past 0 can only be the win or the loss itself).
int32_t Recherche::ValeurExacte(const ListeCoups& liste, const Coup& coup,
                                Evaluateur::Feuilles& feuilles) {
    if (!decidee_) return Enfant(0, liste, coup, feuilles, -VICTOIRE, VICTOIRE);
    int32_t v = Enfant(0, liste, coup, feuilles, -1, 0);
    if (!arret_.vu && v >= 0 && v < VICTOIRE) v = Enfant(0, liste, coup, feuilles, 0, 1);
    return v;
}

} // namespace rapide
