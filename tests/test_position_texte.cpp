// The position text: the file the writer draws, and the reader that adopts only a whole board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Aides.h"
#include "Alea.h"
#include "PositionTexte.h"

namespace {

// The text of the starting position, which the tests below edit into their bad or unusual files;
// they rely on its exact spacing.
std::string Depart() {
    Damier d{};
    PlacerBalleInitiale(d);
    return EcritDamierTexte(d);
}

// One drawn row, 43 characters with its newline. Cells are numbered row by row from 0, so XY(10,
// 10) is 9 * 19 + 9 = 180; a ball cell outside `rangee` gives a row of "+".
std::string LigneTexte(int32_t balle, int32_t rangee) {
    std::string l = "| ";
    for (int32_t x = 1; x <= 19; ++x)
        l += XY(x, rangee) == balle ? "@ " : "+ ";
    return l + "| \n";
}

// Replaces the first occurrence of `de`, which must be present: otherwise find() gives npos and
// replace() throws std::out_of_range, so a pattern that no longer matches the writer's text cannot
// pass unnoticed.
std::string Remplace(std::string s, const std::string& de, const std::string& par) {
    s.replace(s.find(de), de.size(), par);
    return s;
}

} // namespace

TEST(PositionTexte, FichierDuDepart) {
    const std::string t = Depart();
    std::string attendu = "/ ";
    for (int i = 0; i < 19; ++i)
        attendu += "- ";
    attendu += "\\\n";
    for (int32_t y = 1; y <= 19; ++y)
        attendu += LigneTexte(180, y);
    // The bottom border starts with a backslash and no space, unlike the top's "/ ". This makes
    // "\-" a pattern found there and nowhere else, which the edits in the refusal test need.
    attendu += "\\";
    for (int i = 0; i < 19; ++i)
        attendu += "- ";
    attendu += "/ \n!\n";
    EXPECT_EQ(t, attendu);
    // One top border, 19 rows, one bottom border and the end mark's line: 1 + 19 + 1 + 1 = 22.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 22);
    // The ball's row spelled out by hand, so that this check does not depend on LigneTexte or XY.
    EXPECT_NE(t.find("| + + + + + + + + + @ + + + + + + + + + | \n"), std::string::npos);
}

TEST(PositionTexte, AllerRetour) {
    // Between them, the last two positions put a ball or a man on all four corners: cells 0, 18,
    // 342 and 360.
    const Damier positions[] = {
        Position(180),
        Position(XY(1, 1), {1, 2, 360, 200}),
        Position(360, {0, 18, 342}),
    };
    for (const Damier& p : positions) {
        // The target starts with another ball and man, so a cell that the reader failed to
        // overwrite would show in the comparison.
        Damier lu = Position(5, {6});
        std::string erreur;
        ASSERT_TRUE(LitDamierTexte(EcritDamierTexte(p), lu, erreur)) << erreur;
        EXPECT_EQ(lu, p);
    }
    // A ball in a goal is written without "@": such a file does not read back as a position.
    Damier but = Position(BUT_GAUCHE, {7});
    MettreCase(but, BUT_GAUCHE, Balle);
    EXPECT_EQ(EcritDamierTexte(but).find('@'), std::string::npos);
}

TEST(PositionTexte, FichiersRefusesLaissentLaPositionIntacte) {
    const std::string bon = Depart();
    // The trailing newline and backslash tie the match to row 19, whose last cell becomes a second
    // ball; the one on row 10 stays.
    std::string deuxBalles = Remplace(bon, "+ + | \n\\", "+ @ | \n\\");
    std::string neuf = "/ - \\\n";
    for (int y = 0; y < 9; ++y)
        neuf += y == 4 ? "| + + + + @ + + + + | \n" : "| + + + + + + + + + | \n";
    neuf += "!\n";
    // The added row goes just before the bottom border and has no ball, so the number of rows is
    // what is wrong.
    std::string vingtLignes =
        Remplace(bon, "\\-", "| + + + + + + + + + + + + + + + + + + + | \n\\-");
    // The first match is at the end of row 1, which grows to 20 cells.
    std::string ligneLongue = Remplace(bon, "+ | \n", "+ + | \n");
    // The right number of cells, 361, and a single ball, but no newline: a board is not accepted
    // on its total alone.
    std::string uneLigne;
    for (int k = 0; k < 361; ++k)
        uneLigne += k == 180 ? "@ " : "+ ";
    uneLigne += "!";

    // `raison` is a part of the expected message, not the whole of it. The truncated text keeps
    // 451 of 903 characters: the top border (42), nine rows (387) and 22 characters of row 10, so
    // it stops just after the ball.
    const struct {
        const char* nom;
        std::string texte;
        const char* raison;
    } cas[] = {
        {"empty", "", "no board"},
        {"truncated", bon.substr(0, bon.size() / 2), "ends before"},
        {"no end mark", Remplace(bon, "!", ""), "ends before"},
        {"no ball", Remplace(bon, "@", "+"), "no ball"},
        {"two balls", deuxBalles, "more than one ball"},
        {"9 x 9", neuf, "row 1 has 9 cells"},
        {"20 rows", vingtLignes, "more than 19 rows"},
        {"20 cells on a row", ligneLongue, "row 1 has more than 19 cells"},
        {"all cells on one line", uneLigne, "more than 19 cells"},
        {"short last row", Remplace(bon, "+ | \n\\", "| \n\\"), "row 19 has 18 cells"},
        {"18 whole rows, then the end mark", Remplace(bon, LigneTexte(180, 19) + "\\-", "\\-"),
         "the board has 18 rows, expected 19"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A position unlike the one in the texts, so that even a partly stored board would differ
        // from `avant`.
        const Damier avant = Position(100, {101, 102});
        Damier d = avant;
        std::string erreur;
        EXPECT_FALSE(LitDamierTexte(c.texte, d, erreur));
        EXPECT_NE(erreur.find(c.raison), std::string::npos) << erreur;
        EXPECT_EQ(d, avant);
    }
}

// How the reader takes its lines: one row per line that holds cells, whatever else the line
// holds or however it ends.
TEST(PositionTexte, LignesDuLecteur) {
    const std::string bon = Depart();
    Damier attendu{};
    PlacerBalleInitiale(attendu);
    std::string crlf, sansBords, tabulations;
    for (char c : bon)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The border lines keep nothing but spaces here, and must not count as rows.
    for (char c : bon)
        if (c != '|' && c != '/' && c != '\\' && c != '-') sansBords += c;
    for (char c : bon)
        tabulations += c == ' ' ? '\t' : c;
    // The last text has more "@" after the end mark, which would make extra balls if the reader
    // went on. In the noise case, "o" and "0" stand in the top border, which would become a row if
    // they were taken for cells.
    const struct {
        const char* nom;
        std::string texte;
    } cas[] = {
        {"as written", bon},
        {"CR LF line ends", crlf},
        {"no border characters", sansBords},
        {"tabs for spaces", tabulations},
        {"end mark on the last row's line",
         Remplace(bon, "| \n\\- - - - - - - - - - - - - - - - - - - / \n!", "| !")},
        {"end mark right after the last cell",
         Remplace(bon, "+ | \n\\- - - - - - - - - - - - - - - - - - - / \n!", "+!")},
        {"blank lines between rows", Remplace(bon, "| \n| ", "| \n\n\n| ")},
        {"comment and noise lines", "# a comment line\n" + Remplace(bon, "/ -", "/ o 0 -")},
        {"text after the end mark", bon + "@@@ O O O garbage after the end mark\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Damier d = Position(5, {6});
        std::string erreur;
        EXPECT_TRUE(LitDamierTexte(c.texte, d, erreur)) << erreur;
        EXPECT_EQ(d, attendu);
    }
}

TEST(PositionTexte, FichiersSurDisque) {
    // The process id keeps test programs running at the same time out of each other's files.
    const auto dossier =
        std::filesystem::temp_directory_path() / ("brandovel-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const std::string nom = (dossier / "korvanet.korv").string();

    const Damier p = Position(XY(3, 4), {XY(4, 4), XY(19, 19)});
    ASSERT_EQ(EcritDamierNom(p, nom.c_str()), 1);
    Damier lu{};
    EXPECT_EQ(LitDamierNom(lu, nom.c_str()), 1);
    EXPECT_EQ(lu, p);

    // Missing file: the routine's line on standard output, the position untouched.
    testing::internal::CaptureStdout();
    EXPECT_EQ(LitDamierNom(lu, (dossier / "goban.gob").string().c_str()), 0);
    EXPECT_EQ(EcritDamierNom(p, (dossier / "absent" / "x.korv").string().c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Pb LitDamierNom\nPb EcritDamierNom\n");
    EXPECT_EQ(lu, p);

    // 5 MB of random bytes: refused quickly, nothing stored out of bounds.
    const std::string binaire = (dossier / "bruit.korv").string();
    {
        std::ofstream f(binaire, std::ios::binary);
        // A fixed seed gives the same bytes on each run.
        Alea alea(7);
        for (int i = 0; i < 5 * 1024 * 1024; ++i)
            f.put(static_cast<char>(alea.Suivant()));
    }
    std::string erreur;
    EXPECT_EQ(LitFichierPosition(binaire.c_str(), lu, erreur), ResultatLecture::Illisible);
    EXPECT_FALSE(erreur.empty());
    EXPECT_EQ(lu, p);

    // A directory opens but does not read: the reason is the system's.
    EXPECT_EQ(LitFichierPosition(dossier.c_str(), lu, erreur), ResultatLecture::Illisible);
    EXPECT_EQ(erreur, std::string("read error: ") + std::strerror(EISDIR));
    EXPECT_EQ(lu, p);

    std::filesystem::remove_all(dossier);
}

// Endless input ends at the size limit, whatever its characters.
TEST(PositionTexte, EntreeSansFin) {
    for (const char c : {'\0', 'y', '\n', ' '}) {
        // A new reader for each character, since the count towards the limit builds up inside it.
        LecteurPosition lecteur;
        std::size_t lus = 0;
        // `lus` counts the accepted characters, so the refused one is left out. The second
        // condition ends the loop if the reader never refuses.
        while (lecteur.Lit(c) && lus < 10 * TAILLE_MAX_FICHIER)
            ++lus;
        EXPECT_EQ(lus, TAILLE_MAX_FICHIER) << int(c);
        Damier d = Position(180);
        std::string erreur;
        EXPECT_FALSE(lecteur.Termine(d, erreur));
        EXPECT_NE(erreur.find("64 KiB"), std::string::npos) << erreur;
        EXPECT_EQ(d, Position(180));
    }
}
