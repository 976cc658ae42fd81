/*
 * Records a game by comparing the Partie before and after each event, and keeps stacks for undo
 * and redo. A click is bracketed by Avant and Apres; a computer's move is followed by
 * ApresMachine, which compares with vu_, the state last seen. Moves go into coups_, of which the
 * first joues_ are on the board, while the jumps of a sequence gather in chemin_ until it closes
 * as one move. Annuler and Refaire restore saved states, Aller goes to a given move, and Feuille
 * and Charger convert the record to and from an Enregistrement.
 */
#include "HistoriquePartie.h"

#include <algorithm>

#include "CoupsNotes.h"

namespace {

// The side whose player made a move: the one side of that sort (human or computer), else the
// side the clocks charged.
int32_t CoteDuJoueur(const Partie& p, bool humain, int32_t trait) {
    // With a human on the left and a computer on the right, humain = true gives left and false
    // gives right. With two players of the same sort both tests agree, and the trait decides.
    const bool gauche = (p.joueurGauche == Humain) == humain;
    const bool droit = (p.joueurDroit == Humain) == humain;
    if (gauche != droit) return gauche ? CoteGauche : CoteDroit;
    return trait == CoteDroit ? CoteDroit : CoteGauche;
}

bool MemeJeu(const EtatPartie& a, const Partie& p) {
    return a.position == p.position && a.trait == p.pendule.trait && a.enCours == p.enCours;
}

} // namespace

// Of the clocks only the trait is kept, so going back does not give time back.
EtatPartie Capturer(const Partie& p) {
    EtatPartie e;
    e.position = p.position;
    std::copy(std::begin(p.destinations), std::end(p.destinations), e.destinations);
    e.enCours = p.enCours;
    e.modeSaut = p.modeSaut;
    e.sautEffectue = p.sautEffectue;
    e.trait = p.pendule.trait;
    e.evaluationGauche = p.evaluationGauche;
    e.evaluationDroite = p.evaluationDroite;
    return e;
}

void Restituer(Partie& p, const EtatPartie& e) {
    p.position = e.position;
    std::copy(std::begin(e.destinations), std::end(e.destinations), p.destinations);
    p.enCours = e.enCours;
    p.modeSaut = e.modeSaut;
    p.sautEffectue = e.sautEffectue;
    p.pendule.trait = e.trait;
    p.evaluationGauche = e.evaluationGauche;
    p.evaluationDroite = e.evaluationDroite;
}

// Drops the moves but not the undo and redo stacks; Commencer clears those as well.
void HistoriquePartie::Repartir(const EtatPartie& depart) {
    depart_ = depart;
    coups_.clear();
    joues_ = 0;
    fin_.reset();
    chemin_.clear();
    ouvert_ = false;
}

void HistoriquePartie::Commencer(const Partie& p) {
    Effacer();
    Repartir(Capturer(p));
    vu_ = depart_;
}

void HistoriquePartie::Avant(const Partie& p) {
    candidat_ = Capturer(p);
    // A position set from outside the game's moves starts the record from it.
    if (p.position != vu_.position) Repartir(candidat_);
}

void HistoriquePartie::Apres(const Partie& p) {
    // Selecting the ball, an illegal click or a click on a finished game changes neither the
    // position nor the trait: no move began.
    const bool coup = !MemeJeu(candidat_, p);
    if (coup) {
        if (!ouvert_) {
            // A chain still pending is closed first, because the joues_ and chemin_ saved below
            // must account for it.
            FermerChaine(vu_);
            Tronquer();
            // Pushed once for a whole sequence, at its first jump, so a single Annuler takes back
            // all its jumps. cote_ is saved before it changes to the new mover.
            reprises_.push_back({candidat_, joues_, chemin_, cote_});
            cote_ = CoteDuJoueur(p, true, candidat_.trait);
        }
        refaits_.clear(); // another line of play: what was taken back is gone
        ouvert_ = p.enCours && p.modeSaut && p.sautEffectue;
        const int32_t balle = CaseBalle(candidat_.position);
        if (CaseBalle(p.position) != balle) { // a jump
            // The first jump also stores the cell it left: 100 to 102 gives {100, 102}, and a
            // second jump to 104 gives {100, 102, 104}.
            if (chemin_.empty()) chemin_.push_back(balle);
            chemin_.push_back(CaseBalle(p.position));
            if (!ouvert_) FermerChaine(Capturer(p));
        } else if (p.position != candidat_.position) { // a man
            // A pending chain goes into the list ahead of the man, ending on the position before
            // the man was placed.
            FermerChaine(candidat_);
            int32_t pose = -1;
            for (int32_t k = 0; k < CASES_MAX && pose < 0; ++k)
                if (EtatCase(candidat_.position, k) == ::Vide && EtatCase(p.position, k) == Pierre)
                    pose = k;
            Noter({pose, {}}, cote_, Capturer(p));
        } else if (!chemin_.empty()) { // "Coup Termine" ends the sequence
            FermerChaine(Capturer(p));
        } else { // "Coup Termine" with no jump: a pass
            Noter({}, cote_, Capturer(p));
        }
    }
    vu_ = Capturer(p);
}

void HistoriquePartie::ApresMachine(const Partie& p) {
    if (MemeJeu(vu_, p)) return; // nothing played (a hint)
    // The human's sequence must be in the list before the reply that follows it.
    FermerChaine(vu_);
    refaits_.clear();
    // Only the two positions are known here, so the move is deduced from them.
    const std::optional<CoupNote> coup = CoupEntre(vu_.position, p.position);
    if (!coup) { // not a move from the position last seen: the record starts here
        Commencer(p);
        return;
    }
    // Nothing is pushed on reprises_ for a computer's move: one Annuler goes back to before the
    // human's move and so takes the reply with it.
    Noter(*coup, CoteDuJoueur(p, false, vu_.trait), Capturer(p));
    // A game that ended without a winning ball has its outcome only in p.issue. It is kept after
    // Noter, which resets fin_.
    if (!p.enCours && Gagnant(p.position) == 0) fin_ = p.issue;
    vu_ = Capturer(p);
}

// Cuts the moves beyond the one on the board: with 10 recorded and joues_ = 6, the last four go,
// and the outcome that belonged to them.
void HistoriquePartie::Tronquer() {
    if (joues_ >= coups_.size()) return;
    coups_.resize(joues_);
    fin_.reset();
}

void HistoriquePartie::Noter(const CoupNote& coup, int32_t cote, const EtatPartie& apres) {
    Tronquer();
    coups_.push_back({coup, cote, apres});
    joues_ = coups_.size();
    fin_.reset();
}

void HistoriquePartie::FermerChaine(const EtatPartie& apres) {
    if (chemin_.empty()) return;
    Noter({-1, chemin_}, cote_, apres);
    chemin_.clear();
}

void HistoriquePartie::Reprendre(Partie& p, const Reprise& r) {
    Restituer(p, r.etat);
    // The saved count is capped, as the list may have become shorter since.
    joues_ = std::min(r.joues, coups_.size());
    chemin_ = r.chemin;
    cote_ = r.cote;
    // Back in the middle of a jump sequence, its next jumps belong to the move again.
    ouvert_ = p.enCours && p.modeSaut && p.sautEffectue;
    vu_ = Capturer(p);
}

// Moves taken back stay in coups_; only joues_ goes down, so Refaire can bring them back. They are
// cut when a different move is noted.
bool HistoriquePartie::Annuler(Partie& p) {
    if (reprises_.empty()) return false;
    // The present state is saved before Reprendre overwrites the game.
    refaits_.push_back(Point(p));
    Reprendre(p, reprises_.back());
    // Removed only now, since Reprendre was reading this entry by reference.
    reprises_.pop_back();
    return true;
}

bool HistoriquePartie::Refaire(Partie& p) {
    if (refaits_.empty()) return false;
    reprises_.push_back(Point(p));
    Reprendre(p, refaits_.back());
    refaits_.pop_back();
    return true;
}

void HistoriquePartie::Effacer() {
    reprises_.clear();
    refaits_.clear();
    ouvert_ = false;
}

// k counts the moves played: 0 is the start and 3 the state after coups_[2]. Beyond the end it
// returns false with nothing changed. Undo and redo are forgotten on success.
bool HistoriquePartie::Aller(Partie& p, std::size_t k) {
    if (k > coups_.size()) return false;
    Effacer();
    Restituer(p, k == 0 ? depart_ : coups_[k - 1].apres);
    // The outcome belongs to the last move only.
    if (k == coups_.size() && fin_) p.issue = *fin_;
    joues_ = k;
    chemin_.clear();
    vu_ = Capturer(p);
    return true;
}

Enregistrement HistoriquePartie::Feuille(const Partie& p, const std::string& date,
                                         bool toute) const {
    Enregistrement e;
    e.gauche = NomDe({p.joueurGauche, p.budgetMaitre});
    e.droit = NomDe({p.joueurDroit, p.budgetMaitre});
    e.date = date;
    e.depart = depart_.position;
    const std::size_t n = toute ? coups_.size() : joues_;
    int32_t attendu = CoteGauche;
    for (std::size_t i = 0; i < n; ++i) {
        // The sheet names no sides, so they must alternate from the left; an empty move, a pass,
        // fills each gap. Moves by left, left, right become four entries: move, pass, move, move.
        if (coups_[i].cote != attendu) e.liste.emplace_back();
        e.liste.push_back(coups_[i].coup);
        attendu = Adversaire(coups_[i].cote);
    }
    // Counted after the passes were added, so it can exceed n.
    e.coups = static_cast<int32_t>(e.liste.size());
    const Damier& fin = n == 0 ? depart_.position : coups_[n - 1].apres.position;
    // A ball that has arrived decides by itself. The stored outcome counts only when the whole
    // record is written, since a shorter one stops before it.
    if (Gagnant(fin) != 0) {
        e.resultat = Gagnant(fin);
        e.raison = NomRaison(RaisonFin::BalleArrivee);
    } else if (fin_ && n == coups_.size()) {
        e.resultat = fin_->resultat;
        e.raison = NomRaison(fin_->raison);
    } else {
        e.resultat = 0;
        e.raison = "unfinished";
    }
    return e;
}

// Replays the moves on local copies, and touches the game and the record only once everything has
// been accepted; a refusal leaves both as they were.
bool HistoriquePartie::Charger(Partie& p, const Enregistrement& e, std::string& pourquoi) {
    const std::optional<JoueurNomme> g = LireJoueur(e.gauche), d = LireJoueur(e.droit);
    // Indexed by side, so slot 0 is only a filler; -1 marks a name that could not be read.
    const int32_t types[3] = {0, g ? g->type : -1, d ? d->type : -1};
    if (types[CoteGauche] < 0 || types[CoteDroit] < 0) {
        pourquoi = "unknown player '" + (types[CoteGauche] < 0 ? e.gauche : e.droit) + "'";
        return false;
    }
    if (!EstIntersection(CaseBalle(e.depart)) || Gagnant(e.depart) != 0) {
        pourquoi = "the starting position is a finished game";
        return false;
    }
    EtatPartie depart;
    depart.position = e.depart;
    std::vector<CoupJoue> coups;
    EtatPartie etat = depart;
    int32_t cote = CoteGauche;
    for (std::size_t i = 0; i < e.liste.size(); ++i) {
        const std::string numero = "move " + std::to_string(i + 1);
        if (Gagnant(etat.position) != 0) {
            pourquoi = numero + " follows the end of the game";
            return false;
        }
        // A pass is taken from either side: the window records one where a side's turn went by.
        if (!EstPasse(e.liste[i]) &&
            !JouerCoupNote(etat.position, e.liste[i], types[cote], cote, pourquoi)) {
            pourquoi = numero + " (" + TexteCoup(e.liste[i]) + "): " + pourquoi;
            return false;
        }
        // The side flips before the move is stored: etat.trait is then the next to play, and
        // Adversaire(cote) the one who moved.
        cote = Adversaire(cote);
        etat.trait = cote;
        etat.enCours = Gagnant(etat.position) == 0;
        coups.push_back({e.liste[i], Adversaire(cote), etat});
    }
    const int32_t gagnant = Gagnant(etat.position);
    std::optional<IssuePartie> fin;
    const bool balle = e.raison == NomRaison(RaisonFin::BalleArrivee);
    // With a winner, the reason must be the ball's arrival and the result that side; without one,
    // that reason is refused.
    if (gagnant != 0 ? !balle || e.resultat != gagnant : balle) {
        pourquoi = "the moves and the result 'result " + std::to_string(e.resultat) + " " +
                   e.raison + "' disagree";
        return false;
    }
    if (gagnant == 0 && e.resultat != 0) { // ended on time or by the moves' limit
        // A reason other than time is taken as the limit of moves. The last state, or the start if
        // there are no moves, is then marked finished so that Aller restores it so.
        fin = IssuePartie{
            e.resultat,
            e.raison == NomRaison(RaisonFin::Temps) ? RaisonFin::Temps : RaisonFin::Coups, e.coups};
        (coups.empty() ? depart : coups.back().apres).enCours = false;
    }
    p.joueurGauche = types[CoteGauche];
    p.joueurDroit = types[CoteDroit];
    if (g->type == TypeMaitre) p.budgetMaitre = g->budget;
    if (d->type == TypeMaitre) p.budgetMaitre = d->budget;
    // Commencer resets the start, the moves and the outcome, so the loaded ones are put in after
    // it. Aller then sets the game to the last move.
    Commencer(p);
    depart_ = depart;
    coups_ = std::move(coups);
    fin_ = fin;
    Aller(p, coups_.size());
    return true;
}
