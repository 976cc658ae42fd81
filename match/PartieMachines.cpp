/*
 * Plays computer moves and whole computer games on a position and a pair of clocks passed in by
 * the caller. CoupSur searches, adopts the move and steps the clocks; JouerPartie repeats it, has
 * JugerPartie judge each move and reports it through a callback. LancerPartieClick runs this on
 * the window's globals, either as a full game between two computers or as one move of the left
 * computer.
 */
#include "PartieMachines.h"

#include "Moteur.h"

int32_t ResultatPartie = 3;
RaisonFin RaisonFinPartie = RaisonFin::Coups;

namespace {

// The window shows a computer move: its value, the position with the move's dot, the clocks.
void Montrer(Affichage& a, const CoupMachine& coup, const Reponse& r) {
    RetenirReponse(coup.cote, r);
    DessinerCoupMachine(a, coup.marque);
    a.AfficherTemps();
}

} // namespace

int32_t JugerPartie(const Damier& position, const Pendule& pendule, int32_t coups,
                    RaisonFin& raison) {
    const int32_t gagnant = Gagnant(position);
    // These two flags name the goal side the ball went to, so aDroite means that the left side has
    // won.
    const bool aDroite = gagnant == CoteGauche;
    const bool aGauche = gagnant == CoteDroit;
    if (aDroite || pendule.droite.minutes >= LIMITE_MINUTES) {
        raison = aDroite ? RaisonFin::Balle : RaisonFin::Temps;
        return 1;
    }
    if (aGauche || pendule.gauche.minutes >= LIMITE_MINUTES) {
        raison = aGauche ? RaisonFin::Balle : RaisonFin::Temps;
        return 2;
    }
    // Tested last, so a win on move 301 still counts as a win. Move 300 lets the game go on; move
    // 301 without a winner draws it.
    if (coups > LIMITE_COUPS) {
        raison = RaisonFin::Coups;
        return 3;
    }
    return 0;
}

int32_t JugerPartie(int32_t coups, RaisonFin& raison) {
    return JugerPartie(DamierCourant, PenduleJeu, coups, raison);
}

CoupMachine CoupSur(Damier& position, Pendule& pendule, int32_t cote, int32_t type, int32_t numero,
                    Reponse& reponse, Moteur moteur) {
    reponse = Chercher({position, cote, type}, moteur);
    // An unchanged position has nothing to mark.
    const int32_t m = CaseAMarquer(position, reponse.choisi, AUCUNE_CASE);
    const bool balleBougee = CaseBalle(reponse.choisi) != CaseBalle(position);
    // The mark and the ball comparison need the old position, so it is overwritten only after both
    // are known. If the ball stays and a man appears on cell 57, casePosee and marque are both 57;
    // if the ball moves to cell 80, marque is 80 and casePosee is AUCUNE_CASE.
    position = reponse.choisi;
    PasserLeTrait(pendule);
    return {numero, cote, reponse.valeur, CaseBalle(position), balleBougee ? AUCUNE_CASE : m, m};
}

IssuePartie
JouerPartie(Damier& position, Pendule& pendule, int32_t gauche, int32_t droit,
            const std::function<void(const CoupMachine&, const Reponse&, int32_t resultat)>& apres,
            Moteur moteur) {
    for (int32_t coups = 1;; ++coups) {
        // The side is read again each turn because CoupSur has switched the trait. The loop ends
        // only on a result, and the move limit guarantees one.
        const int32_t cote = pendule.trait == CoteGauche ? CoteGauche : CoteDroit;
        Reponse r;
        const CoupMachine coup =
            CoupSur(position, pendule, cote, cote == CoteGauche ? gauche : droit, coups, r, moteur);
        RaisonFin raison = RaisonFin::Coups;
        const int32_t resultat = JugerPartie(position, pendule, coups, raison);
        if (apres) apres(coup, r, resultat);
        if (resultat != 0) return {resultat, raison, coups};
    }
}

CoupMachine JouerCoupMachine(Affichage& a, int32_t cote, int32_t numero) {
    Reponse r;
    const CoupMachine coup = CoupSur(DamierCourant, PenduleJeu, cote,
                                     cote == CoteGauche ? JoueurGauche : JoueurDroit, numero, r);
    // CoupSur has already stepped the clocks, so Montrer only displays them.
    Montrer(a, coup, r);
    return coup;
}

void LancerPartieClick(Affichage& a) {
    if (JoueurGauche > 0 && JoueurDroit > 0) {
        ModeSaut = 0;
        SautEffectue = 0;
        CoteAuTrait = 1;
        if (!PartieEnCours) return; // the game is over: nothing to play
        const IssuePartie issue =
            JouerPartie(DamierCourant, PenduleJeu, JoueurGauche, JoueurDroit,
                        [&a](const CoupMachine& coup, const Reponse& r, int32_t resultat) {
                            Montrer(a, coup, r);
                            // Cleared before ApresCoupMachine, so that callback already sees the
                            // game as finished on the last move. No win message is shown here; the
                            // outcome goes to ResultatPartie.
                            if (resultat != 0) PartieEnCours = 0;
                            a.ApresCoupMachine(coup);
                        });
        ResultatPartie = issue.resultat;
        RaisonFinPartie = issue.raison;
    } else if (JoueurGauche > 0) {
        if (!PartieEnCours) return; // no move on a finished game
        ModeSaut = 0;
        SautEffectue = 0;
        const CoupMachine coup = JouerCoupMachine(a, CoteGauche, 1);
        AnnoncerGagnant(a);
        a.ApresCoupMachine(coup);
    }
}
