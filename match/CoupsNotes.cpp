#include "CoupsNotes.h"

#include "Chercher.h"
#include "Enregistrement.h"

namespace {

// The step along which the ball on b jumps to t (a landing or a goal), or 0. A goal that
// several lines reach is entered along the first of the row, the diagonal towards row 1 and the
// one towards row 19, as a click on the goal does at the board: the notation names the goal only.
int32_t PasVers(const Damier& d, int32_t b, int32_t t) {
    static constexpr int32_t LignesButGauche[3] = {-1, -20, +18};
    static constexpr int32_t LignesButDroit[3] = {+1, -18, +20};
    if (t == BUT_GAUCHE || t == BUT_DROIT) {
        for (const int32_t s : t == BUT_GAUCHE ? LignesButGauche : LignesButDroit)
            if (SautDansDirection(d, b, s) == t) return s;
        return 0;
    }
    for (const int32_t s : DirectionsSaut)
        if (SautDansDirection(d, b, s) == t) return s;
    return 0;
}

void Sauter(Damier& d, int32_t b, int32_t s, int32_t t) {
    if (t < CASES_MAX)
        PoserSaut(d, b, s, t);
    else
        PoserSautBut(d, b, s, t);
}

// Every man of `apres` is still a man in d: the chain may still lead there.
bool GardeLesHommes(const Damier& d, const Damier& apres) {
    for (int32_t k = 0; k < CASES_MAX; ++k)
        if (EtatCase(apres, k) == Pierre && EtatCase(d, k) != Pierre) return false;
    return true;
}

bool ChercherChaine(const Damier& d, const Damier& apres, std::vector<int32_t>& chemin) {
    const int32_t b = chemin.back();
    for (const int32_t s : DirectionsSaut) {
        const int32_t t = SautDansDirection(d, b, s);
        if (t < 0) continue;
        Damier q = d;
        Sauter(q, b, s, t);
        if (!GardeLesHommes(q, apres)) continue;
        chemin.push_back(t);
        if (q == apres) return true;
        if (t < CASES_MAX && ChercherChaine(q, apres, chemin)) return true;
        chemin.pop_back();
    }
    return false;
}

} // namespace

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
    Damier q = d;
    for (std::size_t i = 1; i < coup.chemin.size(); ++i) {
        const int32_t depuis = coup.chemin[i - 1];
        const int32_t vers = coup.chemin[i];
        if (i > 1 && type == Humain && GagnantSelonBalle(depuis) != 0) {
            pourquoi = "a human's chain ends on column " + std::to_string(Colonne[depuis]);
            return false;
        }
        const int32_t s = PasVers(q, depuis, vers);
        if (s == 0) {
            pourquoi = "the ball cannot jump from " + std::to_string(depuis) + " to " +
                       (vers == BUT_GAUCHE  ? std::string("goal-left")
                        : vers == BUT_DROIT ? std::string("goal-right")
                                            : std::to_string(vers));
            return false;
        }
        Sauter(q, depuis, s, vers);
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
        int32_t pose = -1, changees = 0;
        for (int32_t k = 0; k < CASES_MAX; ++k)
            if (EtatCase(avant, k) != EtatCase(apres, k)) {
                ++changees;
                if (EtatCase(avant, k) == Vide && EtatCase(apres, k) == Pierre) pose = k;
            }
        if (changees == 1 && pose >= 0) return CoupNote{pose, {}};
    }
    CoupNote coup;
    coup.chemin.push_back(b);
    if (!ChercherChaine(avant, apres, coup.chemin)) return std::nullopt;
    return coup;
}
