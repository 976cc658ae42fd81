// brandovel-cli end to end: the commands' exact outputs, their errors and exit statuses, input
// and output that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AidesCli.h"

TEST_F(Cli, SearchImprimeValeurBalleEtCoup) {
    // Hurnavi on the left places right in front of the ball: 10 + 18.
    const Sortie s =
        Lance("search --player hurnavi --side left " + Ecrit("p.korv", Position(0)).string());
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out, "value 28\nball 180\n" + Position(11));
    EXPECT_EQ(s.err, "");

    const Sortie stdin = Lance("search --player 7 --side droit -", Position(0));
    EXPECT_EQ(stdin.code, 0);
    EXPECT_EQ(stdin.out, Lit(Golden / "search-introspect-right.txt"));
}

TEST_F(Cli, SuccessorsEtEval) {
    const fs::path p = Ecrit("p.korv", Position(11));
    const Sortie s = Lance("successors --player Dorvel --side right " + p.string());
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out, Lit(Golden / "successors-dorvel.txt"));
    EXPECT_EQ(s.out.substr(0, 13), "count 15\n182 ");

    const Sortie g = Lance("successors --player gusmir --side left --depth 2 " + p.string());
    EXPECT_EQ(g.out.substr(0, 12), "count 2\n180 ");

    EXPECT_EQ(Lance("eval --player Introspect --side left " + p.string()).out, "value 1012\n");
    EXPECT_EQ(Lance("eval --player dorvel --side 2 " + p.string()).out, "value 1060\n");
}

TEST_F(Cli, ErreursClaires) {
    const fs::path bon = Ecrit("p.korv", Position(0));
    const struct {
        std::string arguments;
        int code;
        const char* message;
    } cas[] = {
        {"", 2, "Usage"},
        {"search --player Nobody --side left " + bon.string(), 2, "unknown player"},
        {"search --player Humain --side left " + bon.string(), 2, "unknown player"},
        {"eval --player Dorvel --side up " + bon.string(), 2, "unknown side"},
        {"search --player Dorvel " + bon.string(), 2, "--side is required"},
        {"successors --player 0 --side left --depth 99 " + bon.string(), 2, "depth"},
        {"eval --player Dorvel --side left " + (dossier / "absent.korv").string(), 1,
         "cannot open"},
        {"eval --player Dorvel --side left " + Ecrit("neuf.korv", "| + + @ |\n!\n").string(), 1,
         "row 1 has 3 cells"},
        {"frobnicate", 2, "subcommand"},
        {"analyse --side left --depth 3 --time 1 " + bon.string(), 2, "excludes"},
        {"analyse --side left --depth 0 " + bon.string(), 2, "depth"},
        {"analyse --player Humain --side left --depth 1 " + bon.string(), 2, "unknown player"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments);
        const Sortie s = Lance(c.arguments);
        EXPECT_EQ(s.code, c.code);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
    for (const std::string& a :
         {std::string("game --left Humain --right Dorvel"), std::string("game --left Dorvel"),
          "tournament --output " + (dossier / "absent" / "r").string()}) {
        const Sortie s = Lance(a);
        EXPECT_NE(s.code, 0) << a;
        EXPECT_NE(s.err, "") << a;
    }
    const Sortie aide = Lance("search --help");
    EXPECT_EQ(aide.code, 0);
    EXPECT_NE(aide.out.find("--player"), std::string::npos);
    const Sortie version = Lance("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("brandovel-cli ") + BRANDOVEL_VERSION_PROJET + "\n");
}

TEST_F(Cli, GameUneLigneParCoup) {
    const Sortie s = Lance("game --left hurnavi --right INTROSPECT");
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out, Lit(Golden / "game-hurnavi-introspect.txt"));

    // From a position: the left player jumps straight into the right goal.
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x)
            l += y != 10 ? "+ " : x == 10 ? "@ " : x > 10 ? "O " : "+ ";
        lignes += l + "| \n";
    }
    const fs::path p = Ecrit("but.korv", Plateau(lignes));
    const Sortie but = Lance("game --left Hurnavi --right Gusmir --position " + p.string());
    EXPECT_EQ(but.out, "move 1 1 1000000 362 -\nresult 1 ball\n");

    // A placement names its cell, the board's first cell included (no "-" for cell 0): with the
    // ball on column 2 of row 1, Gusmir on the right puts its man in front, on cell 0.
    const Sortie pose = Lance("game --left Hurnavi --right Gusmir --position -", Position(0));
    EXPECT_EQ(pose.out.substr(0, 19), "move 1 1 28 180 181");
    std::string coin;
    for (int y = 1; y <= 19; ++y)
        coin += Rangee(y == 1 ? 2 : 0, 0);
    const Sortie zero = Lance("game --left Gusmir --right Gusmir --position -", Plateau(coin));
    EXPECT_EQ(zero.out.substr(0, 43), "move 1 1 -1000000 1 2\nmove 2 2 1000000 1 0\n");
}

// Endless input is refused at once; output that cannot be written is a failure.
TEST_F(Cli, EntreeSansFinEtSortiePerdue) {
    const std::string p = Ecrit("p.korv", Position(0)).string();
    const struct {
        const char* nom;
        std::string ligne;
        const char* message;
    } cas[] = {
        {"/dev/zero", "CLI search --player Simplet --side left /dev/zero", "64 KiB"},
        {"endless pipe", "yes | CLI search --player Simplet --side left -", "64 KiB"},
        {"full disk, search", "CLI search --player Simplet --side left " + p + " >/dev/full",
         "write error"},
        {"full disk, successors", "CLI successors --player Humain --side left " + p + " >/dev/full",
         "write error"},
        {"full disk, game",
         "CLI game --left Hurnavi --right Gusmir --position " + p + " >/dev/full", "write error"},
        {"full disk, help", "CLI --help >/dev/full", "write error"},
        {"closed output, eval", "CLI eval --player Dorvel --side left " + p + " >&-",
         "write error"},
        {"closed output, game", "CLI game --left Hurnavi --right Gusmir --position " + p + " >&-",
         "write error"},
        {"empty position name", "CLI game --left Hurnavi --right Gusmir --position \"\"",
         "cannot open"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Sortie s = Shell(c.ligne);
        EXPECT_EQ(s.code, 1);
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
    // A position saved with its ball in a goal: the message says what that file is.
    std::string lignes;
    for (int y = 1; y <= 19; ++y)
        lignes += Rangee(0, y == 3 ? 4 : 0);
    const Sortie fini = Lance("eval --player Dorvel --side left -", Plateau(lignes));
    EXPECT_EQ(fini.code, 1);
    EXPECT_NE(fini.err.find("in a goal"), std::string::npos) << fini.err;
}

// Several files: one block each, in order, exactly one empty line between blocks and none
// after the last; a file that does not read stops the command there, naming it.
TEST_F(Cli, SearchPlusieursFichiers) {
    const std::string a = Ecrit("a.korv", Position(0)).string();
    const std::string b = Ecrit("b.korv", Position(11)).string();
    const std::string c = Ecrit("c.korv", Position(14)).string();
    const std::string mauvais = Ecrit("mauvais.korv", "| + + @ |\n!\n").string();
    const std::string seul[] = {Lance("search --player Dorvel --side left " + a).out,
                                Lance("search --player Dorvel --side left " + b).out,
                                Lance("search --player Dorvel --side left " + c).out};
    for (const std::string& s : seul)
        ASSERT_EQ(s.substr(0, 6), "value ");
    ASSERT_NE(seul[0], seul[1]);

    const struct {
        const char* nom;
        std::string fichiers;
        std::string entree;
        int code;
        std::string sortie;
        std::string erreur; // what standard error names
    } cas[] = {
        {"two files", a + " " + b, "", 0, seul[0] + "\n" + seul[1], ""},
        {"three, one of them standard input", a + " - " + c, Position(11), 0,
         seul[0] + "\n" + seul[1] + "\n" + seul[2], ""},
        {"the same file twice", b + " " + b, "", 0, seul[1] + "\n" + seul[1], ""},
        {"a bad file in the middle", a + " " + mauvais + " " + c, "", 1, seul[0],
         mauvais + ": row 1 has 3 cells"},
        {"a missing file in the middle",
         a + " " + b + " " + (dossier / "absent.korv").string() + " " + c, "", 1,
         seul[0] + "\n" + seul[1], "absent.korv: cannot open"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const Sortie s = Lance("search --player Dorvel --side left " + k.fichiers, k.entree);
        EXPECT_EQ(s.code, k.code);
        EXPECT_EQ(s.out, k.sortie);
        if (k.erreur.empty()) {
            EXPECT_EQ(s.err, "");
        } else {
            EXPECT_NE(s.err.find(k.erreur), std::string::npos) << s.err;
        }
    }
}

// A sweep's board is a function of its seed: written again it is the same file, and the
// search reads it, so a slow search the sweep reports can be repeated.
TEST_F(Cli, BalayageRefaitSesPlateaux) {
    std::vector<std::string> plateaux;
    for (const std::string graine : {"6", "10", "3", "4294967295"}) {
        const Sortie s = Lance("bench --sweep-board " + graine);
        ASSERT_EQ(s.code, 0) << graine << ": " << s.err;
        EXPECT_EQ(Lance("bench --sweep-board " + graine).out, s.out) << graine;
        EXPECT_LE(std::count(s.out.begin(), s.out.end(), 'O'), 340) << graine;
        const Sortie lu = Lance("search --player hurnavi --side left -", s.out);
        EXPECT_EQ(lu.code, 0) << graine << ": " << lu.err;
        for (const std::string& autre : plateaux)
            EXPECT_NE(autre, s.out) << graine << ": another seed's board";
        plateaux.push_back(s.out);
    }

    // A sparse board: one line per player, then the slowest searches, each naming its seed.
    const Sortie s = Lance("bench --sweep 1 --seed 6");
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out.rfind("boards 1 searches 14 cpu-seconds ", 0), 0u) << s.out;
    EXPECT_NE(s.out.find("\nslowest per player:\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("\nslowest searches:\n"), std::string::npos) << s.out;
    int lignes = 0;
    for (std::size_t i = 0; (i = s.out.find(" seed 6 ", i)) != std::string::npos; ++i)
        ++lignes;
    EXPECT_EQ(lignes, 7 + 10) << s.out;
}
