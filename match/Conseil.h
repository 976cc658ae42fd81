#pragma once
// A hint for the side to move: what the strongest computer player would play there. The
// strongest is the roster's JoueurLePlusFort, the winner of the tournament's table
// (tests/golden/ResultaTournoi: 24 points of 24); a test holds the two together.
#include <cstdint>

#include "Chercher.h"
#include "Controleur.h"
#include "Partie.h"

constexpr int32_t JOUEUR_CONSEIL = JoueurLePlusFort;

// The side the next move belongs to: the one the clocks charge next.
inline int32_t CoteAuTrait(const Partie& p) {
    return p.pendule.trait == CoteGauche ? CoteGauche : CoteDroit;
}

inline Requete RequeteConseil(const Partie& p) {
    return {p.position, CoteAuTrait(p), JOUEUR_CONSEIL};
}

// Where the hint shows: the ball's landing place (a goal included), else the new man;
// AUCUNE_CASE when the adviser has nothing to play.
inline int32_t CaseConseillee(const Partie& p, const Reponse& r) {
    return CaseAMarquer(p.position, r.choisi, AUCUNE_CASE);
}
