/*
 * Keeps a stack of game states, one for each move begun, so that moves can be taken back. Avant
 * stores a candidate state, Apres pushes it if the action changed the game, and Annuler pops the
 * latest one into the game, so each Apres relies on the Avant called just before it.
 */
#include "HistoriquePartie.h"

#include <algorithm>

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

void HistoriquePartie::Avant(const Partie& p) {
    candidat_ = Capturer(p);
}

void HistoriquePartie::Apres(const Partie& p) {
    // Selecting the ball, an illegal click or a click on a finished game changes neither the
    // position nor the trait: no move began.
    const bool coup = p.position != candidat_.position || p.pendule.trait != candidat_.trait ||
                      p.enCours != candidat_.enCours;
    if (!coup) return;
    if (!ouvert_) coups_.push_back(candidat_);
    // Stays true while more jumps may follow. In a sequence of three jumps the first pushes its
    // candidate and sets this flag, and the next two find it set and push nothing.
    ouvert_ = p.enCours && p.modeSaut && p.sautEffectue;
}

bool HistoriquePartie::Annuler(Partie& p) {
    if (coups_.empty()) return false;
    Restituer(p, coups_.back());
    coups_.pop_back();
    ouvert_ = false;
    return true;
}

void HistoriquePartie::Effacer() {
    coups_.clear();
    ouvert_ = false;
}
