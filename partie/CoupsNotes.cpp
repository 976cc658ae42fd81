/*
 * Goes both ways between notated moves and boards: JouerCoupNote checks a move and applies it,
 * CoupEntre recovers the move from the boards before and after. Neither keeps any state between
 * calls.
 */
#include "CoupsNotes.h"

#include "Chercher.h"
#include "Enregistrement.h"

bool JouerCoupNote(Damier& d, const CoupNote& coup, int32_t type, int32_t cote,
                   std::string& pourquoi) {
    const int32_t b = CaseBalle(d);
    if (!EstIntersection(b)) {
        pourquoi = "the ball is in a goal";
        return false;
    }
    if (EstPasse(coup)) {
        // A human passes with "Coup Termine" and no jump; a computer only with nothing to play.
        if (type == Humain || SuccesseursLitteraux(d, type, cote, 0).empty()) return true;
        pourquoi = "a pass, with moves to play";
        return false;
    }
    if (coup.pose >= 0) {
        if (EtatCase(d, coup.pose) != Vide) {
            pourquoi = "cell " + std::to_string(coup.pose) + " is not empty";
            return false;
        }
        MettreCase(d, coup.pose, Pierre);
        return true;
    }
    if (coup.chemin.front() != b) {
        pourquoi = "the ball is on " + std::to_string(b) + ", not on " +
                   std::to_string(coup.chemin.front());
        return false;
    }
    // The chain is played on a copy, so a refusal at its third jump leaves d as it was.
    Damier q = d;
    for (std::size_t i = 1; i < coup.chemin.size(); ++i) {
        const int32_t depuis = coup.chemin[i - 1];
        const int32_t vers = coup.chemin[i];
        // The ball's starting cell is exempt: only a landing can end a chain. In {a, b, c} the
        // test first runs at i = 2, on b.
        if (i > 1 &&
            ChaineFinitSur(type == Humain ? RegleChaines::Humain : RegleChaines::Ordinateur,
                           depuis)) {
            pourquoi = "a human's chain ends on column " + std::to_string(Colonne[depuis]);
            return false;
        }
        // Each jump is checked on the board left by the jumps before it, not on the starting one.
        const int32_t s = PasVers(q, depuis, vers);
        if (s == 0) {
            pourquoi =
                "the ball cannot jump from " + std::to_string(depuis) + " to " + TexteCase(vers);
            return false;
        }
        PoserSautVers(q, depuis, s, vers);
    }
    d = q;
    return true;
}

std::optional<CoupNote> CoupEntre(const Damier& avant, const Damier& apres) {
    if (avant == apres) return CoupNote{};
    const int32_t b = CaseBalle(avant);
    if (!EstIntersection(b)) return std::nullopt;
    // The same ball with one more man is a placement; a chain may also bring the ball back.
    if (CaseBalle(apres) == b) {
        // Exactly one changed cell, from empty to man, makes a placement. Two changes, or a single
        // one of another sort, go on to the search for a chain.
        int32_t pose = -1, changees = 0;
        for (int32_t k = 0; k < CASES_MAX; ++k)
            if (EtatCase(avant, k) != EtatCase(apres, k)) {
                ++changees;
                if (EtatCase(avant, k) == Vide && EtatCase(apres, k) == Pierre) pose = k;
            }
        if (changees == 1 && pose >= 0) return CoupNote{pose, {}};
    }
    // The computer's rule is the wider one, so chains that pass over column 1 or 19 are found too.
    return ChaineEntre(avant, apres, RegleChaines::Ordinateur);
}
