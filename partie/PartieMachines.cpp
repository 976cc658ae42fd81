#include "PartieMachines.h"

#include <algorithm>

#include "Controleur.h"

namespace {

// The window shows a computer move: its value, the position with the move's dot, the clocks.
void Montrer(Partie& p, Affichage& a, const CoupMachine& coup, const Reponse& r) {
    RetenirReponse(p, coup.cote, r);
    DessinerCoupMachine(p, a, coup.marque);
    a.AfficherTemps();
}

// A game between the two computer players of p, the side p.pendule.trait first.
class PartieEntreMachines : public Deroulement {
  public:
    PartieEntreMachines(Partie& p, Affichage& a) : p_(p), a_(a) {}

    bool Besoin(Requete& r) override {
        if (fini_) return false;
        cote_ = p_.pendule.trait == CoteGauche ? CoteGauche : CoteDroit;
        r = DemandeCoup(p_, cote_);
        return true;
    }
    void Prendre(const Reponse& r) override {
        ++coups_;
        const CoupMachine coup = JouerReponse(p_.position, p_.pendule, cote_, coups_, r);
        Montrer(p_, a_, coup, r);
        RaisonFin raison = RaisonFin::Coups;
        const int32_t resultat = JugerPartie(p_.position, p_.pendule, coups_, raison);
        if (resultat != 0) {
            fini_ = true;
            p_.enCours = false;
            p_.issue = {resultat, raison, coups_};
        }
        a_.ApresCoupMachine(coup);
    }

  private:
    Partie& p_;
    Affichage& a_;
    int32_t cote_ = CoteGauche;
    int32_t coups_ = 0;
    bool fini_ = false;
};

// The left computer player's one move against a human.
class CoupGauche : public Deroulement {
  public:
    CoupGauche(Partie& p, Affichage& a) : p_(p), a_(a) {}

    bool Besoin(Requete& r) override {
        if (fait_) return false;
        r = DemandeCoup(p_, CoteGauche);
        return true;
    }
    void Prendre(const Reponse& r) override {
        fait_ = true;
        const CoupMachine coup = JouerReponse(p_.position, p_.pendule, CoteGauche, 1, r);
        Montrer(p_, a_, coup, r);
        AnnoncerGagnant(p_, a_);
        a_.ApresCoupMachine(coup);
    }

  private:
    Partie& p_;
    Affichage& a_;
    bool fait_ = false;
};

} // namespace

double ResteHorloge(const Pendule& pendule, int32_t cote) {
    const Horloge& h = cote == CoteGauche ? pendule.gauche : pendule.droite;
    const double passe = 3600.0 * h.heures + 60.0 * h.minutes + h.secondes;
    return std::max(0.0, 60.0 * LIMITE_MINUTES - passe);
}

Requete DemandeCoup(const Partie& p, int32_t cote) {
    Requete r{p.position, cote, p.Joueur(cote)};
    r.maitre = p.BudgetMaitreDe(cote);
    // Only a game between computers ends on time. Against a human the clock also runs while
    // the human thinks: a move then takes the time chosen for it, whatever the clock shows.
    const bool entreMachines = p.joueurGauche > 0 && p.joueurDroit > 0;
    r.reste = entreMachines ? ResteHorloge(p.pendule, cote) : 0;
    return r;
}

int32_t JugerPartie(const Damier& position, const Pendule& pendule, int32_t coups,
                    RaisonFin& raison) {
    const int32_t gagnant = Gagnant(position);
    const bool aDroite = gagnant == CoteGauche;
    const bool aGauche = gagnant == CoteDroit;
    if (aDroite || pendule.droite.minutes >= LIMITE_MINUTES) {
        raison = aDroite ? RaisonFin::BalleArrivee : RaisonFin::Temps;
        return 1;
    }
    if (aGauche || pendule.gauche.minutes >= LIMITE_MINUTES) {
        raison = aGauche ? RaisonFin::BalleArrivee : RaisonFin::Temps;
        return 2;
    }
    if (coups > LIMITE_COUPS) {
        raison = RaisonFin::Coups;
        return 3;
    }
    return 0;
}

CoupMachine JouerReponse(Damier& position, Pendule& pendule, int32_t cote, int32_t numero,
                         const Reponse& r) {
    // An unchanged position has nothing to mark.
    const int32_t m = CaseAMarquer(position, r.choisi, AUCUNE_CASE);
    const bool balleBougee = CaseBalle(r.choisi) != CaseBalle(position);
    position = r.choisi;
    PasserLeTrait(pendule);
    return {numero, cote, r.valeur, CaseBalle(position), balleBougee ? AUCUNE_CASE : m, m};
}

std::unique_ptr<Deroulement> LancerPartieClick(Partie& p, Affichage& a) {
    if (p.joueurGauche > 0 && p.joueurDroit > 0) {
        p.modeSaut = false;
        p.sautEffectue = false;
        p.pendule.trait = CoteGauche;
        if (!p.enCours) return nullptr; // the game is over: nothing to play
        return std::make_unique<PartieEntreMachines>(p, a);
    }
    if (p.joueurGauche > 0) {
        if (!p.enCours) return nullptr; // no move on a finished game
        p.modeSaut = false;
        p.sautEffectue = false;
        return std::make_unique<CoupGauche>(p, a);
    }
    return nullptr;
}
