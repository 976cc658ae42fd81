// analyse and solve from the console: the deepening analysis depth by depth, within a time
// budget, and the solver's verdicts.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <regex>
#include <sstream>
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

// The lines of an analysis after its heading: the chain rule it follows and the kind.
std::vector<std::string> SansEnTete(const std::string& sortie) {
    std::vector<std::string> lignes = Lignes(sortie);
    const auto premiere = [&lignes](const char* mot) {
        return !lignes.empty() && lignes[0].find(mot) != std::string::npos;
    };
    if (premiere("chains")) lignes.erase(lignes.begin());
    if (premiere("player")) lignes.erase(lignes.begin());
    return lignes;
}

// A line of the analysis without the seconds and the speed it reports: the rest is the same on
// any machine.
std::string SansSecondes(const std::string& ligne) {
    return std::regex_replace(
        ligne,
        std::regex(
            R"(( depth-| )seconds [0-9.]+|,"(depth_)?seconds":[0-9.]+| nps [0-9]+|,"nps":[0-9]+)"),
        "");
}

} // namespace

// One line per depth from 1 up, then the best move, the first of the last line; at the kind's
// own depth the value is search's. From a file and from standard input, as text and as JSON.
TEST_F(Cli, AnalyseProfondeurParProfondeur) {
    const struct {
        const char* cas;
        std::string joueur, cote;
        std::string position;
        bool entree; // from standard input
        bool json;
        int depth;       // the kind's own, where the value is search's
        std::string nom; // as the heading names it
    } cas[] = {
        {"Dorvel, a file", "Dorvel", "left", Position(14), false, false, 4, "Dorvel"},
        {"Tulvane, standard input", "tulvane", "right", Position(11), true, false, 4, "Tulvane"},
        {"Welkamp, JSON", "5", "left", Position(12), false, true, 4, "Welkamp"},
        {"Gusmir, standard input, JSON", "Gusmir", "right", Position(9), true, true, 6, "Gusmir"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.cas);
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
        std::vector<std::string> lignes = Lignes(s.out);
        ASSERT_FALSE(lignes.empty());
        ASSERT_GE(lignes.size(), 2u);
        EXPECT_EQ(lignes[0], k.json ? "{\"chains\":\"computer\"}" : "chains computer");
        EXPECT_EQ(lignes[1], k.json ? "{\"player\":\"" + k.nom + "\"}" : "player " + k.nom);
        lignes.erase(lignes.begin(), lignes.begin() + 2);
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
// seconds it reports only going forward, then the last depth's first move (depth 1 is always
// done). How close to the budget it stops is the deadline's own test, with an
// injected clock, and the benchmark's: nothing here depends on how busy the machine is.
TEST_F(Cli, AnalyseDansLeTemps) {
    const std::string fichier = Ecrit("p.korv", Encombre()).string();
    const std::string commun = "analyse --player Tulvane --side left ";
    const struct {
        const char* budget;
        std::size_t auMoins; // depths completed whatever the machine
    } cas[] = {
        {"0.001", 1}, // the first depth is exempt from the deadline: always a move
        {"2", 1},     // depth 1 takes a millisecond: two seconds always give a move
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.budget);
        const Sortie s = Lance(commun + "--time " + c.budget + " " + fichier);
        ASSERT_EQ(s.code, 0) << s.err;
        EXPECT_EQ(s.err, "");
        const std::vector<std::string> lignes = SansEnTete(s.out);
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
        const std::vector<std::string> attendues = SansEnTete(attendue.out);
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
    const std::vector<std::string> lignes = SansEnTete(gain.out);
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
    EXPECT_EQ(gain.out, "chains human\nwin in 1\nline ball 187-189\nproof 1\n");
    EXPECT_EQ(gain.err, "");

    // Whatever the right side does, the left one jumps onto column 19 or into the goal.
    const Sortie perte = Lance("solve --side droit --max-plies 3 -", Plateau(lignes));
    EXPECT_EQ(perte.code, 0) << perte.err;
    EXPECT_EQ(perte.out.substr(0, 28), "chains human\nloss in 2\nline ") << perte.out;
    EXPECT_NE(perte.out.find("\nproof "), std::string::npos) << perte.out;

    const Sortie inconnu = Lance("solve --side 1 --max-nodes 50 --max-plies 3 -", Position(0));
    EXPECT_EQ(inconnu.code, 0) << inconnu.err;
    EXPECT_EQ(inconnu.out, "chains human\nunknown after 50 nodes\nstopped nodes searched 2\n");

    // The proof takes the whole budget; the line is still drawn.
    const Sortie juste = Lance("solve --side left --max-nodes 1 " + devant.string());
    EXPECT_EQ(juste.out, "chains human\nwin in 1\nline ball 187-189\nproof 1\n");

    // Every depth tried: the plies stopped it.
    const Sortie plies = Lance("solve --side right --max-plies 1 " + devant.string());
    EXPECT_EQ(plies.out, "chains human\nunknown after 1 nodes\nstopped plies searched 1\n");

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

namespace {

// Left to move: both its jumps land on column 1; from row 10 a chain could go on, down over the
// man of row 11 and along row 12 onto column 19.
std::string ParLaColonneUn() {
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x) {
            const bool homme =
                (y == 10 && x == 2) || (y == 11 && x == 2) || (y == 12 && x >= 4 && x <= 18);
            l += y == 10 && x == 3 ? "@ " : homme ? "O " : "+ ";
        }
        lignes += l + "| \n";
    }
    return Plateau(lignes);
}

} // namespace

// The rule a chain follows through columns 1 and 19 is chosen, printed, and decides the verdict.
TEST_F(Cli, SolveRegleDesChaines) {
    const fs::path p = Ecrit("colonne-un.korv", ParLaColonneUn());
    const Sortie humain = Lance("solve --side left " + p.string());
    EXPECT_EQ(humain.code, 0) << humain.err;
    EXPECT_EQ(humain.out.substr(0, 23), "chains human\nloss in 2\n") << humain.out;
    EXPECT_EQ(Lance("solve --side left --chains human " + p.string()).out, humain.out);

    const Sortie ordinateur = Lance("solve --side left --chains computer " + p.string());
    EXPECT_EQ(ordinateur.code, 0) << ordinateur.err;
    EXPECT_EQ(ordinateur.out, "chains computer\nwin in 1\nline ball 173-171-211-227\nproof 1\n");

    const Sortie faux = Lance("solve --side left --chains robot " + p.string());
    EXPECT_EQ(faux.code, 2);
    EXPECT_EQ(faux.out, "");
    EXPECT_NE(faux.err.find("unknown chain rule 'robot' (human or computer)"), std::string::npos)
        << faux.err;
}

// analyse follows the computer players' chain rule unless told, says which it follows first,
// and under the human's rule stops a chain on column 1: the win through it is gone.
TEST_F(Cli, AnalyseRegleDesChaines) {
    const fs::path p = Ecrit("colonne-un.korv", ParLaColonneUn());
    const std::string commun = "analyse --side left --depth 2 ";
    const Sortie defaut = Lance(commun + p.string());
    ASSERT_EQ(defaut.code, 0) << defaut.err;
    const std::vector<std::string> lignes = Lignes(defaut.out);
    ASSERT_GE(lignes.size(), 3u) << defaut.out;
    EXPECT_EQ(lignes[0], "chains computer");
    EXPECT_EQ(lignes[1], "player Gusmir");
    EXPECT_TRUE(std::regex_search(lignes[2], std::regex("^depth 1 value win-in "))) << lignes[2];
    EXPECT_NE(lignes[2].find(" line ball 173-171-211-227"), std::string::npos) << lignes[2];
    EXPECT_EQ(SansSecondes(Lance(commun + "--chains computer " + p.string()).out),
              SansSecondes(defaut.out));

    const Sortie humain = Lance(commun + "--chains human " + p.string());
    ASSERT_EQ(humain.code, 0) << humain.err;
    EXPECT_EQ(humain.out.rfind("chains human\nplayer Gusmir\ndepth 1 value ", 0), 0u) << humain.out;
    EXPECT_EQ(humain.out.find("173-171-"), std::string::npos) << humain.out;
    EXPECT_EQ(humain.out.find("win"), std::string::npos) << humain.out;
    EXPECT_NE(humain.out.find("\ndepth 2 value loss-in "), std::string::npos) << humain.out;

    const Sortie json = Lance(commun + "--chains human --json " + p.string());
    EXPECT_EQ(json.out.rfind("{\"chains\":\"human\"}\n{\"player\":\"Gusmir\"}\n{\"depth\":1,", 0),
              0u)
        << json.out;

    const Sortie faux = Lance(commun + "--chains robot " + p.string());
    EXPECT_EQ(faux.code, 2);
    EXPECT_EQ(faux.out, "");
    EXPECT_NE(faux.err.find("unknown chain rule 'robot' (human or computer)"), std::string::npos)
        << faux.err;
}

namespace {

// solve's verdict as analyse writes a proven one: "win-in k" or "loss-in k", k the line's length
// in whole moves, and the line.
std::string VerdictDeSolve(const std::string& sortie) {
    std::smatch m;
    if (!std::regex_search(sortie, m, std::regex("\n(win|loss) in ([0-9]+)\nline ([^\n]*)\n")))
        return "none";
    return m[1].str() + "-in " + std::to_string((std::stoi(m[2].str()) + 1) / 2) + " line " +
           m[3].str();
}

// A depth's value and line from analyse's text, without nodes and seconds.
std::string ValeurEtLigne(const std::string& ligne) {
    std::smatch m;
    if (!std::regex_search(ligne, m, std::regex(" value ([^ ]+(?: [0-9]+)?) nodes .* (line.*)$")))
        return ligne;
    return m[1].str() + " " + m[2].str();
}

} // namespace

// Left to move, the ball on (3, 5) over men on (3, 6) and (3, 7): a jump lands on (3, 8), from
// which the man on (2, 7) sends the ball onto column 1. Gusmir places its one man ahead of the
// ball or jumps, and sees the loss; a man on (3, 8) stops that jump and opens two lines of men to
// column 19 (rows 11 and 13), and wins.
std::string PerteEnVueGainProuve() {
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x) {
            const bool homme = (x == 3 && (y == 6 || y == 7 || y == 10 || y == 12)) ||
                               (x == 2 && y == 7) || (x == 4 && y == 10) ||
                               (y == 11 && x >= 6 && x % 2 == 0) ||
                               (y == 13 && x >= 4 && x % 2 == 0);
            l += x == 3 && y == 5 ? "@ " : homme ? "O " : "+ ";
        }
        lignes += l + "| \n";
    }
    return Plateau(lignes);
}

// A won or lost value is printed as decided only when the solver proves it over every move,
// under the chain rule in force: then it is solve's verdict, with solve's line, the number being
// the line's whole moves. On the board where the two rules disagree each rule's analysis says what
// solve says under it, at every depth past the kind's first sight of it.
TEST_F(Cli, AnalyseIssuesProuvees) {
    const fs::path p = Ecrit("colonne-un.korv", ParLaColonneUn());
    for (const char* regle : {"computer", "human"}) {
        SCOPED_TRACE(regle);
        const std::string chaines = std::string(" --chains ") + regle + " ";
        const std::string verdict =
            VerdictDeSolve(Lance("solve --side left" + chaines + p.string()).out);
        ASSERT_NE(verdict, "none");
        const Sortie s = Lance("analyse --side left --depth 3" + chaines + p.string());
        ASSERT_EQ(s.code, 0) << s.err;
        const std::vector<std::string> lignes = SansEnTete(s.out);
        ASSERT_EQ(lignes.size(), 4u) << s.out;
        int decidees = 0;
        for (std::size_t d = 0; d < 3; ++d) {
            if (lignes[d].find("-in ") == std::string::npos) continue;
            ++decidees;
            EXPECT_EQ(ValeurEtLigne(lignes[d]), verdict) << lignes[d];
        }
        EXPECT_GE(decidees, 2) << s.out;
        std::istringstream coups(verdict.substr(verdict.find(" line ") + 6));
        std::string sorte, coup;
        coups >> sorte >> coup;
        EXPECT_EQ(lignes[3], "best " + sorte + " " + coup);
    }
    // Gusmir's narrow moves see a loss where the solver proves a win: its view, named so.
    const fs::path vue = Ecrit("vue.korv", PerteEnVueGainProuve());
    EXPECT_EQ(VerdictDeSolve(
                  Lance("solve --side left --chains computer --max-plies 5 " + vue.string()).out)
                  .substr(0, 9),
              "win-in 3 ");
    const Sortie etroite = Lance("analyse --side left --depth 3 " + vue.string());
    ASSERT_EQ(etroite.code, 0) << etroite.err;
    const std::vector<std::string> vues = SansEnTete(etroite.out);
    ASSERT_EQ(vues.size(), 4u) << etroite.out;
    for (std::size_t d = 1; d < 3; ++d)
        EXPECT_EQ(ValeurEtLigne(vues[d]).substr(0, 17), "kind-loss 2 line ") << vues[d];
    EXPECT_EQ(etroite.out.find("-in "), std::string::npos) << etroite.out;
    const Sortie etroiteJson = Lance("analyse --side left --depth 2 --json " + vue.string());
    EXPECT_NE(etroiteJson.out.find("\"depth\":2,\"value\":-1000000,\"kind_loss\":2,"),
              std::string::npos)
        << etroiteJson.out;

    // Gusmir's own line at depth 3 starts with a chain that wins only later; the proven value's
    // line is the win at once.
    const Sortie json = Lance("analyse --side left --depth 3 --json " + p.string());
    const std::vector<std::string> lignes = SansEnTete(json.out);
    ASSERT_EQ(lignes.size(), 4u) << json.out;
    EXPECT_NE(lignes[2].find("\"win_in\":1,"), std::string::npos) << lignes[2];
    EXPECT_NE(lignes[2].find("\"line\":[\"ball 173-171-211-227\"]"), std::string::npos)
        << lignes[2];
}

// A finished game (the ball on column 1 or 19: a ball in a goal is no position file) is said
// over, with its winner whichever side is analysed, and no move is offered.
TEST_F(Cli, AnalysePartieFinie) {
    const struct {
        int colonne;
        const char* gagnant;
    } cas[] = {{1, "right"}, {19, "left"}};
    for (const auto& c : cas)
        for (const char* cote : {"left", "right"})
            for (const char* budget : {"--depth 3", "--time 1"}) {
                SCOPED_TRACE(std::to_string(c.colonne) + " " + cote + " " + budget);
                std::string lignes;
                for (int y = 1; y <= 19; ++y)
                    lignes += y == 10 ? Rangee(c.colonne, 10) : Rangee(0, 0);
                const std::string commun =
                    std::string("analyse --side ") + cote + " " + budget + " ";
                const Sortie s = Lance(commun + "-", Plateau(lignes));
                EXPECT_EQ(s.code, 0) << s.err;
                EXPECT_EQ(s.err, "");
                EXPECT_EQ(s.out, std::string("chains computer\nplayer Gusmir\ngame over winner ") +
                                     c.gagnant + "\nbest none\n");
                const Sortie json = Lance(commun + "--json -", Plateau(lignes));
                EXPECT_EQ(json.code, 0) << json.err;
                EXPECT_EQ(json.out, std::string("{\"chains\":\"computer\"}\n{\"player\":"
                                                "\"Gusmir\"}\n{\"over\":true,\"winner\":\"") +
                                        c.gagnant + "\"}\n{\"best\":null}\n");
            }
}

// Each depth says its own time and its nodes per second; --progress reports a long depth on
// standard error every second; --multipv K gives the K best first moves of each depth, the
// first as without it.
TEST_F(Cli, AnalyseMesuresProgressionEtPremiersCoups) {
    const fs::path encombre = Ecrit("encombre.korv", Encombre());
    const Sortie s =
        Lance("analyse --player Tulvane --side left --time 2.5 --progress " + encombre.string());
    ASSERT_EQ(s.code, 0) << s.err;
    const std::vector<std::string> lignes = SansEnTete(s.out);
    ASSERT_GE(lignes.size(), 2u) << s.out;
    for (std::size_t d = 0; d + 1 < lignes.size(); ++d)
        EXPECT_TRUE(std::regex_match(
            lignes[d], std::regex("depth " + std::to_string(d + 1) +
                                  " value -?[0-9]+ nodes [0-9]+ seconds [0-9.]+ depth-seconds "
                                  "[0-9.]+ nps [0-9]+ line( (man [0-9]+|ball [-0-9a-z]+))*")))
            << lignes[d];
    // Two and a half seconds and no proven outcome: some depth runs past the first second.
    const std::vector<std::string> progres = Lignes(s.err);
    ASSERT_FALSE(progres.empty()) << s.out;
    for (const std::string& l : progres)
        EXPECT_TRUE(
            std::regex_match(l, std::regex("progress depth [0-9]+ nodes [0-9]+ seconds [0-9]+")))
            << l;
    const Sortie json =
        Lance("analyse --player Dorvel --side left --depth 2 --json " + encombre.string());
    EXPECT_NE(json.out.find(",\"depth_seconds\":"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find(",\"nps\":"), std::string::npos) << json.out;

    const std::string commun = "analyse --player Dorvel --side left --depth 3 ";
    const std::vector<std::string> seule = SansEnTete(Lance(commun + encombre.string()).out);
    const Sortie multi = Lance(commun + "--multipv 3 " + encombre.string());
    ASSERT_EQ(multi.code, 0) << multi.err;
    const std::vector<std::string> trois = SansEnTete(multi.out);
    ASSERT_EQ(trois.size(), 3 * 3 + 1u) << multi.out;
    for (int d = 1; d <= 3; ++d) {
        std::vector<std::string> premiers;
        long long avant = 0;
        for (int k = 1; k <= 3; ++k) {
            const std::string& l = trois[static_cast<std::size_t>(3 * (d - 1) + k - 1)];
            std::smatch m;
            ASSERT_TRUE(std::regex_search(
                l, m,
                std::regex("^depth " + std::to_string(d) + " pv " + std::to_string(k) +
                           " value (-?[0-9]+) .* line ((man [0-9]+|ball [-0-9a-z]+))")))
                << l;
            const long long v = std::stoll(m[1].str());
            if (k > 1) {
                EXPECT_LE(v, avant) << l;
            }
            avant = v;
            for (const std::string& p : premiers)
                EXPECT_NE(p, m[2].str()) << l;
            premiers.push_back(m[2].str());
        }
        const std::string premier = trois[static_cast<std::size_t>(3 * (d - 1))];
        EXPECT_EQ(ValeurEtLigne(premier), ValeurEtLigne(seule[static_cast<std::size_t>(d - 1)]));
    }
    EXPECT_EQ(trois.back(), seule.back());
    EXPECT_EQ(Lance(commun + "--multipv 0 " + encombre.string()).code, 2);
}

// With neither --depth nor --time the analysis deepens until Ctrl-C, which ends it with the
// last completed depth's best move and the status of an interruption; a proven outcome ends
// it by itself.
TEST_F(Cli, AnalyseJusquALInterruption) {
    const fs::path decide = Ecrit("colonne-un.korv", ParLaColonneUn());
    const Sortie seul = Lance("analyse --side left " + decide.string());
    EXPECT_EQ(seul.code, 0) << seul.err;
    EXPECT_EQ(SansEnTete(seul.out).back(), "best ball 173-171-211-227") << seul.out;

    const fs::path entree = Ecrit("encombre.korv", Encombre());
    ConsoleEnfant analyse({"analyse", "--player", "Tulvane", "--side", "left", "-"}, entree);
    ASSERT_TRUE(analyse.Lance());
    // Once a depth is out, the analysis is under way and listening.
    ASSERT_TRUE(analyse.Attendre("depth 1 ")) << analyse.Fin().err;
    analyse.Signal(SIGINT);
    const Sortie fin = analyse.Fin();
    EXPECT_EQ(fin.code, 130) << fin.err;
    const std::vector<std::string> lignes = SansEnTete(fin.out);
    ASSERT_GE(lignes.size(), 2u) << fin.out;
    std::smatch m;
    const std::string& derniere = lignes[lignes.size() - 2];
    ASSERT_TRUE(std::regex_search(derniere, m, std::regex(" line ((man [0-9]+|ball [-0-9a-z]+))")))
        << derniere;
    EXPECT_EQ(lignes.back(), "best " + m[1].str());
    EXPECT_LT(lignes.size(), 36u) << "the deepest analysis came before the interruption";
}

// Every command's numbers are read the same way: out of range, not finite or not a number, they
// are refused with a short message naming the option, and exit status 2.
TEST_F(Cli, NombresHorsBornesRefuses) {
    const fs::path p = Ecrit("p.korv", Position(0));
    const std::string f = " " + p.string();
    const struct {
        std::string arguments;
        const char* option;
    } cas[] = {
        {"solve --side left --max-nodes 18446744073709551617" + f, "--max-nodes"},
        {"solve --side left --max-nodes 9223372036854775808" + f, "--max-nodes"},
        {"solve --side left --max-nodes -1" + f, "--max-nodes"},
        {"solve --side left --max-nodes 1e3" + f, "--max-nodes"},
        {"solve --side left --max-nodes 0x10" + f, "--max-nodes"},
        {"solve --side left --time nan" + f, "--time"},
        {"solve --side left --time inf" + f, "--time"},
        {"solve --side left --time 9.3e9" + f, "--time"},
        {"solve --side left --time -1" + f, "--time"},
        {"solve --side left --time 0" + f, "--time"},
        {"solve --side left --time 1s" + f, "--time"},
        {"solve --side left --time 1e999" + f, "--time"},
        {"tournament --concurrency 99999999999999999999", "--concurrency"},
        {"search --player Dorvel --side left --threads 3" + f, "--threads"},
        {"match --first Simplet --second Dorvel --pairs 1 --alpha nan", "--alpha"},
        {"match --first Simplet --second Dorvel --pairs 1 --beta -0.1", "--beta"},
        {"match --first Simplet --second Dorvel --pairs 1 --sprt nan 5", "--sprt"},
        {"match --first Simplet --second Dorvel --pairs 1 --sprt 0 inf", "--sprt"},
        {"match --first Simplet --second Dorvel --pairs 1 --seed -1", "--seed"},
        {"match --first Simplet --second Dorvel --pairs 1e3", "--pairs"},
        {"ladder --count nan Simplet Dorvel", "--count"},
        {"ladder --concurrency 65 Simplet Dorvel", "--concurrency"},
        {"openings --count 1 --seed 18446744073709551616", "--seed"},
        {"openings --count 1 --men 41", "--men"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments);
        const Sortie s = Lance(c.arguments);
        EXPECT_EQ(s.code, 2);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find(c.option), std::string::npos) << s.err;
        EXPECT_NE(s.err.find(" is not a "), std::string::npos) << s.err;
        EXPECT_FALSE(std::regex_search(s.err, std::regex("[0-9]{25}"))) << s.err;
    }
    const Sortie seuil =
        Lance("solve --side left --max-nodes 9223372036854775807 --max-plies 1" + f);
    EXPECT_EQ(seuil.code, 0) << seuil.err;
    const Sortie bref = Lance("solve --side left --time 1e-3 --max-plies 1" + f);
    EXPECT_EQ(bref.code, 0) << bref.err;
}

// A time budget ends a search the nodes would not, and says so; --progress reports every second
// on standard error, a terminal or not.
TEST_F(Cli, SolveDansLeTempsAvecProgression) {
    const Sortie s = Lance("solve --side left --time 2.5 --max-plies 30 --progress -", Position(0));
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_TRUE(std::regex_match(
        s.out,
        std::regex("chains human\nunknown after [0-9]+ nodes\nstopped time searched [0-9]+\n")))
        << s.out;
    const std::vector<std::string> lignes = Lignes(s.err);
    ASSERT_FALSE(lignes.empty());
    for (const std::string& l : lignes)
        EXPECT_TRUE(
            std::regex_match(l, std::regex("progress plies [0-9]+ nodes [0-9]+ seconds [0-9]+")))
            << l;
}

// Ctrl-C ends the search with what it has shown so far, and the status of an interruption.
TEST_F(Cli, SolveInterrompu) {
    const fs::path entree = Ecrit("depart.korv", Position(0));
    ConsoleEnfant solve({"solve", "--side", "left", "--max-plies", "30", "--progress", "-"},
                        entree);
    ASSERT_TRUE(solve.Lance());
    // Once it reports progress, the search is under way and listening.
    ASSERT_TRUE(solve.Attendre("progress ", true)) << solve.Fin().err;
    solve.Signal(SIGINT);
    const Sortie fin = solve.Fin();
    EXPECT_EQ(fin.code, 130) << fin.err;
    EXPECT_TRUE(std::regex_match(
        fin.out,
        std::regex(
            "chains human\nunknown after [0-9]+ nodes\nstopped interrupted searched [0-9]+\n")))
        << fin.out;
}
