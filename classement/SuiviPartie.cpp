/*
 * Follows the game being played and turns its end into one rated result. Observer starts following
 * when a human faces a computer, keeping the opponent, the human's side and the board as they are
 * then. Later calls compare the game with what was kept, and either count its result or hand it to
 * Abandonner, which counts a loss.
 */
#include "SuiviPartie.h"

#include "EloNiveaux.h"
#include "NiveauxMaitre.h"

namespace classement {

namespace {

// A measured rating's deviation from its 95 % interval's half-width.
double Ecart(const EloMesure& m) {
    // For example, a half-width of 98 gives a deviation of 50.
    return m.demiIntervalle / 1.96;
}

} // namespace

AdversaireClasse AdversaireDe(int32_t type, const BudgetMaitre& budget) {
    if (type == TypeMaitre) {
        // A level that Niveau turns down is read as the top one. Levels start at 1, the table at
        // 0.
        const int32_t niveau = Niveau(budget.niveau) ? budget.niveau : NIVEAUX_MAITRE;
        const EloMesure& m = ELO_NIVEAUX[niveau - 1];
        return {"Maitre:level" + std::to_string(niveau), m.elo, Ecart(m)};
    }
    for (const EloSept& s : ELO_SEPT)
        if (std::string(s.nom) == NomJoueur(type)) return {s.nom, s.mesure.elo, Ecart(s.mesure)};
    return {NomJoueur(type), 0, COTE_INITIALE.rd};
}

std::optional<AdversaireClasse> Adversaire(const Partie& p, int32_t& coteHumain) {
    const bool gaucheHumain = p.joueurGauche == Humain, droitHumain = p.joueurDroit == Humain;
    // Equal flags mean two humans or two computers.
    if (gaucheHumain == droitHumain) return std::nullopt;
    coteHumain = gaucheHumain ? CoteGauche : CoteDroit;
    return AdversaireDe(gaucheHumain ? p.joueurDroit : p.joueurGauche, p.budgetMaitre);
}

bool SuiviPartie::Observer(const Partie& p, Classement& c, int64_t maintenant) {
    int32_t cote = 0;
    const std::optional<AdversaireClasse> a = Adversaire(p, cote);
    if (suivie_) {
        if (!p.enCours) {
            const int32_t gagnant = Gagnant(p.position);
            // Cleared before counting, so further calls on the same finished game add nothing.
            suivie_ = false;
            if (p.position == depart_) return false;
            c.Compter(maintenant, adversaire_.nom, adversaire_.r, adversaire_.rd,
                      gagnant == cote_ ? 1
                      : gagnant == 0   ? 0.5
                                       : 0);
            return true;
        }
        if (a && *a == adversaire_ && cote == cote_) return false;
        // Another opponent, or a human on both sides now: this game is left.
        const bool compte = Abandonner(p, c, maintenant);
        // Abandonner has cleared suivie_, so this call goes no deeper: it only starts following
        // the new game, if it is a rated one.
        Observer(p, c, maintenant);
        return compte;
    }
    if (a && p.enCours) {
        suivie_ = true;
        adversaire_ = *a;
        cote_ = cote;
        depart_ = p.position;
    }
    return false;
}

bool SuiviPartie::Abandonner(const Partie& p, Classement& c, int64_t maintenant) {
    if (!suivie_) return false;
    suivie_ = false;
    if (p.position == depart_) return false;
    c.Compter(maintenant, adversaire_.nom, adversaire_.r, adversaire_.rd, 0);
    return true;
}

} // namespace classement
