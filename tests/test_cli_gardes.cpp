// The console's budgets from what it prints: a second of analysis goes deeper than the first
// depth, and a proof that spends its whole node budget still prints its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AidesCli.h"

namespace {

// The ball in the middle, men on a seventh of the other cells in slanting rows: Gusmir sees
// neither side win for several depths.
std::string Parseme() {
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x)
            l += x == 10 && y == 10 ? "@ " : (x * 3 + y * 5) % 7 == 0 ? "O " : "+ ";
        lignes += l + "| \n";
    }
    return Plateau(lignes);
}

// Row 10: the ball on column 10, men on columns 11 to `dernier`.
std::string Alignes(int dernier) {
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x)
            l += y != 10 ? "+ " : x == 10 ? "@ " : x > 10 && x <= dernier ? "O " : "+ ";
        lignes += l + "| \n";
    }
    return Plateau(lignes);
}

} // namespace

// A second is far more than the first depths need on an undecided board: the analysis prints
// depth 1 and depth 2 at least, neither decided, then the best move. On the columns of men,
// Tulvane's depth 2 takes milliseconds of reach walks: a budget read in the wrong unit would
// stop it. Only what the program prints is read, never how long it took.
TEST_F(Cli, AnalyseUneSecondePlusieursProfondeurs) {
    const std::string colonnes = Lit(fs::path(BRANDOVEL_POSITIONS) / "colonnes.korv");
    ASSERT_FALSE(colonnes.empty());
    const struct {
        const char* nom;
        std::string joueur; // empty: the default, Gusmir
        std::string position;
    } cas[] = {
        {"Gusmir, men in slanting rows", "", Parseme()},
        {"Tulvane, columns of men", "--player Tulvane ", colonnes},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Sortie s = Lance("analyse " + c.joueur + "--side left --time 1 -", c.position);
        ASSERT_EQ(s.code, 0) << s.err;
        // After the two lines that say the chain rule and the player.
        const std::vector<std::string> lignes = Lignes(s.out);
        ASSERT_GE(lignes.size(), 5u) << s.out;
        for (std::size_t d = 1; d <= 2; ++d) {
            const std::string& l = lignes[d + 1];
            EXPECT_EQ(l.rfind("depth " + std::to_string(d) + " value ", 0), 0u) << l;
            EXPECT_EQ(l.find("-in "), std::string::npos) << "decided: " << l;
            EXPECT_EQ(l.find("kind-"), std::string::npos) << "decided: " << l;
        }
        EXPECT_EQ(lignes.back().rfind("best ", 0), 0u) << lignes.back();
    }
}

// A win in 3 (a man on column 18, then whatever the other side does, onto column 19) proven with
// exactly the nodes it needs: its whole line is printed, as with no budget.
TEST_F(Cli, SolveLigneAuBoutDuBudget) {
    const std::string fichier = Ecrit("alignes.korv", Alignes(16)).string();
    const Sortie libre = Lance("solve --side left " + fichier);
    ASSERT_EQ(libre.code, 0) << libre.err;
    const std::vector<std::string> lignes = Lignes(libre.out);
    ASSERT_EQ(lignes.size(), 4u) << libre.out;
    ASSERT_EQ(lignes[1], "win in 3");
    EXPECT_EQ(lignes[2].rfind("line man 188 ", 0), 0u) << lignes[2];
    ASSERT_EQ(lignes[3].rfind("proof ", 0), 0u) << lignes[3];
    const std::string noeuds = lignes[3].substr(6);

    const Sortie juste = Lance("solve --side left --max-nodes " + noeuds + " " + fichier);
    EXPECT_EQ(juste.code, 0) << juste.err;
    EXPECT_EQ(juste.out, libre.out);
}
