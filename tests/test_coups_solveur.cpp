// The solver's move lists against a listing made with the board's interactive jump rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Aides.h"
#include "CoupsALaMain.h"
#include "CoupsSolveur.h"
#include "Damier.h"
#include "Successeurs.h"

// Boards are built by hand or from seeds and given to ListerCoupsSolveur, and the moves it returns
// are checked in two ways: as whole resulting positions, put in sets of words, and as move texts
// such as "ball 180-182". The first test compares with a listing made by hand rule, the second
// looks for chosen texts, the third cuts the list with a limit, and the last compares chains under
// both values of RegleChaines. A list has to be complete before its contents mean anything, so
// that flag is checked ahead of the comparisons.
TEST(CoupsSolveur, MemesPositionsQueLaRegleDuDamierSansDoublon) {
    struct Cas {
        const char* nom;
        Damier d;
    };
    // In the last board, square 220 is reached directly over 200, or by 182 and 218 over 181, 200
    // and 219. The men left differ, so these are two positions and both must be listed.
    std::vector<Cas> cas = {
        {"empty board", Position(180)},
        {"a line into the right goal and one into the left",
         Position(180, {181, 182, 183, 184, 185, 186, 187, 188, 189, 179, 178, 177, 176, 175, 174,
                        173, 172, 171})},
        {"a chain that turns", Position(180, {181, 201, 183, 203, 204, 161})},
        {"two chains to the same place", Position(180, {181, 200, 183, 219, 221})},
    };
    // The second argument runs from 8 to 30 as the seed number rises, and the multiplier is fixed,
    // so a failing board comes back the same on the next run.
    for (uint32_t graine = 1; graine <= 12; ++graine)
        cas.push_back({"seeded", DamierEncombre(graine * 7919u, 6 + 2 * graine, 180)});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const CoupsSolveur l = ListerCoupsSolveur(c.d);
        // A list cut short would differ from the hand listing for a reason that has nothing to do
        // with the rules, so the test stops here.
        ASSERT_TRUE(l.complete);
        std::set<std::vector<uint32_t>> solveur;
        // insert() reports false in second when the position is already there, which names the
        // move that repeats it.
        for (const SuccesseurSolveur& s : l.successeurs)
            EXPECT_TRUE(solveur.insert(Mots(s.d)).second) << "twice: " << TexteCoup(s.coup);
        // Here repeats merge silently: the hand listing may reach one position by several orders
        // of jumps.
        std::set<std::vector<uint32_t>> main;
        for (const Damier& q : CoupsALaMain(c.d))
            main.insert(Mots(q));
        EXPECT_EQ(solveur, main);
        // The sets alone would hide a repeat. With 10 successors for 9 positions, the sets could
        // match but the sizes would not.
        EXPECT_EQ(l.successeurs.size(), main.size());
    }
}

// What a move is: the goals, the chains' ends, the game ending on an edge column.
TEST(CoupsSolveur, ButsFinsDeChaineEtColonnesGagnantes) {
    // Texts in presents must occur exactly once and those in absents not at all; other moves in
    // the list are ignored.
    struct Cas {
        const char* nom;
        Damier d;
        std::vector<std::string> presents;
        std::vector<std::string> absents;
    };
    // Squares count from 0 along rows of 19, so XY(17, 10) is 9 * 19 + 16 = 187. The column 19
    // case thus wants "ball 187-189" and refuses "ball 187-189-225".
    const Cas cas[] = {
        {"jump into the right goal",
         Position(180, {181, 182, 183, 184, 185, 186, 187, 188, 189}),
         {"ball 180-goal-right"},
         {}},
        {"a goal that two lines reach: one move, along the row",
         Position(180, {179, 178, 177, 176, 175, 174, 173, 172, 171, 198, 216, 234, 252, 270, 288,
                        306, 324, 342}),
         {"ball 180-goal-left"},
         {}},
        {"every landing of a chain is a move",
         Position(180, {181, 183, 185}),
         {"ball 180-182", "ball 180-182-184", "ball 180-182-184-186"},
         {}},
        {"a landing on column 19 ends the chain",
         Position(XY(17, 10), {XY(18, 10), XY(18, 11)}),
         {"ball " + std::to_string(XY(17, 10)) + "-" + std::to_string(XY(19, 10))},
         {"ball " + std::to_string(XY(17, 10)) + "-" + std::to_string(XY(19, 10)) + "-" +
          std::to_string(XY(17, 12))}},
        {"placements on every empty cell, ball's aside",
         Position(20, {21}),
         {"man 0", "man 360"},
         {"man 20", "man 21"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const CoupsSolveur l = ListerCoupsSolveur(c.d);
        std::vector<std::string> textes;
        for (const SuccesseurSolveur& s : l.successeurs)
            textes.push_back(TexteCoup(s.coup));
        for (const std::string& t : c.presents)
            EXPECT_EQ(std::count(textes.begin(), textes.end(), t), 1) << t;
        for (const std::string& t : c.absents)
            EXPECT_EQ(std::count(textes.begin(), textes.end(), t), 0) << t;
    }
    // The index 1 refers to the case with two lines into the left goal, so the order of the table
    // matters here. Counting by the ball's final square catches a second entry whatever its text.
    const CoupsSolveur deuxButs = ListerCoupsSolveur(cas[1].d);
    EXPECT_EQ(
        std::count_if(deuxButs.successeurs.begin(), deuxButs.successeurs.end(),
                      [](const SuccesseurSolveur& s) { return CaseBalle(s.d) == BUT_GAUCHE; }),
        1);
}

TEST(CoupsSolveur, TropDeChainesListeIncomplete) {
    // A negative pose marks a ball move, so placements stay out of these counts.
    auto chaines = [](const CoupsSolveur& l) {
        return std::count_if(l.successeurs.begin(), l.successeurs.end(),
                             [](const SuccesseurSolveur& s) { return s.coup.pose < 0; });
    };
    const Damier d = DamierEncombre(4 * 7919u, 25, 180); // some 3000 chain positions
    const CoupsSolveur complete = ListerCoupsSolveur(d);
    ASSERT_TRUE(complete.complete);
    // With three chains or fewer, the limit of 3 below would cut nothing.
    ASSERT_GT(chaines(complete), 3);
    const CoupsSolveur partielle = ListerCoupsSolveur(d, 3);
    EXPECT_FALSE(partielle.complete);
    EXPECT_EQ(chaines(partielle), 3);
    // The boundary: a limit equal to the number of chains must lose none of them.
    EXPECT_EQ(chaines(ListerCoupsSolveur(d, static_cast<int32_t>(chaines(complete)))),
              chaines(complete));
}

// Under the computer players' rule the chains are the kinds' own: every chain position of their
// successor listing, and only those, a jump into a goal once for each goal reached (the kinds
// list each line into it).
TEST(CoupsSolveur, RegleOrdinateurCommeLesSuccesseursDesTypes) {
    // Two lines into one goal leave different men behind, so full positions would count them
    // twice. Reducing a goal to its square makes them equal; other positions keep all their words.
    auto fin = [](const Damier& q) {
        const int32_t b = CaseBalle(q);
        return b == BUT_GAUCHE || b == BUT_DROIT ? std::vector<uint32_t>{static_cast<uint32_t>(b)}
                                                 : Mots(q);
    };
    // The check inside is an EXPECT because an ASSERT returns without a value, which a lambda
    // returning a set cannot do.
    auto chainesSolveur = [&fin](const Damier& d, RegleChaines regle) {
        std::set<std::vector<uint32_t>> vues;
        const CoupsSolveur l = ListerCoupsSolveur(d, LIMITE_CHAINES, regle);
        EXPECT_TRUE(l.complete);
        for (const SuccesseurSolveur& s : l.successeurs)
            if (s.coup.pose < 0) vues.insert(fin(s.d));
        return vues;
    };
    int32_t differentes = 0;
    for (uint32_t graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        // The remainder is taken first: seed 7 gives 30 + 3 * 5 = 45, and the argument cycles
        // through 30, 35, 40 and 45.
        const Damier d = Tardive(graine * 7919u, 30 + graine % 4 * 5);
        auto types = std::make_unique<litteral::ListeSuccesseurs>();
        types->n = 0;
        litteral::EnumereSauts(d, *types, nullptr);
        // A count at the maximum cannot be told from a truncated one, so such a board is left out
        // of both the comparison and the count of differences.
        if (types->n >= MAX_SUCCESSEURS) continue; // the kinds' list stopped short
        std::set<std::vector<uint32_t>> attendues;
        for (int32_t i = 0; i < types->n; ++i)
            attendues.insert(fin(types->d[i]));
        EXPECT_EQ(chainesSolveur(d, RegleChaines::Ordinateur), attendues);
        // The comparison adds 1 for a board where the human rule gives other chains than the
        // kinds' list.
        differentes += chainesSolveur(d, RegleChaines::Humain) != attendues;
    }
    EXPECT_GT(differentes, 0) << "no board where the rules part: the test shows nothing";

    // Onto column 19, then back over the man below it.
    const Damier d = Position(XY(17, 10), {XY(18, 10), XY(18, 11)});
    const std::string parDessus = "ball " + std::to_string(XY(17, 10)) + "-" +
                                  std::to_string(XY(19, 10)) + "-" + std::to_string(XY(17, 12));
    // The same text, "ball 187-189-225", must be absent under the human rule, where column 19 ends
    // the chain, and present once under the computer's, where the ball may jump on.
    for (const RegleChaines regle : {RegleChaines::Humain, RegleChaines::Ordinateur}) {
        const CoupsSolveur l = ListerCoupsSolveur(d, LIMITE_CHAINES, regle);
        EXPECT_EQ(std::count_if(
                      l.successeurs.begin(), l.successeurs.end(),
                      [&](const SuccesseurSolveur& s) { return TexteCoup(s.coup) == parDessus; }),
                  regle == RegleChaines::Ordinateur ? 1 : 0);
    }
}
