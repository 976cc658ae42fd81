/*
 * Turns clicks into changes of the Partie: a handler alters the position or the selection, draws
 * through Affichage, steps the clocks when a move is over, and hands back a Reponse1 when a
 * computer has to answer. Nothing is searched here, so the caller must run that Deroulement or the
 * reply is not played. Between clicks the state lives in the Partie: modeSaut while the ball is
 * selected, sautEffectue once it has jumped, and destinations, whose element 0 counts the cells
 * that follow. Once enCours is false, clicks on the board, the goals or "Coup Termine" change
 * nothing.
 */
#include "Controleur.h"

#include "PartieMachines.h"
#include "TableauBorne.h"

namespace {

// A man placed by the human: drawn with a black dot, the clocks step.
void PoserEtMontrer(Partie& p, Affichage& a, int32_t c) {
    PoserPierre(p.position, c);
    a.DessinerDamier();
    a.MarquerCase(c, MarqueRonde, ModeMarque::Sombre);
    a.EmettreBip();
    a.AfficherPlateau();
    PasserLeTrait(p.pendule);
    a.AfficherTemps();
}

void MarquerSelection(const Partie& p, Affichage& a, int32_t balle) {
    a.MarquerCase(balle, Marque, ModeMarque::Complete);
    // Cells start at index 1 because element 0 is their count; with a count of 0 only the triangle
    // shows.
    for (int32_t j = 1; j <= p.destinations[0]; ++j)
        a.MarquerCase(p.destinations[j], MarqueRonde, ModeMarque::Complete);
}

void CliqueBut(Partie& p, Affichage& a, int32_t but) {
    // A goal is taken only if the latest list of destinations holds it; any other click on it is
    // dropped without a message.
    if (!p.enCours || !p.modeSaut || !AppartientTableauBorne(p.destinations, but)) return;
    JouerSautBut(p.position, but);
    a.DessinerDamier();
    a.MarquerCase(but, Marque, ModeMarque::Complete);
    a.EmettreBip();
    a.AfficherPlateau();
    // The names are crossed: a ball in the left goal is a win for the right player.
    a.AfficherMessage(but == BUT_GAUCHE ? "Le joueur droit a gagne!" : "Le joueur gauche a gagne!");
    p.enCours = false;
}

// The computer's reply as a run of one search.
class Reponse1 : public Deroulement {
  public:
    // The side is settled here, not at the search: with computers on both sides the right one
    // answers. The game and the display are held by reference and must outlive the run.
    Reponse1(Partie& p, Affichage& a, int32_t pose)
        : p_(p), a_(a), pose_(pose), cote_(p.joueurDroit > 0 ? CoteDroit : CoteGauche) {}

    // Gives the same search again until Prendre has set fait_, then ends the run.
    bool Besoin(Requete& r) override {
        if (fait_) return false;
        r = DemandeCoup(p_, cote_);
        return true;
    }
    void Prendre(const Reponse& r) override {
        fait_ = true;
        RetenirReponse(p_, cote_, r);
        // Only a reply to a placement is marked; when nothing changed the dot falls on that man.
        const int32_t marque =
            pose_ == AUCUNE_CASE ? AUCUNE_CASE : CaseAMarquer(p_.position, r.choisi, pose_);
        // The mark had to be worked out first, since this call overwrites the position it was
        // compared with. The win is tested afterwards, on the new position.
        AdopterCoup(p_, a_, r.choisi, marque);
        AnnoncerGagnant(p_, a_);
    }

  private:
    Partie& p_;
    Affichage& a_;
    int32_t pose_;
    int32_t cote_;
    bool fait_ = false;
};

} // namespace

int32_t CaseAMarquer(const Damier& avant, const Damier& apres, int32_t defaut) {
    if (CaseBalle(apres) != CaseBalle(avant)) return CaseBalle(apres);
    int32_t m = defaut;
    // There is no early exit, so the highest new cell wins: new men on 40 and 75 give 75.
    for (int32_t i = 0; i < NombreCases; ++i)
        if (EtatCase(avant, i) == Vide && EtatCase(apres, i) == Pierre) m = i;
    return m;
}

void AnnoncerGagnant(Partie& p, Affichage& a) {
    switch (Gagnant(p.position)) {
    case CoteGauche:
        a.AfficherMessage("Le joueur gauche a gagne!");
        p.enCours = false;
        break;
    case CoteDroit:
        a.AfficherMessage("Le joueur droit a gagne!");
        p.enCours = false;
        break;
    default:
        break;
    }
}

void RetenirReponse(Partie& p, int32_t cote, const Reponse& r) {
    p.Evaluation(cote) = r.valeur;
}

void DessinerCoupMachine(const Partie& p, Affichage& a, int32_t marque) {
    a.DessinerDamier();
    if (marque != AUCUNE_CASE)
        a.MarquerCase(marque, MarqueRonde,
                      marque == CaseBalle(p.position) ? ModeMarque::Complete : ModeMarque::Sombre);
    a.EmettreBip();
    a.AfficherPlateau();
}

void AdopterCoup(Partie& p, Affichage& a, const Damier& choisi, int32_t marque) {
    // The position changes before the drawing, which compares the mark with the ball's new cell to
    // choose the dot.
    p.position = choisi;
    DessinerCoupMachine(p, a, marque);
    PasserLeTrait(p.pendule);
    a.AfficherTemps();
}

std::unique_ptr<Deroulement> ReponseMachine(Partie& p, Affichage& a, int32_t pose) {
    return std::make_unique<Reponse1>(p, a, pose);
}

// Sorts the click by the cell's content first, then by modeSaut. The ball's cell selects it, a man
// is refused, and an empty cell is a placement or, with the ball selected, a landing if
// destinations holds it.
std::unique_ptr<Deroulement> IntersectionClickee(Partie& p, Affichage& a, int32_t c) {
    if (c == AUCUNE_CASE || !p.enCours) return nullptr;

    const int32_t etat = EtatCase(p.position, c);
    if (etat == Balle) {
        a.EmettreBip();
        SautsPossibles(p.position, c, p.destinations);
        // A ball that cannot jump is refused before modeSaut and sautEffectue are touched.
        if (p.destinations[0] == 0) {
            a.AfficherMessage("Coup Illegal!");
            return nullptr;
        }
        p.modeSaut = true;
        p.sautEffectue = false;
        a.DessinerDamier();
        MarquerSelection(p, a, c);
        a.AfficherPlateau();
        return nullptr;
    }
    if (etat != Vide) {
        a.AfficherMessage("Coup Illegal!");
        return nullptr;
    }

    if (!p.modeSaut) { // a placement
        PoserEtMontrer(p, a, c);
        return p.UnOrdinateurJoue() ? ReponseMachine(p, a, c) : nullptr;
    }

    if (AppartientTableauBorne(p.destinations, c)) { // one jump of the sequence
        JouerSaut(p.position, c);
        // A landing can win without entering a goal. The list of destinations is emptied and the
        // game ends here, with no step of the clocks and no reply.
        if (Gagnant(p.position) != 0) {
            ViderTableauBorne(p.destinations);
            a.DessinerDamier();
            a.MarquerCase(c, Marque, ModeMarque::Complete);
            a.EmettreBip();
            a.AfficherPlateau();
            AnnoncerGagnant(p, a);
            return nullptr;
        }
        p.sautEffectue = true;
        SautsPossibles(p.position, c, p.destinations);
        a.DessinerDamier();
        MarquerSelection(p, a, c);
        // With no further jump the sequence closes by itself, without "Coup Termine". sautEffectue
        // stays true, which does no harm as it is tested only where modeSaut is set.
        if (p.destinations[0] == 0) p.modeSaut = false;
        a.EmettreBip();
        a.AfficherPlateau();
        // The turn passes once for the whole sequence, so the clocks wait while another jump is
        // possible.
        if (p.modeSaut) return nullptr;
        PasserLeTrait(p.pendule);
        a.AfficherTemps();
        return p.UnOrdinateurJoue() ? ReponseMachine(p, a, AUCUNE_CASE) : nullptr;
    }

    if (p.sautEffectue) {
        a.AfficherMessage("Cliquez une intersection marquee d'un rond!");
        return nullptr;
    }

    // Ball selected, no jump made yet: a placement that keeps the selection, with no reply.
    PoserEtMontrer(p, a, c);
    return nullptr;
}

void ButGaucheClicke(Partie& p, Affichage& a) {
    CliqueBut(p, a, BUT_GAUCHE);
}
void ButDroitClicke(Partie& p, Affichage& a) {
    CliqueBut(p, a, BUT_DROIT);
}

// Ends a jump sequence, or passes when no jump was made. The position stays as it is; only the
// selection and the clocks change.
std::unique_ptr<Deroulement> CoupTermineClick(Partie& p, Affichage& a) {
    if (!p.enCours) return nullptr; // no move on a finished game
    p.modeSaut = false;
    p.sautEffectue = false;
    a.DessinerDamier();
    a.AfficherPlateau();
    PasserLeTrait(p.pendule);
    a.AfficherTemps();
    return p.joueurDroit > 0 ? ReponseMachine(p, a, AUCUNE_CASE) : nullptr;
}

void NouvellePartie(Partie& p, Affichage& a) {
    // The board is emptied before the ball is placed, or the ball would be wiped with it. The
    // players' kinds are left as they are.
    ViderDamier(p.position);
    InitialiserHorloges(p.pendule);
    PlacerBalleInitiale(p.position);
    a.AfficherTemps();
    a.DessinerDamier();
    a.AfficherPlateau();
    p.modeSaut = false;
    p.sautEffectue = false;
    p.enCours = true;
}

void MontrerPartie(const Partie& p, Affichage& a) {
    a.DessinerDamier();
    // enCours is tested too because a win in a goal leaves modeSaut set.
    if (p.enCours && p.modeSaut) MarquerSelection(p, a, CaseBalle(p.position));
    a.AfficherPlateau();
}

void NouveauClick(Partie& p, Affichage& a) {
    NouvellePartie(p, a);
}
