// The nodes just above the leaves and the leaves themselves: valued without being made where
// the evaluation allows, and for Gusmir, subtrees the ball cannot decide settled unsearched.
#include "Recherche.h"

namespace rapide {

// With won, lost or 0 the only values, every leaf and every node without successors of a
// subtree in which the ball never stands on a side's deciding place is worth 0 or the other
// side's win: the node is worth no more than 0 for the engine side when it cannot win within
// the plies left, no less when it cannot lose, exactly 0 when neither can happen. One ply from
// the leaves no man placed matters; two plies from them at the engine side's node, only its
// one man ahead of the ball does (the opponent's move is the last), so the ball goes no
// further than over the men and that one. Higher up, placements let it go too far to tell.
bool Recherche::HorsDePortee(int32_t profondeur, int32_t alpha, int32_t beta) {
    if (!decidee_) return false;
    const int32_t reste = profondeurMax_ - profondeur;
    const bool max = profondeur % 2 == 0;
    const bool devant = reste == 2 && max && regle_ == RegleSuccesseurs::DevantOuVoisines;
    if (reste != 1 && !devant) return false;
    // Only what would make the node search all its moves is asked: that the side to move
    // cannot win (it would otherwise need a better move than 0); a refutation is cheap.
    const uint32_t gain = BitCote(cote_), perte = DEUX_COTES & ~gain;
    uint32_t cible = 0;
    if (max ? alpha >= 0 : beta <= 0)
        cible = max ? gain : perte;
    else if (alpha < 0 && beta > 0)
        cible = DEUX_COTES;
    if (cible == 0) return false;
    Bits hommes = position_.hommes;
    if (devant) {
        const int32_t k = CaseDevantBalle(position_, cote_);
        if (k != AUCUN) Poser(hommes, k);
    }
    return (horizon_.Gagnants(hommes, position_.balle, cible) & cible) == 0;
}

// A node just above the leaves. For an evaluation that reads the ball's place alone, a chain's
// leaf is valued from where it leaves the ball, and every placement has the node's own value:
// one of them stands for all.
int32_t Recherche::NoeudFeuilles(int32_t profondeur, int32_t alpha, int32_t beta,
                                 uint64_t cleNoeud) {
    const bool egaux = evaluateur_.PlacementsEgaux();
    ListeCoups& liste = Lister(profondeur, profondeur);
    Fenetre fenetre(profondeur % 2 == 0, alpha, beta);
    bool poseValuee = false;
    Evaluateur::Feuilles feuilles;
    while (liste.Suivant()) {
        const Coup& coup = liste.Dernier();
        if (coup.pose != AUCUN && egaux && poseValuee) {
            if (liste.PosesSeulesRestent()) break; // all of the value already met
            continue;
        }
        ++noeuds_;
        poseValuee = poseValuee || coup.pose != AUCUN;
        const int32_t v = Feuille(liste, coup, egaux, feuilles, fenetre.alpha, fenetre.beta);
        if (arret_.vu) return 0; // a leaf's walk saw the stop
        if (fenetre.Retenir(v, coup.rang)) break;
    }
    if (liste.Nombre() == 0) return SansSuccesseur(cleNoeud, profondeur);
    return Conclure(cleNoeud, profondeur, fenetre);
}

// The value of a leaf, made only when nothing else tells it; a reach evaluation's is exact only
// strictly between bas and haut, a bound beyond them.
int32_t Recherche::Feuille(const ListeCoups& liste, const Coup& coup, bool egaux,
                           Evaluateur::Feuilles& feuilles, int32_t bas, int32_t haut) {
    if (coup.feuille != INCONNUE) return coup.feuille;
    if (evaluateur_.ParPortees())
        return evaluateur_.EvaluerApresEntre(
            position_, coup, coup.pose != AUCUN ? nullptr : liste.Chaines(), bas, haut);
    if (coup.pose != AUCUN)
        return egaux ? evaluateur_.ValeurBalle(position_.balle)
                     : evaluateur_.ValeurPose(feuilles, position_, coup);
    if (egaux) return evaluateur_.ValeurBalle(liste.Chaines()[coup.chaine].balle);
    return evaluateur_.EvaluerApres(position_, coup, liste.Chaines());
}

} // namespace rapide
