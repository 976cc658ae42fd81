// What the fast engine and Maitre share in their searches, and the root's tie rule: each piece
// against a small table of cases.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "Interruption.h"
#include "NatureValeur.h"
#include "RegleRacine.h"

using commun::Exacte;
using commun::Majorant;
using commun::Minorant;

// An exact value answers whatever the window. A lower bound answers from beta up and an upper
// bound from alpha down, edges included: "at least 10" settles a window ending at 10, while "at
// least 9" leaves open whether the value lies inside or above.
TEST(RechercheCommune, UneEntreeRepondALaFenetre) {
    const struct {
        commun::Nature nature;
        int32_t valeur;
        bool repond; // within -10..10
    } cas[] = {
        {Exacte, 0, true},     {Exacte, -50, true},    {Minorant, 10, true},  {Minorant, 11, true},
        {Minorant, 9, false},  {Minorant, -50, false}, {Majorant, -10, true}, {Majorant, -11, true},
        {Majorant, -9, false}, {Majorant, 50, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(commun::RepondFenetre(c.nature, c.valeur, -10, 10), c.repond)
            << static_cast<int>(c.nature) << " " << c.valeur;
}

TEST(RechercheCommune, DeuxTueursLePlusRecentDevant) {
    // The pair carries over from one step to the next, so the order of the table matters.
    // Repeating 7 must leave 7, 0 and not fill both places; 7 after 9 swaps the two; 4 then pushes
    // out 9, the older one.
    uint32_t tueurs[2] = {0, 0};
    const struct {
        uint32_t coup;
        uint32_t premier, second;
    } pas[] = {{7, 7, 0}, {7, 7, 0}, {9, 9, 7}, {7, 7, 9}, {4, 4, 7}};
    for (const auto& p : pas) {
        commun::RetenirTueur(tueurs, p.coup);
        EXPECT_EQ(tueurs[0], p.premier) << p.coup;
        EXPECT_EQ(tueurs[1], p.second) << p.coup;
    }
}

// The choice is the first successor of the largest value, whichever is searched first, when
// every question is answered with a fail-soft bound only (the window's edge) outside it.
TEST(RechercheCommune, LaRacineGardeLePremierDesMeilleurs) {
    // Ties at the top, in the middle and throughout, a lone successor, and a root where all is
    // lost, which must still give index 0.
    const std::vector<std::vector<int32_t>> listes = {
        {3, 5, 5, 1},
        {-VICTOIRE, -VICTOIRE, -VICTOIRE},
        {0, VICTOIRE, VICTOIRE, 2},
        {4},
        {-2, 7, -3, 7, 6},
        {1, 1, 1, 1},
    };
    for (const std::vector<int32_t>& valeurs : listes) {
        const int32_t n = static_cast<int32_t>(valeurs.size());
        int32_t attendu = 0;
        // The strict comparison keeps the earliest of equal values: 3, 5, 5, 1 gives index 1.
        for (int32_t i = 1; i < n; ++i)
            if (valeurs[static_cast<std::size_t>(i)] > valeurs[static_cast<std::size_t>(attendu)])
                attendu = i;
        // Starting at index 2 of 3, 5, 5, 1 finds a 5 at once, yet the equal 5 at index 1 must
        // still replace it.
        for (int32_t premier = 0; premier < n; ++premier) {
            const auto valeur = [&](int32_t i) { return valeurs[static_cast<std::size_t>(i)]; };
            // Clamps the value to the window, the least a search may tell: a 5 asked within 3..4
            // comes back as 4, meaning "at least 4".
            const auto fenetre = [&](int32_t i, int32_t alpha, int32_t beta) {
                const int32_t v = valeur(i);
                return v <= alpha ? alpha : v >= beta ? beta : v;
            };
            const rapide::ChoixRacine choix =
                rapide::ChoisirRacine(n, premier, valeur, fenetre, [] { return false; });
            EXPECT_EQ(choix.indice, attendu) << "first searched " << premier;
            EXPECT_EQ(choix.valeur, valeur(attendu)) << "first searched " << premier;
        }
    }
    // The larger value goes first even from a later index; between equal values the lower index
    // does.
    EXPECT_TRUE(rapide::Precede(5, 3, 4, 0));
    EXPECT_TRUE(rapide::Precede(5, 1, 5, 2));
    EXPECT_FALSE(rapide::Precede(5, 2, 5, 1));
    // A win at index 0 can be beaten neither on value nor on index; one point less can.
    EXPECT_FALSE((rapide::ChoixRacine{VICTOIRE, 0}.Depassable()));
    EXPECT_TRUE((rapide::ChoixRacine{VICTOIRE - 1, 0}.Depassable()));
}

// The flag is read at every question, the clock once every LECTURES of them; once seen, the
// stop holds.
TEST(RechercheCommune, LInterruptionLitLeDrapeauEtLaMontre) {
    int32_t lectures = 0;
    Instant maintenant{};
    // A clock moved by hand: it returns `maintenant` by reference to the local and counts its
    // readings, so no real time has to pass.
    const Montre montre = [&] {
        ++lectures;
        return maintenant;
    };
    rapide::Interruption arret;
    std::atomic<bool> drapeau{false};
    arret.signaux.drapeau = &drapeau;
    arret.signaux.montre = &montre;
    arret.signaux.echeance = maintenant + std::chrono::seconds(1);
    // The first question already reads the clock. The loop then asks LECTURES - 1 more, which
    // completes the interval without a second reading.
    EXPECT_FALSE(arret.Demande());
    EXPECT_EQ(lectures, 1);
    for (uint32_t i = 1; i < rapide::Interruption::LECTURES; ++i)
        EXPECT_FALSE(arret.Demande());
    EXPECT_EQ(lectures, 1);
    // One second past the deadline. The next question opens a new interval, so it reads the clock
    // and sees this.
    maintenant += std::chrono::seconds(2);
    EXPECT_TRUE(arret.Demande());
    EXPECT_EQ(lectures, 2);

    // A second object, because the first has already stopped; it gets no clock, which leaves the
    // flag as the sole cause.
    rapide::Interruption parDrapeau;
    parDrapeau.signaux.drapeau = &drapeau;
    EXPECT_FALSE(parDrapeau.Demande());
    drapeau = true;
    EXPECT_TRUE(parDrapeau.Demande());
    drapeau = false;
    EXPECT_TRUE(parDrapeau.Demande());
}
