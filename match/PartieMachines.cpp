#include "PartieMachines.h"

#include "Horloges.h"
#include "Moteur.h"

int32_t ResultatPartie = 3;
RaisonFin RaisonFinPartie = RaisonFin::Coups;

CoupMachine JouerCoupMachine(Affichage& a, int32_t cote, int32_t numero) {
    const int32_t v = ChercherPour(cote);
    // An unchanged position has nothing to mark.
    const int32_t m = CaseAMarquer(DamierCourant, CoupChoisi, AUCUNE_CASE);
    const bool balleBougee = CaseBalle(CoupChoisi) != CaseBalle(DamierCourant);
    AdopterCoupChoisi(a, m);
    return {numero, cote, v, CaseBalle(DamierCourant), balleBougee ? AUCUNE_CASE : m};
}

int32_t JugerPartie(int32_t coups, RaisonFin& raison) {
    const int32_t gagnant = Gagnant(DamierCourant);
    const bool aDroite = gagnant == CoteGauche;
    const bool aGauche = gagnant == CoteDroit;
    if (aDroite || HorlogeDroite.minutes >= LIMITE_MINUTES) {
        raison = aDroite ? RaisonFin::Balle : RaisonFin::Temps;
        return 1;
    }
    if (aGauche || HorlogeGauche.minutes >= LIMITE_MINUTES) {
        raison = aGauche ? RaisonFin::Balle : RaisonFin::Temps;
        return 2;
    }
    if (coups > LIMITE_COUPS) {
        raison = RaisonFin::Coups;
        return 3;
    }
    return 0;
}

void LancerPartieClick(Affichage& a) {
    if (JoueurGauche > 0 && JoueurDroit > 0) {
        ModeSaut = 0;
        SautEffectue = 0;
        CoteAuTrait = 1;
        int32_t coups = 0;
        while (PartieEnCours) {
            const CoupMachine coup = JouerCoupMachine(a, CoteAuTrait, ++coups);
            RaisonFin raison;
            const int32_t resultat = JugerPartie(coups, raison);
            if (resultat != 0) {
                ResultatPartie = resultat;
                RaisonFinPartie = raison;
                PartieEnCours = 0;
            }
            a.ApresCoupMachine(coup);
        }
    } else if (JoueurGauche > 0) {
        if (!PartieEnCours) return; // no move on a finished game
        ModeSaut = 0;
        SautEffectue = 0;
        const CoupMachine coup = JouerCoupMachine(a, CoteGauche, 1);
        AnnoncerGagnant(a);
        a.ApresCoupMachine(coup);
    }
}
