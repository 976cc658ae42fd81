#include "Conseil.h"

#include <algorithm>
#include <utility>

#include "CoupsSolveur.h"
#include "Solveur.h"

namespace {

// A listed move as a hint. A chain's next click is the ball, unless the ball is selected
// already (or has jumped): then its first landing.
Conseil ConseilDe(const SuccesseurSolveur& s, bool balleChoisie) {
    if (s.coup.pose >= 0) return {SorteConseil::Pose, s.d, s.coup.pose, -1};
    const std::vector<int32_t>& chemin = s.coup.chemin;
    Conseil c{SorteConseil::Saut, s.d, balleChoisie ? chemin[1] : chemin[0], -1};
    c.chemin = chemin;
    return c;
}

ReglagesSolveur ReglagesPreuve(int32_t plies) {
    ReglagesSolveur r;
    r.noeudsMax = NOEUDS_PREUVE_CONSEIL;
    r.pliesMax = plies;
    r.bitsTable = 16;
    r.chaines = RegleChaines::Humain;
    return r;
}

} // namespace

int32_t CoteConseille(const Partie& p) {
    // The computer replies for the right side when it plays it (as the controller's reply does).
    if (p.UnOrdinateurJoue()) return p.joueurDroit > 0 ? CoteGauche : CoteDroit;
    return p.pendule.trait == CoteGauche ? CoteGauche : CoteDroit;
}

Conseiller::Conseiller(const Partie& p) : position_(p.position), cote_(CoteConseille(p)) {
    const bool balleChoisie = p.modeSaut;
    if (!p.enCours || !EstIntersection(CaseBalle(position_))) return;
    const CoupsSolveur coups = ListerCoupsSolveur(position_);
    const int32_t autre = Adversaire(cote_);

    if (SequenceEnCours(p)) {
        // Going on with the chain, or ending it here: never a new man.
        std::vector<Candidat> candidats{{position_, {SorteConseil::Terminer, position_}}};
        const SuccesseurSolveur* gagnant = nullptr;
        for (const SuccesseurSolveur& s : coups.successeurs) {
            if (s.coup.pose >= 0) continue;
            const int32_t g = Gagnant(s.d);
            if (g == cote_ && (!gagnant || s.coup.chemin.size() < gagnant->coup.chemin.size()))
                gagnant = &s;
            if (g == 0) candidats.push_back({s.d, ConseilDe(s, balleChoisie)});
        }
        if (gagnant) {
            conseil_ = ConseilDe(*gagnant, balleChoisie);
            conseil_.pliesGain = 1;
            return;
        }
        // A win two plies after the sequence's end: the other side loses against every reply.
        // The proofs share one budget: they run on the window's thread, and a crowded board can
        // offer thousands of continuations.
        Solveur solveur(ReglagesPreuve(PLIES_PREUVE_CONSEIL - 1));
        uint64_t depense = 0;
        for (const Candidat& c : candidats) {
            if (depense >= NOEUDS_PREUVE_CONSEIL) break;
            const ResultatPreuve r = solveur.Resoudre(c.d, autre);
            depense += r.noeuds;
            if (r.verdict == Verdict::Perte &&
                (conseil_.pliesGain < 0 || r.plies + 1 < conseil_.pliesGain)) {
                conseil_ = c.conseil;
                conseil_.pliesGain = r.plies + 1;
            }
        }
        if (conseil_.pliesGain < 0) Comparer(std::move(candidats));
        return;
    }

    Solveur solveur(ReglagesPreuve(PLIES_PREUVE_CONSEIL));
    const ResultatPreuve preuve = solveur.Resoudre(position_, cote_);
    if (preuve.verdict == Verdict::Gain) {
        if (const auto s = solveur.Reponse(position_, cote_, preuve.plies)) {
            conseil_ = ConseilDe(*s, balleChoisie);
            conseil_.pliesGain = preuve.plies;
            return;
        }
    }
    for (const SuccesseurSolveur& s : coups.successeurs)
        candidats_.push_back({s.d, ConseilDe(s, balleChoisie)});
    racine_ = true;
}

bool Conseiller::Besoin(Requete& r) const {
    if (racine_) {
        r = {position_, cote_, JOUEUR_CONSEIL};
        r.maitre.secondes = SECONDES_CONSEIL;
        r.maitre.chaines = RegleChaines::Humain;
        return true;
    }
    if (valeurs_.size() < candidats_.size()) {
        // The other side's best reply to each continuation, which a human then plays against.
        r = {candidats_[valeurs_.size()].d, Adversaire(cote_), JOUEUR_CONSEIL};
        r.maitre.noeuds = std::max<uint64_t>(1000, NOEUDS_SUITES_CONSEIL / candidats_.size());
        r.maitre.fils = 1;
        return true;
    }
    return false;
}

void Conseiller::Prendre(const Reponse& r) {
    if (!racine_) {
        valeurs_.push_back(r.valeur);
        if (valeurs_.size() == candidats_.size()) Choisir();
        return;
    }
    racine_ = false;
    std::vector<Candidat> humains = std::exchange(candidats_, {});
    const auto meme = [&](const Candidat& c) { return c.d == r.choisi; };
    auto i = std::find_if(humains.begin(), humains.end(), meme);
    // Maitre plays under the human's rule: its move is among the human's. Were it not, the
    // first move that does not lose at once.
    if (i == humains.end())
        i = std::find_if(humains.begin(), humains.end(),
                         [&](const Candidat& c) { return Gagnant(c.d) != Adversaire(cote_); });
    if (i == humains.end()) return;
    conseil_ = i->conseil;
    if (r.valeur == VICTOIRE && r.pliesProuves > 0) conseil_.pliesGain = r.pliesProuves;
    if (r.valeur == -VICTOIRE) {
        conseil_.perdu = true;
        conseil_.pliesPerte = r.pliesProuves;
    }
}

void Conseiller::Comparer(std::vector<Candidat> candidats) {
    candidats_ = std::move(candidats);
    valeurs_.clear();
    if (candidats_.size() == 1) Choisir();
}

// The candidate against which the other side's best reply is worth least to it.
void Conseiller::Choisir() {
    std::size_t meilleur = 0;
    for (std::size_t i = 1; i < valeurs_.size(); ++i)
        if (valeurs_[i] < valeurs_[meilleur]) meilleur = i;
    conseil_ = candidats_[meilleur].conseil;
    // The other side's best reply wins even against the best continuation.
    if (!valeurs_.empty() && valeurs_[meilleur] == VICTOIRE) conseil_.perdu = true;
    candidats_.clear();
    valeurs_.clear();
}
