// analyse and solve from the console: the deepening analysis depth by depth, within a time
// budget, and the solver's verdicts.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "AidesCli.h"

namespace {

// The integer after `"cle":` in a JSON line; false when the key is not there.
bool EntierJson(const std::string& ligne, const std::string& cle, long long& v) {
    const std::size_t i = ligne.find("\"" + cle + "\":");
    if (i == std::string::npos) return false;
    v = std::stoll(ligne.substr(i + cle.size() + 3));
    return true;
}

// A board with men on a seventh of the cells and the ball in the middle: nothing decided soon,
// and deep searches are slow.
std::string Encombre() {
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x)
            l += x == 10 && y == 10 ? "@ " : (x * 7 + y * 13) % 7 == 0 ? "O " : "+ ";
        lignes += l + "| \n";
    }
    return Plateau(lignes);
}

// A line of the analysis without the seconds it reports: the rest is the same on any machine.
std::string SansSecondes(const std::string& ligne) {
    return std::regex_replace(ligne, std::regex(R"( seconds [0-9.]+|,"seconds":[0-9.]+)"), "");
}

} // namespace

// One line per depth from 1 up, then the best move, the first of the last line; at the kind's
// own depth the value is search's. From a file and from standard input, as text and as JSON.
TEST_F(Cli, AnalyseProfondeurParProfondeur) {
    const struct {
        const char* nom;
        std::string joueur, cote;
        std::string position;
        bool entree; // from standard input
        bool json;
        int depth; // the kind's own, where the value is search's
    } cas[] = {
        {"Dorvel, a file", "Dorvel", "left", Position(14), false, false, 4},
        {"Tulvane, standard input", "tulvane", "right", Position(11), true, false, 4},
        {"Welkamp, JSON", "5", "left", Position(12), false, true, 4},
        {"Gusmir, standard input, JSON", "Gusmir", "right", Position(9), true, true, 6},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const std::string fichier = Ecrit("p.korv", k.position).string();
        const std::string source = k.entree ? "-" : fichier;
        const std::string commun = "--player " + k.joueur + " --side " + k.cote + " ";
        const Sortie attendue = Lance("search " + commun + fichier);
        ASSERT_EQ(attendue.code, 0);
        const long long valeur = std::stoll(attendue.out.substr(6));
        const int depth = k.depth;
        const Sortie s = Lance("analyse " + commun + "--depth " + std::to_string(depth) +
                                   (k.json ? " --json " : " ") + source,
                               k.entree ? k.position : "");
        ASSERT_EQ(s.code, 0) << s.err;
        EXPECT_EQ(s.err, "");
        const std::vector<std::string> lignes = Lignes(s.out);
        ASSERT_EQ(static_cast<int>(lignes.size()), depth + 1) << s.out;
        std::string premierCoup;
        for (int d = 1; d <= depth; ++d) {
            const std::string& l = lignes[d - 1];
            if (k.json) {
                ASSERT_EQ(l.front(), '{');
                ASSERT_EQ(l.back(), '}');
                long long v = 0;
                ASSERT_TRUE(EntierJson(l, "depth", v)) << l;
                EXPECT_EQ(v, d);
                for (const char* cle : {"value", "nodes"})
                    EXPECT_TRUE(EntierJson(l, cle, v)) << cle << " in " << l;
                EXPECT_NE(l.find("\"seconds\":"), std::string::npos) << l;
                const std::size_t ligne = l.find("\"line\":[");
                ASSERT_NE(ligne, std::string::npos) << l;
                ASSERT_TRUE(EntierJson(l, "value", v));
                if (d == depth) {
                    EXPECT_EQ(v, valeur);
                    const std::size_t fin = l.find('"', ligne + 9);
                    if (l[ligne + 8] == '"') premierCoup = l.substr(ligne + 9, fin - ligne - 9);
                }
            } else {
                const std::string debut = "depth " + std::to_string(d) + " value ";
                ASSERT_EQ(l.substr(0, debut.size()), debut) << l;
                EXPECT_NE(l.find(" nodes "), std::string::npos) << l;
                EXPECT_NE(l.find(" seconds "), std::string::npos) << l;
                const std::size_t ligne = l.find(" line");
                ASSERT_NE(ligne, std::string::npos) << l;
                if (d == depth) {
                    EXPECT_EQ(std::stoll(l.substr(debut.size())), valeur) << l;
                    if (ligne + 5 < l.size()) {
                        const std::string reste = l.substr(ligne + 6);
                        const std::size_t suivant = reste.find_first_of("mb", 1);
                        premierCoup = reste.substr(
                            0, suivant == std::string::npos ? std::string::npos : suivant - 1);
                    }
                }
            }
        }
        ASSERT_FALSE(premierCoup.empty()) << s.out;
        EXPECT_EQ(lignes.back(),
                  k.json ? "{\"best\":\"" + premierCoup + "\"}" : "best " + premierCoup);
    }
}

// With --time the analysis ends by itself and prints what it completed within its budget: each
// depth from 1 up exactly as --depth gives it (a depth the stop cut short is never printed), the
// seconds it reports only going forward, then the last depth's first move, or "none" when not
// even depth 1 was done. How close to the budget it stops is the deadline's own test, with an
// injected clock, and the benchmark's: nothing here depends on how busy the machine is.
TEST_F(Cli, AnalyseDansLeTemps) {
    const std::string fichier = Ecrit("p.korv", Encombre()).string();
    const std::string commun = "analyse --player Tulvane --side left ";
    const struct {
        const char* budget;
        std::size_t auMoins; // depths completed whatever the machine
    } cas[] = {
        {"0.000001", 0}, // stopped before depth 1, or just after it
        {"2", 1},        // depth 1 takes a millisecond: two seconds always give a move
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.budget);
        const Sortie s = Lance(commun + "--time " + c.budget + " " + fichier);
        ASSERT_EQ(s.code, 0) << s.err;
        EXPECT_EQ(s.err, "");
        const std::vector<std::string> lignes = Lignes(s.out);
        ASSERT_GE(lignes.size(), c.auMoins + 1) << s.out;
        const std::size_t profondeurs = lignes.size() - 1;
        // Tulvane on a crowded board: the budget, not the deepest analysis (35), ends it.
        ASSERT_LT(profondeurs, 35u) << s.out;
        if (profondeurs == 0) {
            EXPECT_EQ(lignes.back(), "best none");
            continue;
        }
        const Sortie attendue =
            Lance(commun + "--depth " + std::to_string(profondeurs) + " " + fichier);
        ASSERT_EQ(attendue.code, 0) << attendue.err;
        const std::vector<std::string> attendues = Lignes(attendue.out);
        ASSERT_EQ(attendues.size(), lignes.size()) << attendue.out;
        double avant = 0;
        for (std::size_t d = 0; d < profondeurs; ++d) {
            EXPECT_EQ(SansSecondes(lignes[d]), SansSecondes(attendues[d]));
            const std::size_t i = lignes[d].find(" seconds ");
            ASSERT_NE(i, std::string::npos) << lignes[d];
            const double secondes = std::stod(lignes[d].substr(i + 9));
            EXPECT_GE(secondes, avant) << lignes[d];
            avant = secondes;
        }
        EXPECT_EQ(lignes.back(), attendues.back());
    }

    // A proven outcome ends the deepening at once, however long the budget: a deeper search
    // would only prove it again.
    std::string devant;
    for (int y = 1; y <= 19; ++y)
        devant += y == 10 ? Rangee(17, 18) : Rangee(0, 0);
    const Sortie gain = Lance("analyse --side left --time 60 --json -", Plateau(devant));
    ASSERT_EQ(gain.code, 0) << gain.err;
    const std::vector<std::string> lignes = Lignes(gain.out);
    ASSERT_EQ(lignes.size(), 2u) << gain.out;
    EXPECT_EQ(lignes[0].rfind("{\"depth\":1,\"value\":1000000,\"win_in\":1,", 0), 0u) << lignes[0];
    EXPECT_NE(lignes[0].find(",\"line\":[\"ball 187-189\"]}"), std::string::npos) << lignes[0];
    EXPECT_EQ(lignes[1], "{\"best\":\"ball 187-189\"}");

    const Sortie aide = Lance("analyse --help");
    EXPECT_EQ(aide.code, 0);
    for (const char* option : {"--side", "--player", "--depth", "--time", "--json"})
        EXPECT_NE(aide.out.find(option), std::string::npos) << option;
}

// The verdict of solve, from a file and from standard input; its limits and its arguments.
TEST_F(Cli, SolveVerdicts) {
    std::string lignes;
    for (int y = 1; y <= 19; ++y)
        lignes += y == 10 ? Rangee(17, 18) : Rangee(0, 0);
    const fs::path devant = Ecrit("devant.korv", Plateau(lignes));

    const Sortie gain = Lance("solve --side left " + devant.string());
    EXPECT_EQ(gain.code, 0) << gain.err;
    EXPECT_EQ(gain.out, "win in 1\nline ball 187-189\nproof 1\n");
    EXPECT_EQ(gain.err, "");

    // Whatever the right side does, the left one jumps onto column 19 or into the goal.
    const Sortie perte = Lance("solve --side droit --max-plies 3 -", Plateau(lignes));
    EXPECT_EQ(perte.code, 0) << perte.err;
    EXPECT_EQ(perte.out.substr(0, 15), "loss in 2\nline ") << perte.out;
    EXPECT_NE(perte.out.find("\nproof "), std::string::npos) << perte.out;

    const Sortie inconnu = Lance("solve --side 1 --max-nodes 50 --max-plies 3 -", Position(0));
    EXPECT_EQ(inconnu.code, 0) << inconnu.err;
    EXPECT_EQ(inconnu.out, "unknown after 50 nodes\n");

    const Sortie stats = Lance("solve --side left --stats " + devant.string());
    EXPECT_EQ(stats.err.substr(0, 14), "stats nodes 1 ") << stats.err;

    const struct {
        std::string arguments;
        int code;
        const char* message;
    } erreurs[] = {
        {"solve " + devant.string(), 2, "--side is required"},
        {"solve --side up " + devant.string(), 2, "unknown side"},
        {"solve --side left --max-nodes 0 " + devant.string(), 2, "--max-nodes"},
        {"solve --side left --max-nodes many " + devant.string(), 2, "--max-nodes"},
        {"solve --side left --max-plies 0 " + devant.string(), 2, "--max-plies"},
        {"solve --side left --max-plies 31 " + devant.string(), 2, "--max-plies"},
        {"solve --side left", 2, "FILE is required"},
        {"solve --side left " + (dossier / "absent.korv").string(), 1, "cannot open"},
    };
    for (const auto& e : erreurs) {
        SCOPED_TRACE(e.arguments);
        const Sortie s = Lance(e.arguments);
        EXPECT_EQ(s.code, e.code);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find(e.message), std::string::npos) << s.err;
    }
    const Sortie aide = Lance("solve --help");
    EXPECT_EQ(aide.code, 0);
    EXPECT_NE(aide.out.find("--max-plies"), std::string::npos);
}
