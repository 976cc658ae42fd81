// brandovel-cli review: a record reviewed move by move, as text and as JSON, with its progress
// line; bad input refused with a plain message and nothing printed on standard output.
#include <gtest/gtest.h>

#include <string>

#include "AidesCli.h"

namespace {

// Folder of the sample records, fixed when the test is built. The tests run the console's review
// command on a record and check its exit code, its lines on standard output and its standard
// error. The illegal move is made in an edited copy, so the samples stay as they are.
const std::string Revue = BRANDOVEL_REVUE;

// Adds nothing to Cli; it only gives these tests a suite name of their own.
class CliRevue : public Cli {};

TEST_F(CliRevue, UneGaffeEtLaRiposteNommee) {
    // The budget is counted in nodes, not seconds, so the machine's speed does not decide how far
    // the search goes.
    const Sortie s = Lance("review --nodes 5000 " + Revue + "/gaffe.txt");
    ASSERT_EQ(s.code, 0) << s.err;
    const std::vector<std::string> l = Lignes(s.out);
    ASSERT_EQ(l.size(), 5u) << s.out;
    EXPECT_EQ(l[0], "record 1 Humain Gusmir result 2 ball moves 2");
    // Only the start and two later pieces of this line are compared: the value between them comes
    // from the search.
    EXPECT_EQ(l[1].rfind("move 1 left man 179 before ", 0), 0u) << l[1];
    EXPECT_NE(l[1].find(" after perd en 1 "), std::string::npos) << l[1];
    EXPECT_NE(l[1].find(" class blunder reply ball 180-goal-left"), std::string::npos) << l[1];
    EXPECT_EQ(l[2].rfind("move 2 right ball 180-goal-left before gagne en 1 after gagne best "
                         "ball 180-goal-left value gagne en 1 class best",
                         0),
              0u)
        << l[2];
    EXPECT_EQ(l[3].rfind("summary left moves 1 best 0 inaccuracy 0 mistake 0 blunder 1 lost-win 0 "
                         "missed-win 0 mean-loss ",
                         0),
              0u)
        << l[3];
    // The right's only move was the best one, so its loss and accuracy are fixed and the whole
    // line can be compared; the left's check stops before its figures.
    EXPECT_EQ(l[4], "summary right moves 1 best 1 inaccuracy 0 mistake 0 blunder 0 lost-win 0 "
                    "missed-win 0 mean-loss 0.0 % accuracy 100.0 %");
    EXPECT_EQ(s.err, ""); // no terminal, no --progress: no progress line
}

TEST_F(CliRevue, JsonEtProgression) {
    const Sortie s = Lance("review --nodes 5000 --json --progress " + Revue + "/gain-perdu.txt");
    ASSERT_EQ(s.code, 0) << s.err;
    const std::vector<std::string> l = Lignes(s.out);
    // One record line, two moves and two summaries, each a JSON object on its own line.
    ASSERT_EQ(l.size(), 5u) << s.out;
    for (const std::string& ligne : l)
        EXPECT_TRUE(ligne.front() == '{' && ligne.back() == '}') << ligne;
    EXPECT_NE(l[1].find("\"class\":\"lost-win\",\"win\":\"ball 180-goal-right\""),
              std::string::npos)
        << l[1];
    EXPECT_NE(l[3].find("\"summary\":\"left\",\"moves\":1,\"best\":0"), std::string::npos) << l[3];
    EXPECT_NE(l[3].find("\"lost_win\":1"), std::string::npos) << l[3];
    // One progress line a position: two moves, three positions.
    EXPECT_EQ(s.err, "progress position 1 of 3\nprogress position 2 of 3\nprogress position 3 of "
                     "3\n");
}

TEST_F(CliRevue, EntreesRefusees) {
    std::string faux = Lit(Revue + "/gaffe.txt");
    // The ball stands on 180, so this move is illegal. If "man 179" were not found, replace would
    // throw on npos rather than let an unchanged record through.
    faux.replace(faux.find("man 179"), 7, "man 180");
    const std::string fichier = Ecrit("faux.txt", faux).string();
    const std::string bon = Revue + "/gaffe.txt";
    const struct {
        std::string arguments;
        // 1 when the record or file cannot be used, 2 when an option is wrong.
        int code;
        const char* message; // in standard error
    } cas[] = {
        {fichier, 1, "faux.txt: record 1, move 1 (man 180) is not legal: cell 180 is not empty"},
        {"--record 2 " + bon, 1, "gaffe.txt: no record 2: the file holds 1"},
        {(dossier / "absent.txt").string(), 1, "absent.txt"},
        {"--time nan " + bon, 2, "'nan' is not a number from 0.001 to 1000000"},
        {"--time 1 --nodes 100 " + bon, 2, "excludes"},
        {"--threads 3 " + bon, 2, "'3' is not a whole number from 1 to 2"},
        {"--record 0 " + bon, 2, "'0' is not a whole number from 1 to 1000000"},
    };
    for (const auto& c : cas) {
        const Sortie s = Lance("review " + c.arguments);
        EXPECT_EQ(s.code, c.code) << c.arguments << "\n" << s.err;
        EXPECT_NE(s.err.find(c.message), std::string::npos) << c.arguments << "\n" << s.err;
        EXPECT_EQ(s.out, "") << c.arguments;
    }
}

} // namespace
