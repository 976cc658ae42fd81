// End-to-end checks of the arena's commands of brandovel-cli: a match alike whatever its
// threads, shards merged into the whole match's output (also when GNU parallel runs them),
// records that replay, bad input refused before any game.
#include <gtest/gtest.h>

#include "AidesCli.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Arene : public testing::Test {
  protected:
    fs::path dossier =
        fs::temp_directory_path() / ("brandovel-arene-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dossier); }
    void TearDown() override { fs::remove_all(dossier); }

    fs::path Chemin(const std::string& nom) const { return dossier / nom; }

    // A shell command line in which CLI stands for the program; the records carry a fixed date.
    Sortie Shell(std::string ligne) {
        for (std::size_t i; (i = ligne.find("CLI")) != std::string::npos;)
            ligne.replace(i, 3, BRANDOVEL_CLI);
        const std::string commande = "SOURCE_DATE_EPOCH=1797206400 sh -c '" + ligne + "' >" +
                                     Chemin("out").string() + " 2>" + Chemin("err").string() +
                                     " </dev/null";
        const int statut = std::system(commande.c_str());
        return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, Lit(Chemin("out")),
                Lit(Chemin("err"))};
    }
    Sortie Cli(const std::string& arguments) { return Shell("CLI " + arguments); }
};

const std::string MATCH = "match --first Dorvel --second Tulvane --count 5 --seed 9 --pairs 6";

TEST_F(Arene, MatchPareilSurDeuxFilsEtEnTranches) {
    // Its lines, summary and records as they have always been, byte for byte.
    const Sortie seul = Cli(MATCH + " --records " + Chemin("a.txt").string());
    ASSERT_EQ(seul.code, 0) << seul.err;
    EXPECT_EQ(seul.out, Lit(Golden / "match-dorvel-tulvane.txt"));
    EXPECT_EQ(Lit(Chemin("a.txt")), Lit(Golden / "records-dorvel-tulvane.txt"));
    const Sortie deux = Cli(MATCH + " --concurrency 2 --records " + Chemin("b.txt").string());
    ASSERT_EQ(deux.code, 0) << deux.err;
    EXPECT_EQ(deux.out, seul.out);
    EXPECT_EQ(Lit(Chemin("b.txt")), Lit(Chemin("a.txt")));
    EXPECT_NE(Lit(Chemin("a.txt")).find("\ndate 2026-12-14\n"), std::string::npos);

    // Three slices, merged in any order of files: the whole match's output, byte for byte.
    for (const char* k : {"1", "2", "3"}) {
        const Sortie t =
            Cli(MATCH + " --shard " + k + "/3 --records " + Chemin(std::string("t") + k).string());
        ASSERT_EQ(t.code, 0) << t.err;
    }
    EXPECT_EQ(Lit(Chemin("t2")).find("game 1\n"), std::string::npos) << "slice 2: pairs 2 and 5";
    EXPECT_NE(Lit(Chemin("t2")).find("game 10\n"), std::string::npos);
    const Sortie fusion = Cli("match --merge " + Chemin("t3").string() + " " +
                              Chemin("t1").string() + " " + Chemin("t2").string());
    ASSERT_EQ(fusion.code, 0) << fusion.err;
    EXPECT_EQ(fusion.out, seul.out);

    // A slice missing from the merge is said when it breaks a pair; two copies are refused.
    const Sortie double_ =
        Cli("match --merge " + Chemin("t1").string() + " " + Chemin("t1").string());
    EXPECT_EQ(double_.code, 2);
    EXPECT_NE(double_.err.find("twice"), std::string::npos) << double_.err;

    // Every record replays; the final positions follow, one per game.
    const Sortie rejeu = Cli("replay " + Chemin("a.txt").string());
    EXPECT_EQ(rejeu.code, 0) << rejeu.err;
    EXPECT_EQ(rejeu.out, Lit(Golden / "replay-dorvel-tulvane.txt"));
}

TEST_F(Arene, TranchesJoueesParGnuParallel) {
    ASSERT_EQ(std::system("command -v parallel >/dev/null"), 0)
        << "GNU parallel is missing: scripts/setup installs it";
    const Sortie entier = Cli(MATCH);
    ASSERT_EQ(entier.code, 0) << entier.err;
    const std::string r = Chemin("r").string();
    const Sortie p =
        Shell("parallel --will-cite CLI " + MATCH + " --shard {}/2 --records " + r +
              "{}.txt \">\" /dev/null ::: 1 2 && CLI match --merge " + r + "1.txt " + r + "2.txt");
    ASSERT_EQ(p.code, 0) << p.err;
    EXPECT_EQ(p.out, entier.out);
}

TEST_F(Arene, RejeuNommeLeCoupIllegal) {
    ASSERT_EQ(
        Cli("match --first Dorvel --second Tulvane --count 2 --records " + Chemin("a.txt").string())
            .code,
        0);
    std::string texte = Lit(Chemin("a.txt"));
    // The second record's fifth move replaced by a man on the ball's cell.
    std::size_t debut = texte.find("game 2\n");
    ASSERT_NE(debut, std::string::npos);
    std::size_t ligne = texte.find("!\n", debut) + 2;
    for (int i = 0; i < 4; ++i)
        ligne = texte.find('\n', ligne) + 1;
    texte.replace(ligne, texte.find('\n', ligne) - ligne, "man 180");
    std::ofstream(Chemin("faux.txt"), std::ios::binary) << texte;
    const Sortie r = Cli("replay " + Chemin("faux.txt").string());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("record 2, move 5 (man 180) is not legal"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("record 1 "), std::string::npos) << "the records before it are shown";
}

TEST_F(Arene, SprtSArreteAvantLaFin) {
    const std::string sprt =
        "match --first Gusmir --second Simplet --count 12 --seed 2 --sprt 0 100";
    const Sortie un = Cli(sprt);
    ASSERT_EQ(un.code, 0) << un.err;
    EXPECT_NE(un.out.find("sprt pair 1 llr "), std::string::npos) << un.out;
    EXPECT_NE(un.out.find("sprt accepts H1 (elo 100.00) after "), std::string::npos) << un.out;
    EXPECT_EQ(un.out.find("game 24 "), std::string::npos) << "stopped before the 12th pair";
    EXPECT_EQ(Cli(sprt + " --concurrency 3").out, un.out);
    // alpha and beta apart: the lower bound log(beta / (1 - alpha)), the upper
    // log((1 - beta) / alpha).
    const Sortie ab = Cli(sprt + " --alpha 0.01 --beta 0.2");
    ASSERT_EQ(ab.code, 0) << ab.err;
    EXPECT_NE(ab.out.find("sprt pair 1 llr "), std::string::npos) << ab.out;
    EXPECT_NE(ab.out.find(" bounds -1.599 4.382\n"), std::string::npos) << ab.out;
}

TEST_F(Arene, EntreesRefuseesSansJouer) {
    std::ofstream(Chemin("vide.txt")) << "nothing here\n";
    const struct {
        const char* arguments;
        const char* message;
    } cas[] = {
        {"match --first Nobody --second Gusmir", "unknown player 'Nobody'"},
        {"match --first Humain --second Gusmir", "not a computer player"},
        {"match --first Gusmir --second Dorvel --openings /nonexistent/o.txt", "/nonexistent"},
        {"match --first Gusmir --second Dorvel --openings VIDE", "position 1"},
        {"match --first Gusmir --second Dorvel --pairs 0", "--pairs"},
        {"match --first Gusmir --second Dorvel --shard 3/2", "bad shard '3/2'"},
        {"match --first Gusmir --second Dorvel --sprt 10 0", "ELO0 below ELO1"},
        {"match --first Gusmir --second Dorvel --sprt 0 10 --shard 1/2", "not with --shard"},
        {"match --first Gusmir", "--second"},
        {"ladder Gusmir", "two players"},
        {"ladder Gusmir Humain", "not a computer player"},
        {"ladder Gusmir Dorvel gusmir", "named twice"},
        {"openings --count 0", "--count"},
    };
    for (const auto& c : cas) {
        std::string arguments = c.arguments;
        if (const std::size_t i = arguments.find("VIDE"); i != std::string::npos)
            arguments.replace(i, 4, Chemin("vide.txt").string());
        const Sortie s = Cli(arguments);
        EXPECT_EQ(s.code, 2) << arguments;
        EXPECT_EQ(s.out, "") << arguments;
        EXPECT_NE(s.err.find(c.message), std::string::npos) << arguments << ": " << s.err;
    }
}

TEST_F(Arene, OuverturesEtEchelle) {
    const Sortie o = Cli("openings --count 3 --seed 4 --output " + Chemin("o.txt").string());
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(Cli("openings --count 3 --seed 4").out, Lit(Chemin("o.txt")));
    EXPECT_EQ(Lit(Chemin("o.txt")), Lit(Golden / "openings-3-seed-4.txt"))
        << "the same on every machine";
    // The file's first position serves `search`, the whole file `match`.
    EXPECT_EQ(Cli("search --player Simplet --side left " + Chemin("o.txt").string()).code, 0);
    const Sortie m =
        Cli("match --first Simplet --second Welkamp --openings " + Chemin("o.txt").string());
    ASSERT_EQ(m.code, 0) << m.err;
    EXPECT_NE(m.out.find("game 6 pair 3 "), std::string::npos);
    EXPECT_EQ(m.out.find("game 7 "), std::string::npos) << "one pair per opening by default";

    const Sortie e =
        Cli("ladder --openings " + Chemin("o.txt").string() + " Hurnavi Dorvel Simplet");
    ASSERT_EQ(e.code, 0) << e.err;
    EXPECT_EQ(e.out, Lit(Golden / "ladder-hurnavi-dorvel-simplet.txt"));
    EXPECT_NE(e.out.find("game 18 "), std::string::npos) << "3 pairings of 3 pairs";
    EXPECT_NE(e.out.find("mean of the finite ratings at 0"), std::string::npos) << e.out;
    // Best first: the ratings printed go down.
    std::istringstream lignes(e.out.substr(e.out.find("\n1 ") + 1));
    double avant = 1e9;
    for (std::string rang, nom, elo; lignes >> rang >> nom >> elo;) {
        const double v = elo == "inf" ? 1e8 : elo == "-inf" ? -1e8 : std::stod(elo);
        EXPECT_LE(v, avant) << e.out;
        avant = v;
        std::string reste;
        std::getline(lignes, reste);
    }
}

// Maitre where the console names it: the same answer for the same node budget, games, a match
// against itself with two budgets told apart, records that replay, its analysis; and nowhere
// it has no place.
TEST_F(Arene, Maitre) {
    const Sortie o = Cli("openings --count 2 --seed 5 --output " + Chemin("o.txt").string());
    ASSERT_EQ(o.code, 0) << o.err;
    const std::string fichier = Chemin("o.txt").string();
    const Sortie a = Cli("search --player Maitre --side right --nodes 3000 " + fichier);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(Cli("search --player maitre --side right --nodes 3000 " + fichier).out, a.out);

    const Sortie g = Cli("game --left Simplet --right Maitre --nodes 2000 --position " + fichier);
    ASSERT_EQ(g.code, 0) << g.err;
    EXPECT_NE(g.out.find("result 2 ball"), std::string::npos) << g.out;

    const Sortie m = Cli("match --first Maitre:1500n --second Maitre:300n --openings " + fichier +
                         " --records " + Chemin("r.txt").string());
    ASSERT_EQ(m.code, 0) << m.err;
    EXPECT_NE(m.out.find("first Maitre:1500n second Maitre:300n"), std::string::npos) << m.out;
    EXPECT_NE(m.out.find("game 4 pair 2 Maitre:300n Maitre:1500n result"), std::string::npos)
        << m.out;
    const Sortie r = Cli("replay " + Chemin("r.txt").string());
    EXPECT_EQ(r.code, 0) << r.out << r.err;

    const Sortie an = Cli("analyse --player Maitre --side left --depth 3 " + fichier);
    ASSERT_EQ(an.code, 0) << an.err;
    EXPECT_NE(an.out.find("player Maitre\n"), std::string::npos) << an.out;
    EXPECT_NE(an.out.find("\nbest man "), std::string::npos) << an.out;

    for (const std::string& refus :
         std::vector<std::string>{"eval --player Maitre --side left " + fichier,
                                  "successors --player Maitre --side left " + fichier,
                                  "match --first Maitre:0s --second Simplet --count 1",
                                  "match --first Gusmir:1s --second Simplet --count 1",
                                  "ladder --count 1 Maitre:2t Maitre:2t",
                                  "search --player Maitre --side left --nodes 0 " + fichier}) {
        SCOPED_TRACE(refus);
        EXPECT_EQ(Cli(refus).code, 2);
    }
}

// A match killed while writing its records leaves whole records and perhaps one cut: resumed,
// it plays only the pairs not complete and prints what the uninterrupted run printed, its
// records file the same byte for byte.
TEST_F(Arene, MatchReprisApresUnArret) {
    const std::string entier = Chemin("entier.txt").string();
    const Sortie ref = Cli(MATCH + " --records " + entier);
    ASSERT_EQ(ref.code, 0) << ref.err;
    const std::string texte = Lit(entier);
    // Where records begin: the kill may come at any byte.
    std::vector<std::size_t> debuts{0};
    for (std::size_t i = 0; (i = texte.find("\n\ngame ", i)) != std::string::npos; ++i)
        debuts.push_back(i + 2);
    ASSERT_EQ(debuts.size(), 12u);
    const struct {
        const char* nom;
        std::size_t taille; // bytes left by the kill
        const char* fils;
    } cas[] = {
        {"nothing written yet", 0, "1"},
        {"in the first record's header", debuts[0] + 9, "1"},
        {"after two whole records", debuts[2] - 1, "1"},
        {"after three, the third pair begun", debuts[3] - 1, "2"},
        {"in a position", debuts[4] + 300, "1"},
        {"in the middle of a move's line", texte.rfind("\nball ", debuts[7]) + 8, "3"},
        {"after the blank line before a record", debuts[6], "1"},
        {"every record whole", texte.size(), "2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string coupe = Chemin("coupe.txt").string();
        std::ofstream(coupe, std::ios::binary) << texte.substr(0, c.taille);
        const Sortie r =
            Cli(MATCH + " --concurrency " + c.fils + " --records " + coupe + " --resume");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, ref.out);
        EXPECT_EQ(Lit(coupe), texte);
    }
    // Resumed the next day: the records go on with the day the match began.
    const std::string lendemain = Chemin("lendemain.txt").string();
    std::ofstream(lendemain, std::ios::binary) << texte.substr(0, debuts[4]);
    const Sortie suite = Shell("SOURCE_DATE_EPOCH=1797292800 CLI " + MATCH + " --records " +
                               lendemain + " --resume");
    ASSERT_EQ(suite.code, 0) << suite.err;
    EXPECT_EQ(suite.out, ref.out);
    const std::string repris = Lit(lendemain);
    EXPECT_EQ(repris.find("\ndate 2026-12-15\n"), std::string::npos) << "the resume's own day";
    EXPECT_TRUE(repris == texte);
    // No file yet: the whole match, as without --resume.
    const Sortie neuf = Cli(MATCH + " --records " + Chemin("neuf.txt").string() + " --resume");
    ASSERT_EQ(neuf.code, 0) << neuf.err;
    EXPECT_EQ(neuf.out, ref.out);
    EXPECT_EQ(Lit(Chemin("neuf.txt")), texte);
}

// A match killed for real while it plays (SIGKILL, as a job's time limit does) resumes to the
// output and records of the uninterrupted run.
TEST_F(Arene, MatchTueRepris) {
    ::setenv("SOURCE_DATE_EPOCH", "1797206400", 1); // the records' date, as Shell gives it
    // Long enough that its lines overflow the pipe the test stops reading: it cannot end first.
    const std::string long_ = "match --first Dorvel --second Tulvane --count 5 --seed 9 --pairs 80";
    const Sortie entier = Cli(long_ + " --records " + Chemin("entier.txt").string());
    ASSERT_EQ(entier.code, 0) << entier.err;
    ASSERT_GT(entier.out.size(), 2 * 4096u);
    const std::string r = Chemin("r.txt").string();
    {
        std::vector<std::string> arguments;
        std::istringstream mots(long_ + " --records " + r);
        for (std::string m; mots >> m;)
            arguments.push_back(m);
        std::ofstream(Chemin("rien"));
        ConsoleEnfant match(arguments, Chemin("rien"));
        ASSERT_TRUE(match.Lance());
        // The fifth game's line is printed once its record is written: the kill comes after.
        ASSERT_TRUE(match.Attendre("\ngame 5 ")) << match.Fin().err;
        match.Signal(SIGKILL);
        const Sortie tue = match.Fin();
        EXPECT_EQ(tue.code, 128 + SIGKILL);
    }
    EXPECT_LT(Lit(r).size(), Lit(Chemin("entier.txt")).size()) << "killed before its end";
    const Sortie repris = Cli(long_ + " --records " + r + " --resume");
    ASSERT_EQ(repris.code, 0) << repris.err;
    EXPECT_EQ(repris.out, entier.out);
    EXPECT_EQ(Lit(r), Lit(Chemin("entier.txt")));
}

// A records file that is not this match's is refused before any game, and left as it was.
TEST_F(Arene, RepriseRefuseLesRecordsDUnAutreMatch) {
    const std::string r = Chemin("r.txt").string();
    ASSERT_EQ(Cli(MATCH + " --records " + r).code, 0);
    std::string milieu = Lit(r);
    milieu.replace(milieu.find("\nleft ", 1000), 6, "\nlfet ");
    std::ofstream(Chemin("abime.txt"), std::ios::binary) << milieu;
    const struct {
        std::string arguments;
        int code;
        const char* message;
    } cas[] = {
        {"match --first Dorvel --second Gusmir --count 5 --seed 9 --pairs 6 --records R", 2,
         "not the records of this match: record 1 is game 1 Dorvel Tulvane, where this match "
         "plays game 1 Dorvel Gusmir"},
        {"match --first Tulvane --second Dorvel --count 5 --seed 9 --pairs 6 --records R", 2,
         "where this match plays game 1 Tulvane Dorvel"},
        {"match --first Dorvel --second Tulvane --count 5 --seed 8 --pairs 6 --records R", 2,
         "from another opening"},
        {"match --first Dorvel --second Tulvane --count 5 --seed 9 --pairs 4 --records R", 2,
         "more games than this match plays"},
        {"match --first Dorvel --second Tulvane --count 5 --seed 9 --pairs 6 --shard 2/2 "
         "--records R",
         2, "where this match plays game 3"},
        {MATCH + " --records " + Chemin("abime.txt").string(), 1, "unknown header line 'lfet"},
        {MATCH, 2, "--resume reads the records of --records FILE"},
        {MATCH + " --records -", 2, "--resume reads the records of --records FILE"},
        {"match --merge R", 2, "--merge takes only record files"},
    };
    for (const auto& c : cas) {
        std::string arguments = c.arguments;
        if (const std::size_t i = arguments.find(" R");
            i != std::string::npos && i + 2 == arguments.size())
            arguments.replace(i + 1, 1, r);
        else if (const std::size_t j = arguments.find(" R "); j != std::string::npos)
            arguments.replace(j + 1, 1, r);
        SCOPED_TRACE(arguments);
        const std::string avant = Lit(r);
        const Sortie s = Cli(arguments + " --resume");
        EXPECT_EQ(s.code, c.code);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
        EXPECT_EQ(Lit(r), avant) << "the file is left as it was";
    }
}

// Records are read as a stream with a bound on a line: a device or a binary file is refused at
// its first line, named; standard input is "-".
TEST_F(Arene, EnregistrementsLusEnFlux) {
    const std::string r = Chemin("r.txt").string();
    const Sortie m = Cli(MATCH + " --records " + r);
    ASSERT_EQ(m.code, 0) << m.err;
    std::ofstream(Chemin("long.txt"), std::ios::binary) << std::string(5000, 'x');
    std::ofstream(Chemin("nul.txt"), std::ios::binary) << Lit(r).substr(0, 40) << '\0' << "\n";
    const struct {
        std::string arguments;
        const char* message;
    } cas[] = {
        {"replay /dev/zero", "replay: /dev/zero: record 1, line 1: a NUL byte"},
        {"match --merge /dev/zero", "match: /dev/zero: record 1, line 1: a NUL byte"},
        {"replay " + Chemin("nul.txt").string(), "nul.txt: record 1, line 4: a NUL byte"},
        {"replay " + Chemin("long.txt").string(),
         "long.txt: record 1, line 1: a line longer than 4096 bytes"},
        {"replay - < /dev/zero", "replay: -: record 1, line 1: a NUL byte"},
        {"match --merge " + r + " - < " + Chemin("long.txt").string(),
         "match: -: record 1, line 1: a line longer"},
        {"replay " + Chemin("absent.txt").string(), "absent.txt: No such file or directory"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments);
        const Sortie s = Cli(c.arguments);
        EXPECT_EQ(s.code, 1);
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
    const Sortie fichier = Cli("replay " + r);
    ASSERT_EQ(fichier.code, 0) << fichier.err;
    EXPECT_EQ(Cli("replay - < " + r).out, fichier.out);
    EXPECT_EQ(Shell("cat " + r + " | CLI match --merge -").out, m.out);
}

} // namespace
