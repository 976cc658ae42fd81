#include <gtest/gtest.h>

#include <vector>

#include "Aides.h"
#include "Evaluations.h"
#include "Moteur.h"

// These tests are the literal engine's own.
using namespace litteral;

namespace {

using Fonction = int32_t (*)(const Damier&);

struct Cas {
    const char* nom;
    Fonction f;
    int32_t cote;
    Damier p;
    int32_t attendu;
};

void Verifie(const std::vector<Cas>& cas) {
    for (const auto& c : cas) {
        CoteMoteur = c.cote;
        const Damier avant = c.p;
        EXPECT_EQ(c.f(c.p), c.attendu) << c.nom << ", side " << c.cote;
        EXPECT_EQ(c.p, avant) << c.nom << ": the position was changed";
    }
}

} // namespace

TEST(Evaluations, ColonneDeLaBalle) {
    const Damier droit = Position(BUT_DROIT), gauche = Position(BUT_GAUCHE);
    const Damier col19 = Position(XY(19, 4)), centre = Position(180);
    const Damier col1 = Position(XY(1, 5), {XY(2, 5), XY(3, 5), XY(4, 5)});
    std::vector<Cas> cas;
    for (Fonction f : {EvalueSimplet, EvalueGusmir, EvalueHurnavi}) {
        cas.push_back({"right goal", f, 1, droit, VICTOIRE});
        cas.push_back({"right goal", f, 2, droit, -VICTOIRE});
        cas.push_back({"left goal", f, 1, gauche, -VICTOIRE});
        cas.push_back({"left goal", f, 2, gauche, VICTOIRE});
    }
    cas.insert(
        cas.end(),
        {
            {"Simplet column 19", EvalueSimplet, 1, col19, VICTOIRE},
            {"Gusmir column 19", EvalueGusmir, 1, col19, VICTOIRE},
            {"Simplet column 1", EvalueSimplet, 2, col1, VICTOIRE},
            {"Hurnavi column 19", EvalueHurnavi, 1, col19, 19},
            {"Hurnavi column 1: 1 + 18 + 16", EvalueHurnavi, 1, col1, 1 + 18 + 16},
            {"Simplet centre", EvalueSimplet, 1, centre, 10},
            {"Simplet centre", EvalueSimplet, 2, centre, -10},
            {"Gusmir centre", EvalueGusmir, 1, centre, 0},
            {"Gusmir centre", EvalueGusmir, 2, centre, 0},
            {"Hurnavi centre", EvalueHurnavi, 1, centre, 10},
            {"Hurnavi centre", EvalueHurnavi, 2, centre, 9},
            {"Hurnavi example", EvalueHurnavi, 1,
             Position(XY(10, 5), {XY(11, 5), XY(12, 5), XY(13, 5), XY(19, 5)}), 54},
            {"Hurnavi right side", EvalueHurnavi, 2, Position(XY(10, 7), {XY(9, 7), XY(8, 7)}), 27},
            {"Hurnavi ignores other rows, even distances, men behind", EvalueHurnavi, 1,
             Position(180, {XY(11, 9), XY(12, 10), XY(9, 10)}), 10},
            {"Hurnavi unknown side", EvalueHurnavi, 3, centre, 0},
        });
    Verifie(cas);
}

TEST(Evaluations, PorteeDesSauts) {
    const Damier seul = Position(XY(7, 3), {XY(9, 3), XY(7, 5)});
    const Damier echelle = Position(180, {XY(11, 10), XY(13, 10)});
    const Damier vers19 = Position(XY(17, 6), {XY(18, 6), XY(19, 6)});
    const Damier but = Position(BUT_DROIT);

    EXPECT_EQ(PorteeMax(seul), 7);
    EXPECT_EQ(PorteeMin(seul), 7);
    EXPECT_EQ(PorteeMax(echelle), 14);
    EXPECT_EQ(PorteeMin(echelle), 10);
    EXPECT_EQ(PorteeMax(vers19), 20);
    EXPECT_EQ(PorteeMin(vers19), 17);
    EXPECT_EQ(PorteeMax(but), 20);
    EXPECT_EQ(PorteeMin(but), 20);

    // Lines ending on the top row, and a man across the border, give no jump.
    EXPECT_EQ(
        PorteeMax(Position(XY(6, 4), {XY(6, 3), XY(6, 2), XY(6, 1), XY(7, 3), XY(8, 2), XY(9, 1)})),
        6);
    EXPECT_EQ(PorteeMin(Position(XY(19, 9), {XY(1, 10)})), 19);
    // A man on column 1 ending the line: the left goal, even after a jump to the right.
    EXPECT_EQ(PorteeMin(Position(XY(3, 10), {XY(4, 10), XY(2, 10), XY(1, 10)})), -20);
    EXPECT_EQ(PorteeMax(Position(XY(3, 10), {XY(4, 10), XY(2, 10), XY(1, 10)})), 5);

    std::vector<Cas> cas = {
        {"Tulvane alone", EvalueTulvane, 1, seul, 14},
        {"Tulvane alone", EvalueTulvane, 2, seul, -14},
        {"Introspect alone", EvalueIntrospect, 1, seul, 707},
        {"Introspect alone", EvalueIntrospect, 2, seul, -707},
        {"Welkamp alone", EvalueWelkamp, 1, seul, 7},
        {"Welkamp alone", EvalueWelkamp, 2, seul, -7},
        {"Tulvane chain", EvalueTulvane, 1, echelle, 24},
        {"Introspect chain", EvalueIntrospect, 1, echelle, 1014},
        {"Introspect right side uses PorteeMin", EvalueIntrospect, 2, echelle, -1010},
        {"Introspect to the goal", EvalueIntrospect, 1, vers19, 1720},
        {"Welkamp column 19 is not decided", EvalueWelkamp, 1, Position(XY(19, 2)), 19},
    };
    for (Fonction f : {EvalueTulvane, EvalueIntrospect, EvalueWelkamp}) {
        cas.push_back({"right goal", f, 1, but, VICTOIRE});
        cas.push_back({"right goal", f, 2, but, -VICTOIRE});
        cas.push_back({"left goal", f, 1, Position(BUT_GAUCHE), -VICTOIRE});
    }
    Verifie(cas);
}

TEST(Evaluations, PorteeBorneeSurUnDamierEncombre) {
    // Millions of chains and no man on the edge columns, so no goal to end the walk early:
    // it stops at its limit and keeps the best column found by then: the edge column it looks
    // for, which a walk answering the ball's column (10) once stopped would miss.
    Damier p = DamierEncombre(12345, 45, 180);
    for (int32_t y = 1; y <= 19; ++y) {
        ViderCase(p, XY(1, y));
        ViderCase(p, XY(19, y));
    }
    EXPECT_EQ(PorteeMin(p), 1);
    EXPECT_EQ(SautsDernierePortee, PORTEE_SAUTS_MAX);
    EXPECT_EQ(PorteeMax(p), 19);
    EXPECT_EQ(SautsDernierePortee, PORTEE_SAUTS_MAX);

    // The early return: a goal found first ends the walk whatever is left.
    const Damier vite = Position(XY(17, 6), {XY(18, 6), XY(19, 6), XY(16, 6), XY(17, 7)});
    EXPECT_EQ(PorteeMax(vite), 20);
    EXPECT_EQ(SautsDernierePortee, 0);
}

// The guard stops the walk at exactly its limit: on these boards the limit's own landing is the
// first to reach a new column, and the next landing would reach another.
TEST(Evaluations, GardeDeLaPorteeAuSautPres) {
    const struct {
        bool max;
        Fonction portee;
        int32_t attendu; // cut one landing earlier: 10, one later: 6 or 14
        Fonction autre;  // the other walk, not cut at a record
        int32_t cote;    // Introspect's side, that walks this way
    } cas[] = {
        {false, PorteeMin, 8, PorteeMax, CoteDroit},
        {true, PorteeMax, 12, PorteeMin, CoteGauche},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.max ? "largest column" : "least column");
        const Damier p = DamierGardeAuSautPres(c.max);
        EXPECT_EQ(c.portee(p), c.attendu);
        EXPECT_EQ(SautsDernierePortee, PORTEE_SAUTS_MAX);
        const int32_t autre = c.autre(p);
        EXPECT_EQ(autre, c.max ? -20 : 20) << "the men beyond reach the goal the walk looks for";
        const int32_t introspect = c.attendu + 100 * 10;
        const int32_t tulvane = c.attendu + autre;
        const struct {
            const char* nom;
            Fonction f;
            int32_t cote, attendu;
        } evaluations[] = {
            {"Introspect", EvalueIntrospect, c.cote,
             c.cote == CoteGauche ? introspect : -introspect},
            {"Tulvane", EvalueTulvane, CoteGauche, tulvane},
            {"Tulvane", EvalueTulvane, CoteDroit, -tulvane},
        };
        for (const auto& e : evaluations) {
            CoteMoteur = e.cote;
            EXPECT_EQ(e.f(p), e.attendu) << e.nom << ", side " << e.cote;
        }
    }
}

TEST(Evaluations, Dorvel) {
    const Damier un = Position(180, {XY(12, 4)});
    std::vector<Cas> cas = {
        {"right goal", EvalueDorvel, 1, Position(BUT_DROIT), VICTOIRE},
        {"right goal", EvalueDorvel, 2, Position(BUT_DROIT), -VICTOIRE},
        {"left goal", EvalueDorvel, 1, Position(BUT_GAUCHE), -VICTOIRE},
        {"left goal", EvalueDorvel, 2, Position(BUT_GAUCHE), VICTOIRE},
        {"no man", EvalueDorvel, 1, Position(180), 1000},
        {"no man", EvalueDorvel, 2, Position(180), 900},
        {"no man, row 1", EvalueDorvel, 1, Position(XY(10, 1)), 1900},
        {"own half: d is a penalty", EvalueDorvel, 1, un, 1120},
        {"right half: d is a bonus", EvalueDorvel, 1, Position(XY(11, 10), {XY(12, 4)}), 1460},
        {"right side", EvalueDorvel, 2, un, 1160},
        {"truncation towards zero", EvalueDorvel, 1,
         Position(XY(5, 10), {XY(1, 1), XY(2, 1), XY(3, 2)}), 367},
        {"column 19 is not decided", EvalueDorvel, 1, Position(XY(19, 10)), 1900},
    };
    Verifie(cas);
}
