#include "Evaluations.h"

#include "Moteur.h"

namespace litteral {

namespace {

inline int32_t PourMoteur(int32_t v) {
    return CoteMoteur == CoteGauche ? v : -v;
}

// Value of a ball in a goal, seen from the left side; 0 when the ball is on the board.
inline int32_t ValeurBut(int32_t b) {
    if (b == BUT_DROIT) return VICTOIRE;
    if (b == BUT_GAUCHE) return -VICTOIRE;
    return 0;
}

// Value of a decided position for the left side: ball in a goal or on an edge column.
inline int32_t ValeurDecidee(const Damier& p) {
    switch (Gagnant(p)) {
    case CoteGauche:
        return VICTOIRE;
    case CoteDroit:
        return -VICTOIRE;
    default:
        return 0;
    }
}

// Depth-first walk of every jump chain. `Max` looks for the largest column (the right goal is
// 20 and ends the walk), otherwise the smallest (the left goal is -20). Landing jumps are
// counted; at the limit no further jump is tried and every level returns what it has.
template <bool Max> struct Portee {
    int32_t sauts = 0;
    bool limite = false;

    int32_t Explore(const Damier& p) {
        const int32_t b = CaseBalle(p);
        if (b == BUT_GAUCHE) return -20;
        if (b == BUT_DROIT) return 20;
        constexpr int32_t but = Max ? BUT_DROIT : BUT_GAUCHE;
        constexpr int32_t extreme = Max ? 20 : -20;
        int32_t meilleur = Colonne[b];
        for (const int32_t s : DirectionsSaut) {
            const int32_t c = SautDansDirection(p, b, s);
            if (c < 0) continue;
            if (c == but) return extreme;
            if (c >= CASES_MAX) continue; // the other goal changes nothing
            if (sauts == PORTEE_SAUTS_MAX) {
                limite = true;
                return meilleur;
            }
            ++sauts;
            Damier apres = p;
            PoserSaut(apres, b, s, c);
            const int32_t r = Explore(apres);
            if (r == extreme) return extreme;
            if (Max ? r > meilleur : r < meilleur) meilleur = r;
            if (limite) return meilleur;
        }
        return meilleur;
    }
};

} // namespace

int32_t SautsDernierePortee = 0;

int32_t PorteeMax(const Damier& p) {
    Portee<true> portee;
    const int32_t r = portee.Explore(p);
    SautsDernierePortee = portee.sauts;
    return r;
}

int32_t PorteeMin(const Damier& p) {
    Portee<false> portee;
    const int32_t r = portee.Explore(p);
    SautsDernierePortee = portee.sauts;
    return r;
}

int32_t EvalueSimplet(const Damier& p) {
    const int32_t b = CaseBalle(p);
    const int32_t v = ValeurDecidee(p);
    return PourMoteur(v != 0 ? v : Colonne[b]);
}

int32_t EvalueGusmir(const Damier& p) {
    return PourMoteur(ValeurDecidee(p));
}

int32_t EvalueHurnavi(const Damier& p) {
    const int32_t b = CaseBalle(p);
    if (b >= CASES_MAX) return PourMoteur(ValeurBut(b));
    const int32_t x = Colonne[b];
    const int32_t y = Ligne[b];
    int32_t v = 0;
    if (CoteMoteur == CoteGauche) {
        v = x;
        for (int32_t i = x + 1; i <= 19; ++i) {
            const int32_t d = i - x;
            if (d % 2 == 1 && EtatCase(p, CaseXY[i][y]) == Pierre) v += 19 - d;
        }
    } else if (CoteMoteur == CoteDroit) {
        v = 19 - x;
        for (int32_t i = 1; i <= x - 1; ++i) {
            const int32_t d = x - i;
            if (d % 2 == 1 && EtatCase(p, CaseXY[i][y]) == Pierre) v += 19 - d;
        }
    }
    return v;
}

int32_t EvalueTulvane(const Damier& p) {
    const int32_t b = CaseBalle(p);
    if (b >= CASES_MAX) return PourMoteur(ValeurBut(b));
    return PourMoteur(PorteeMax(p) + PorteeMin(p));
}

int32_t EvalueIntrospect(const Damier& p) {
    const int32_t b = CaseBalle(p);
    if (b >= CASES_MAX) return PourMoteur(ValeurBut(b));
    const int32_t r = CoteMoteur == CoteGauche ? PorteeMax(p) : PorteeMin(p);
    return PourMoteur(r + 100 * Colonne[b]);
}

int32_t EvalueWelkamp(const Damier& p) {
    const int32_t b = CaseBalle(p);
    if (b >= CASES_MAX) return PourMoteur(ValeurBut(b));
    return PourMoteur(Colonne[b]);
}

int32_t EvalueDorvel(const Damier& p) {
    const int32_t b = CaseBalle(p);
    if (b >= CASES_MAX) return PourMoteur(ValeurBut(b));
    const bool gauche = CoteMoteur == CoteGauche;
    auto colonnePourCote = [gauche](int32_t i) { return gauche ? Colonne[i] : 19 - Colonne[i]; };
    auto ecartMilieu = [](int32_t i) {
        const int32_t e = Ligne[i] - 10;
        return e < 0 ? -e : e;
    };

    const int32_t g = ecartMilieu(b);
    const int32_t colonneBalle = colonnePourCote(b);
    int32_t v = 100 * colonneBalle + 100 * g;

    int32_t c = 0;
    int32_t d = 0;
    int32_t n = 0;
    for (int32_t j = 0; j < CASES_MAX; ++j) {
        if (EtatCase(p, j) != Pierre) continue;
        c += colonnePourCote(j);
        const int32_t e = ecartMilieu(j) - g;
        d += e < 0 ? -e : e;
        ++n;
    }
    if (n > 0) {
        if (gauche && colonneBalle <= 10)
            v += (20 * (c - d)) / n;
        else
            v += (20 * (c + d)) / n;
    }
    return v;
}

} // namespace litteral
