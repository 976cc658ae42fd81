/*
 * Applies human clicks to DamierCourant and lets a computer player answer. A click on an empty
 * cell normally places a man at once; a click on the ball opens a selection whose destinations sit
 * in DestinationsBalle, and later clicks are read against that list. ModeSaut and SautEffectue
 * carry this state from one click to the next, and PartieEnCours stops further play once a win is
 * announced. A computer reply goes through search, adoption of CoupChoisi, drawing, clock step and
 * win check, in that order.
 */
#include "Controleur.h"

#include "Chercher.h"
#include "Horloges.h"
#include "Moteur.h"
#include "TableauBorne.h"

int32_t PartieEnCours = 1;
int32_t ModeSaut = 0;
int32_t SautEffectue = 0;
int32_t EvaluationGauche = 0;
int32_t EvaluationDroite = 0;

namespace {

// A man placed by the human: drawn with a black dot, the clocks step.
void PoserEtMontrer(Affichage& a, int32_t c) {
    PoserPierre(DamierCourant, c);
    a.DessinerDamier();
    a.MarquerCase(c, MarqueRonde, ModeMarque::Sombre);
    a.EmettreBip();
    a.AfficherPlateau();
    // The step charges the side that has just placed its man and rewrites its clock text, so it
    // comes before the times are shown.
    PasserLeTrait();
    a.AfficherTemps();
}

void MarquerSelection(Affichage& a, int32_t balle) {
    a.MarquerCase(balle, Marque, ModeMarque::Complete);
    // Entry 0 holds the count; the destinations themselves run from index 1 to that count.
    for (int32_t j = 1; j <= DestinationsBalle[0]; ++j)
        a.MarquerCase(DestinationsBalle[j], MarqueRonde, ModeMarque::Complete);
}

bool UnOrdinateurJoue() {
    return JoueurDroit > 0 || JoueurGauche > 0;
}

void CliqueBut(Affichage& a, int32_t but) {
    // A goal counts only while the ball is selected and the goal is among its computed
    // destinations; other clicks are ignored without a message.
    if (!PartieEnCours || !ModeSaut || !AppartientTableauBorne(DestinationsBalle, but)) return;
    JouerSautBut(DamierCourant, but);
    a.DessinerDamier();
    a.MarquerCase(but, Marque, ModeMarque::Complete);
    a.EmettreBip();
    a.AfficherPlateau();
    // The ball in the left goal is a win for the right side, and the reverse.
    a.AfficherMessage(but == BUT_GAUCHE ? "Le joueur droit a gagne!" : "Le joueur gauche a gagne!");
    PartieEnCours = 0;
}

} // namespace

int32_t CaseAMarquer(const Damier& avant, const Damier& apres, int32_t defaut) {
    if (CaseBalle(apres) != CaseBalle(avant)) return CaseBalle(apres);
    int32_t m = defaut;
    // The scan does not stop at the first new man, so with several of them the highest cell number
    // is returned.
    for (int32_t i = 0; i < NombreCases; ++i)
        if (EtatCase(avant, i) == Vide && EtatCase(apres, i) == Pierre) m = i;
    return m;
}

void AnnoncerGagnant(Affichage& a) {
    switch (Gagnant(DamierCourant)) {
    case CoteGauche:
        a.AfficherMessage("Le joueur gauche a gagne!");
        PartieEnCours = 0;
        break;
    case CoteDroit:
        a.AfficherMessage("Le joueur droit a gagne!");
        PartieEnCours = 0;
        break;
    default:
        break;
    }
}

void RetenirReponse(int32_t cote, const Reponse& r) {
    CoteMoteur = cote;
    CoupChoisi = r.choisi;
    (cote == CoteGauche ? EvaluationGauche : EvaluationDroite) = r.valeur;
}

void DessinerCoupMachine(Affichage& a, int32_t marque) {
    a.DessinerDamier();
    if (marque != AUCUNE_CASE)
        a.MarquerCase(marque, MarqueRonde,
                      marque == CaseBalle(DamierCourant) ? ModeMarque::Complete
                                                         : ModeMarque::Sombre);
    a.EmettreBip();
    a.AfficherPlateau();
}

void AdopterCoupChoisi(Affichage& a, int32_t marque) {
    // The position changes before the drawing, because DessinerCoupMachine compares the mark with
    // the ball's cell in DamierCourant to choose the dot's colour.
    DamierCourant = CoupChoisi;
    DessinerCoupMachine(a, marque);
    PasserLeTrait();
    a.AfficherTemps();
}

int32_t ChercherPour(int32_t cote) {
    const Reponse r =
        Chercher({DamierCourant, cote, cote == CoteGauche ? JoueurGauche : JoueurDroit});
    RetenirReponse(cote, r);
    return r.valeur;
}

// A computer on the right plays if there is one, otherwise the left one does. CoupChoisi is read
// straight after the search, so PendantRecherche must not return before the search has finished.
// The mark is worked out as an argument, while DamierCourant still holds the position before the
// reply.
void JouerCoupMoteur(Affichage& a, int32_t p) {
    a.PendantRecherche([] { ChercherPour(JoueurDroit > 0 ? CoteDroit : CoteGauche); });
    // Only a reply to a placement is marked; when nothing changed the dot falls on that man.
    AdopterCoupChoisi(a,
                      p == AUCUNE_CASE ? AUCUNE_CASE : CaseAMarquer(DamierCourant, CoupChoisi, p));
    AnnoncerGagnant(a);
}

void IntersectionClickee(Affichage& a, int32_t X, int32_t Y) {
    const int32_t c = CaseDuPoint(X, Y);
    if (c == AUCUNE_CASE || !PartieEnCours) return;

    const int32_t etat = EtatCase(DamierCourant, c);
    if (etat == Balle) {
        a.EmettreBip();
        SautsPossibles(DamierCourant, c, DestinationsBalle);
        if (DestinationsBalle[0] == 0) {
            a.AfficherMessage("Coup Illegal!");
            return;
        }
        ModeSaut = 1;
        SautEffectue = 0;
        a.DessinerDamier();
        MarquerSelection(a, c);
        a.AfficherPlateau();
        return;
    }
    if (etat != Vide) {
        a.AfficherMessage("Coup Illegal!");
        return;
    }

    if (!ModeSaut) { // a placement
        PoserEtMontrer(a, c);
        if (UnOrdinateurJoue()) JouerCoupMoteur(a, c);
        return;
    }

    if (AppartientTableauBorne(DestinationsBalle, c)) { // one jump of the sequence
        JouerSaut(DamierCourant, c);
        // A jump onto an intersection can already win, so the winner is tested after each jump.
        // The emptied list leaves no destination to click, and neither a clock step nor a reply
        // follows.
        if (Gagnant(DamierCourant) != 0) {
            ViderTableauBorne(DestinationsBalle);
            a.DessinerDamier();
            a.MarquerCase(c, Marque, ModeMarque::Complete);
            a.EmettreBip();
            a.AfficherPlateau();
            AnnoncerGagnant(a);
            return;
        }
        SautEffectue = 1;
        SautsPossibles(DamierCourant, c, DestinationsBalle);
        a.DessinerDamier();
        MarquerSelection(a, c);
        // With no further jump the sequence closes by itself: the clocks step and a computer may
        // reply. Otherwise the selection stays open for another jump or for CoupTermineClick.
        if (DestinationsBalle[0] == 0) ModeSaut = 0;
        a.EmettreBip();
        a.AfficherPlateau();
        if (!ModeSaut) {
            PasserLeTrait();
            a.AfficherTemps();
            if (UnOrdinateurJoue()) JouerCoupMoteur(a, AUCUNE_CASE);
        }
        return;
    }

    // Once a jump has been made the move belongs to the ball, so an empty cell outside the list is
    // refused instead of receiving a man.
    if (SautEffectue) {
        a.AfficherMessage("Cliquez une intersection marquee d'un rond!");
        return;
    }

    // Ball selected, no jump made yet: a placement that keeps the selection, with no reply.
    PoserEtMontrer(a, c);
}

void ButGaucheClicke(Affichage& a) {
    CliqueBut(a, BUT_GAUCHE);
}
void ButDroitClicke(Affichage& a) {
    CliqueBut(a, BUT_DROIT);
}

// Hands the move over with or without a jump: after one it ends the sequence, without one it is a
// pass.
void CoupTermineClick(Affichage& a) {
    if (!PartieEnCours) return; // no move on a finished game
    ModeSaut = 0;
    SautEffectue = 0;
    a.DessinerDamier();
    a.AfficherPlateau();
    PasserLeTrait();
    a.AfficherTemps();
    if (JoueurDroit > 0) JouerCoupMoteur(a, AUCUNE_CASE);
}

void NouvellePartie(Affichage& a) {
    // The board is emptied before the ball is placed; the other order would wipe the ball away.
    ViderDamier();
    InitialiserHorloges();
    PlacerBalleInitiale();
    a.AfficherTemps();
    a.DessinerDamier();
    a.AfficherPlateau();
    ModeSaut = 0;
    SautEffectue = 0;
    PartieEnCours = 1;
}

void NouveauClick(Affichage& a) {
    NouvellePartie(a);
}
