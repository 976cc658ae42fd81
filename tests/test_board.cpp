/*
 * Tests the board layer of a two-sided game in which a ball jumps over lines of men on a 19 x 19
 * board, from the bounded lists and geometry tables up to jumps, winners, move text and random
 * draws. The tests share one numbering: 0 to 360 for the intersections, row after row, then 361
 * for the left goal and 362 for the right one. The lists are plain int arrays whose element 0
 * holds the count. Geometry is recomputed from coordinates and compared with the tables, while the
 * jump tests build a position, play on it and compare the whole record with an expected one. Each
 * test builds its own data, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Aides.h"
#include "Alea.h"
#include "Damier.h"
#include "Geometrie.h"
#include "Notation.h"
#include "TableauBorne.h"

using V = std::vector<int32_t>;

// ---- bounded lists ----

TEST(TableauBorne, AjouteIgnoreLesDoublonsEtGardeLOrdre) {
    int32_t l[10] = {0};
    // The array is full of zeros, yet 0 is not a member: the search is bounded by the count in
    // l[0], not by what the slots contain.
    EXPECT_EQ(AppartientTableauBorne(l, 0), 0);
    EXPECT_EQ(AppartientTableauBorne(l, 361), 0);
    AjouteElementTableauBorne(l, 361, 10);
    EXPECT_EQ(Liste(l), V({361}));
    // Resetting the count is enough to empty the list. The old 361 stays in l[1] until the next
    // addition overwrites it with 5.
    l[0] = 0;
    for (int32_t v : {5, 7, 5, 9})
        AjouteElementTableauBorne(l, v, 10);
    EXPECT_EQ(Liste(l), V({5, 7, 9}));
}

TEST(TableauBorne, AppartenanceSurNeufBitsDoublonSurTrenteDeux) {
    // 873 is 361 + 512, so its low nine bits are 361. The membership test compares those bits only
    // and finds 361, while the addition compares all 32 bits, sees two different values and
    // appends. Code that relies on one test to predict the other would go wrong on values with
    // higher bits set.
    int32_t l[10] = {1, 361 + 512};
    EXPECT_EQ(AppartientTableauBorne(l, 361), 1);
    EXPECT_EQ(AppartientTableauBorne(l, 360), 0);
    AjouteElementTableauBorne(l, 361, 10);
    EXPECT_EQ(Liste(l), V({873, 361}));
}

TEST(TableauBorne, ConcateneGardeLOrdre) {
    int32_t dest[9] = {1, 20};
    // The source is larger than its count needs: only the two elements announced by src[0] are
    // copied, and the zeros after them stay out of the result.
    const int32_t src[5] = {2, 1, 19};
    ConcateneTableauBorne(dest, src);
    EXPECT_EQ(Liste(dest), V({20, 1, 19}));
}

TEST(TableauBorne, ListePleineSignaleEtResteIntacte) {
    // The capacity of 10 includes the count, so nine elements fill the list. The eleventh slot
    // lies outside that capacity and holds a marker that an overrun would replace.
    int32_t l[11] = {9, 1, 2, 3, 4, 5, 6, 7, 8, 9, -77};
    // The capture has to start before the call, because a full list is reported only by this
    // message on standard output; the count and the contents stay as they were.
    testing::internal::CaptureStdout();
    AjouteElementTableauBorne(l, 10, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PB AjouteElementTableauBorne\n");
    EXPECT_EQ(l[0], 9);
    EXPECT_EQ(l[10], -77); // nothing written past the capacity
}

// ---- geometry ----

// The tables are constants the compiler works out: built at run time they would not compile here.
static_assert(TailleDamier == 19 && NombreCases == 361);
// Worked from the numbering: column 10, row 10 gives 9 * 19 + 9 = 180. Voisins[0][0] is the count
// for the top-left corner, which has two orthogonal neighbours and one diagonal.
static_assert(CaseXY[10][10] == 180 && Colonne[360] == 19 && Voisins[0][0] == 3);

// Every intersection against the board's description, from its coordinates: the index counted
// row after row from the top left, the edges by column and row, and the neighbours one step
// away in their fixed order, each only when it is on the board.
TEST(Geometrie, ChaqueCaseSelonSesCoordonnees) {
    struct Pas {
        int32_t dx, dy;
    };
    const Pas orthogonaux[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}}; // right, up, left, down
    const Pas diagonaux[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}; // up-left, up-right, ...
    // Filters on coordinates and not on the index, since index arithmetic wraps from one row to
    // the next: 18 + 1 is 19, which is column 1 of row 2 and no neighbour of 18. The order of the
    // steps in pas becomes the order of the list, so the comparisons below check the order as well
    // as the contents.
    const auto voisins = [](int32_t x, int32_t y, const Pas(&pas)[4]) {
        V v;
        for (const Pas& p : pas) {
            const int32_t vx = x + p.dx, vy = y + p.dy;
            if (vx >= 1 && vx <= 19 && vy >= 1 && vy <= 19) v.push_back((vy - 1) * 19 + vx - 1);
        }
        return v;
    };
    const auto un = [](bool b) { return b ? 1 : 0; };
    // Advances with x in the inner loop and is not reset between rows, so it should equal (y - 1)
    // * 19 + x - 1 throughout and end at 361.
    int32_t i = 0;
    for (int32_t y = 1; y <= 19; ++y)
        for (int32_t x = 1; x <= 19; ++x, ++i) {
            SCOPED_TRACE("column " + std::to_string(x) + ", row " + std::to_string(y));
            // These three stop the test at the first mismatch, because the checks after them use i
            // as the index of column x, row y and would mean nothing if the numbering were off.
            ASSERT_EQ(Colonne[i], x);
            ASSERT_EQ(Ligne[i], y);
            ASSERT_EQ(CaseXY[x][y], i);
            EXPECT_EQ(BordGauche[i], un(x == 1));
            EXPECT_EQ(BordDroit[i], un(x == 19));
            EXPECT_EQ(BordHaut[i], un(y == 1));
            EXPECT_EQ(BordBas[i], un(y == 19));
            EXPECT_EQ(Bord[i], un(x == 1 || x == 19 || y == 1 || y == 19));

            const V o = voisins(x, y, orthogonaux), d = voisins(x, y, diagonaux);
            EXPECT_EQ(Liste(VoisinsOrthogonaux[i]), o);
            EXPECT_EQ(Liste(VoisinsDiagonaux[i]), d);
            // The full list is the orthogonal neighbours followed by the diagonal ones, so its
            // first entries match VoisinsOrthogonaux.
            V tous = o;
            tous.insert(tous.end(), d.begin(), d.end());
            EXPECT_EQ(Liste(Voisins[i]), tous);
            // An inner intersection has 4 + 4 neighbours, an edge one 3 + 2, a corner 2 + 1.
            const int32_t bords = un(x == 1 || x == 19) + un(y == 1 || y == 19);
            EXPECT_EQ(VoisinsOrthogonaux[i][0], 4 - bords);
            // The formula 3 - bords holds only at the edge: one border leaves 2 diagonals, two
            // borders leave 1. With no border it would give 3, hence the separate case for 4.
            EXPECT_EQ(VoisinsDiagonaux[i][0], bords == 0 ? 4 : 3 - bords);
        }
    EXPECT_EQ(i, NombreCases);
    // The spare lines around the map hold 0.
    for (int32_t k = 0; k <= 20; ++k) {
        // Index 0 is also the top-left corner, CaseXY[1][1], so a 0 read from the map does not
        // tell by itself that the coordinates were off the board.
        EXPECT_EQ(CaseXY[0][k], 0);
        EXPECT_EQ(CaseXY[20][k], 0);
        EXPECT_EQ(CaseXY[k][0], 0);
        EXPECT_EQ(CaseXY[k][20], 0);
    }
    EXPECT_EQ(&CaseXY[3][4] - &CaseXY[0][0], 3 * 21 + 4) << "column-major 21 x 21";
}

// One intersection with its expected neighbours, written as literal indices so that the test does
// not repeat the arithmetic of the loop above.
struct CasVoisins {
    int32_t i;
    V orthogonaux, diagonaux;
};

// The board's own examples, in numbers.
TEST(Geometrie, ExemplesDuDamier) {
    const CasVoisins cas[] = {
        {0, {1, 19}, {20}},
        {18, {17, 37}, {36}},
        {180, {181, 161, 179, 199}, {160, 162, 198, 200}},
        {9, {10, 8, 28}, {27, 29}},         // top edge
        {342, {343, 323}, {324}},           // bottom-left corner
        {189, {170, 188, 208}, {169, 207}}, // right edge
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(Liste(VoisinsOrthogonaux[c.i]), c.orthogonaux);
        EXPECT_EQ(Liste(VoisinsDiagonaux[c.i]), c.diagonaux);
        V tous = c.orthogonaux;
        tous.insert(tous.end(), c.diagonaux.begin(), c.diagonaux.end());
        EXPECT_EQ(Liste(Voisins[c.i]), tous);
    }
    EXPECT_TRUE(BordGauche[0] && BordHaut[0] && Bord[0]);
    EXPECT_FALSE(BordDroit[0] || BordBas[0]);
    EXPECT_FALSE(Bord[180]);
    EXPECT_EQ(Colonne[360], 19);
    EXPECT_EQ(Ligne[360], 19);
    EXPECT_TRUE(BordDroit[360] && BordBas[360]);
    EXPECT_EQ(CaseXY[10][10], 180);
    EXPECT_EQ(CaseXY[19][1], 18);
    EXPECT_EQ(CaseXY[1][19], 342);
    EXPECT_EQ(CaseXY[19][19], 360);
}

// Each jump step takes the ball one column and one row the way its name says, from every
// intersection whose neighbour that way is on the board.
TEST(Geometrie, PasDeSautSelonLeurDirection) {
    // The position in this table matters, because entry j is compared with DirectionsSaut[j]. One
    // column is worth 1 and one row 19, so down-right is +20 and down-left is +18.
    const struct {
        const char* nom;
        int32_t dx, dy;
    } directions[8] = {{"right", 1, 0},      {"left", -1, 0},      {"down", 0, 1},
                       {"up", 0, -1},        {"down-right", 1, 1}, {"up-left", -1, -1},
                       {"down-left", -1, 1}, {"up-right", 1, -1}};
    for (int32_t j = 0; j < 8; ++j) {
        SCOPED_TRACE(directions[j].nom);
        for (int32_t y = 1; y <= 19; ++y)
            for (int32_t x = 1; x <= 19; ++x) {
                const int32_t vx = x + directions[j].dx, vy = y + directions[j].dy;
                // A step that leaves the board has no target intersection to compare with: beyond
                // column 19 the map holds 0, while the index plus 1 would be the start of the next
                // row.
                if (vx < 1 || vx > 19 || vy < 1 || vy > 19) continue;
                ASSERT_EQ(CaseXY[x][y] + DirectionsSaut[j], CaseXY[vx][vy]) << x << ", " << y;
            }
    }
}

// ---- position record ----

TEST(Damier, DispositionDesBits) {
    Damier d{};
    MettreCase(d, 17, Pierre);
    // Two bits per cell, sixteen cells per 32-bit word: cell 17 is the second cell of word 1, so
    // its state starts at bit 2.
    EXPECT_EQ(d.w[1], 1u << 2);
    MettreCase(d, 360, Balle);
    EXPECT_EQ(d.w[22], 2u << 16);
    FixeCaseBalle(d, BUT_GAUCHE);
    // The ball's cell number sits in the top ten bits of the last word: 361 << 22 is 0x5A400000.
    // Cell 360 uses bits 16 and 17 of the same word and the goals, as cells 361 and 362, use bits
    // 18 to 21, just below that field. Writing one must therefore mask out the others.
    EXPECT_EQ(d.w[22], 0x5A400000u | (2u << 16));
    FixeCaseBalle(d, BUT_DROIT);
    EXPECT_EQ(d.w[22] & 0xFFC00000u, 0x5A800000u);
    EXPECT_EQ(CaseBalle(d), 362);
    EXPECT_EQ(EtatCase(d, 360), Balle);
    ViderCase(d, 360);
    EXPECT_EQ(d.w[22], 0x5A800000u) << "clearing a cell keeps the ball field";
    static_assert(sizeof(Damier) == 23 * 4);
}

TEST(Damier, DepartBalleSeuleAuCentre) {
    Damier d = Position(5, {6, 7});
    ViderDamier(d);
    EXPECT_EQ(d, Damier{});
    PlacerBalleInitiale(d);
    EXPECT_EQ(CaseBalle(d), 180);
    // The range goes on to 362 to cover the two goal cells, which must also be empty at the start.
    for (int32_t k = 0; k <= 362; ++k)
        ASSERT_EQ(EtatCase(d, k), k == 180 ? Balle : Vide);
    int32_t l[10] = {0};
    SautsPossibles(d, 180, l);
    EXPECT_EQ(l[0], 0);
    PoserPierre(d, 0);
    EXPECT_EQ(EtatCase(d, 0), Pierre);
}

// A ball, the men around it and the landings expected in list order; an empty list means that no
// jump is possible.
struct CasSauts {
    const char* nom;
    int32_t balle;
    std::vector<int32_t> hommes;
    V destinations;
};

TEST(Damier, SautsPossibles) {
    // Nine men from column 9 to column 1 of row 10, beside a ball at 180. The row is full to the
    // edge, so the jump has no free intersection to land on and ends in the goal. The column built
    // next also reaches the edge, at row 1, but there is no goal there and the jump is impossible.
    std::vector<int32_t> rangeeGauche, colonneHaut, diagonale;
    for (int32_t k = 171; k <= 179; ++k)
        rangeeGauche.push_back(k);
    for (int32_t k : {161, 142, 123, 104, 85, 66, 47, 28, 9})
        colonneHaut.push_back(k);
    for (int32_t k : {198, 216, 234, 252, 270, 288, 306, 324, 342})
        diagonale.push_back(k);
    std::vector<int32_t> rangeeEtDiagonale = rangeeGauche;
    rangeeEtDiagonale.insert(rangeeEtDiagonale.end(), diagonale.begin(), diagonale.end());
    // Drops the last man, at 9, which frees the intersection on row 1 and turns the impossible
    // jump into a landing there.
    std::vector<int32_t> colonneOuverte(colonneHaut.begin(), colonneHaut.end() - 1);

    // The expected order follows DirectionsSaut. With the ball at 77 (column 2, row 5), the men at
    // 76 and 57 both lead left into the goal, which is listed once. With the ball at 189 (column
    // 19, row 10), the men at 190, 209 and 171 are one step away by index but stand on column 1,
    // so they must not count as neighbours.
    const CasSauts cas[] = {
        {"deux hommes", 180, {181, 182}, {183}},
        {"jusqu'a la colonne 19", 180, {181, 182, 183, 184, 185, 186, 187, 188}, {189}},
        {"rangee vers le but gauche", 180, rangeeGauche, {BUT_GAUCHE}},
        {"colonne jusqu'a la ligne 1", 180, colonneHaut, {}},
        {"colonne ouverte sur la ligne 1", 180, colonneOuverte, {9}},
        {"diagonale vers le but gauche", 180, diagonale, {BUT_GAUCHE}},
        {"diagonale et rangee: but une fois", 180, rangeeEtDiagonale, {BUT_GAUCHE}},
        {"colonne 2, hommes en colonne 1", 77, {76, 57}, {BUT_GAUCHE}},
        {"balle en colonne 19: rien ne traverse", 189, {190, 209, 171}, {}},
        {"colonne 19 vers le haut: homme de bord", 189, {170}, {BUT_DROIT}},
        {"huit directions",
         180,
         {181, 179, 199, 161, 200, 160, 198, 162},
         {182, 178, 218, 142, 220, 140, 216, 144}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Damier d{};
        for (int32_t k : c.hommes)
            MettreCase(d, k, Pierre);
        MettreCase(d, c.balle, Balle);
        FixeCaseBalle(d, c.balle);
        int32_t l[10] = {0};
        SautsPossibles(d, c.balle, l);
        EXPECT_EQ(Liste(l), c.destinations);
        // At most one landing per direction, which fits the list of ten ints with its count.
        EXPECT_LE(l[0], 8);
    }
}

TEST(Damier, JouerSautRetireLesHommesSautes) {
    // The jump from 180 to 183 clears 181 and 182, the cells between start and landing. The man at
    // 161 is off that line and must survive.
    Damier d = Position(180, {181, 182, 161});
    JouerSaut(d, 183);
    EXPECT_EQ(d, Position(183, {161}));

    Damier diag = Position(180, {200, 220});
    JouerSaut(diag, 240);
    EXPECT_EQ(diag, Position(240));

    // The landing at 189 is on column 19, so the left side wins without the ball entering the goal
    // itself.
    Damier bord = Position(180, {181, 182, 183, 184, 185, 186, 187, 188});
    JouerSaut(bord, 189);
    EXPECT_EQ(CaseBalle(bord), 189);
    EXPECT_EQ(Gagnant(bord), CoteGauche);
}

// The cells from next to the ball at 180 (column 10, row 10) along step s to the board's edge.
std::vector<int32_t> LigneDepuisCentre(int32_t s) {
    std::vector<int32_t> l;
    // The loop stops only on an edge, which a line from the centre reaches at its ninth cell: step
    // -20 ends at 0, step +18 at 342. The edge cell is added before the test, so the line is full
    // and leads into the goal.
    for (int32_t k = 180 + s;; k += s) {
        l.push_back(k);
        if (Bord[k]) return l;
    }
}

// When several lines of men lead into the same goal, the jump takes the row, then the diagonal
// towards row 1, then the one towards row 19; the other lines stay on the board.
TEST(Damier, JouerSautButChoisitSaLigne) {
    // Separate bits, so that one int can describe several lines: Rangee | Basse is 5.
    enum LigneDeBut { Rangee = 1, Haute = 2, Basse = 4 };
    const struct {
        int32_t but;
        int32_t lignes; // lines of men present
        int32_t prise;  // the one the jump removes
    } cas[] = {
        {BUT_GAUCHE, Rangee, Rangee},
        {BUT_GAUCHE, Haute, Haute},
        {BUT_GAUCHE, Basse, Basse},
        {BUT_GAUCHE, Rangee | Haute, Rangee},
        {BUT_GAUCHE, Rangee | Basse, Rangee},
        {BUT_GAUCHE, Haute | Basse, Haute},
        {BUT_GAUCHE, Rangee | Haute | Basse, Rangee},
        {BUT_DROIT, Rangee, Rangee},
        {BUT_DROIT, Haute, Haute},
        {BUT_DROIT, Basse, Basse},
        {BUT_DROIT, Rangee | Haute, Rangee},
        {BUT_DROIT, Rangee | Basse, Rangee},
        {BUT_DROIT, Haute | Basse, Haute},
        {BUT_DROIT, Rangee | Haute | Basse, Rangee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "goal " << c.but << " lines " << c.lignes);
        const bool gauche = c.but == BUT_GAUCHE;
        // The step for each line depends on the goal's side. Towards row 1 the index falls by 20
        // going left and by 18 going right; towards row 19 it grows by 18 going left and by 20
        // going right.
        const std::pair<int32_t, int32_t> pas[] = {
            {Rangee, gauche ? -1 : +1}, {Haute, gauche ? -20 : -18}, {Basse, gauche ? +18 : +20}};
        Damier d = Position(180);
        Damier attendu{};
        for (const auto& [ligne, s] : pas)
            for (int32_t k : LigneDepuisCentre(s)) {
                if (c.lignes & ligne) MettreCase(d, k, Pierre);
                // The expected board receives the lines that are present but not taken, so the
                // final comparison catches both a man left behind and one removed from the wrong
                // line.
                if ((c.lignes & ligne) && ligne != c.prise) MettreCase(attendu, k, Pierre);
            }
        // Left uninitialised, so the test relies on SautsPossibles setting the count itself.
        int32_t l[10];
        SautsPossibles(d, 180, l);
        ASSERT_EQ(Liste(l), std::vector<int32_t>({c.but})) << "the goal is listed once";
        for (const auto& [ligne, s] : pas)
            if (ligne == c.prise) {
                // The step is asked for while the men are still in place, since the jump below
                // removes the line it identifies.
                EXPECT_EQ(PasVers(d, 180, c.but), s);
            }
        JouerSautBut(d, c.but);
        // A ball in the goal is recorded twice, as the state of the goal cell and in the ball
        // field; the expected record needs both to be equal.
        MettreCase(attendu, c.but, Balle);
        FixeCaseBalle(attendu, c.but);
        EXPECT_EQ(d, attendu);
        EXPECT_EQ(Gagnant(d), gauche ? CoteDroit : CoteGauche);
    }

    // A ball already on column 1 (a finished game opened from a file) with a man below it: the
    // goal is listed through the column, and the jump takes that man, nothing else.
    Damier colonne = Position(XY(1, 10), {XY(1, 11), 0});
    int32_t l[10];
    SautsPossibles(colonne, XY(1, 10), l);
    ASSERT_EQ(Liste(l), std::vector<int32_t>({BUT_GAUCHE}));
    JouerSautBut(colonne, BUT_GAUCHE);
    Damier attendu = Position(BUT_GAUCHE, {0});
    MettreCase(attendu, BUT_GAUCHE, Balle);
    EXPECT_EQ(colonne, attendu);
}

TEST(Damier, Gagnant) {
    // Only columns 1 and 19 and the goals decide a game. Rows 1 and 19 do not, and a corner counts
    // through its column. The winner is the side opposite the edge reached: column 19 wins for the
    // left.
    const struct {
        int32_t balle;
        int32_t gagnant;
    } cas[] = {
        {BUT_DROIT, CoteGauche},
        {BUT_GAUCHE, CoteDroit},
        {XY(19, 7), CoteGauche},
        {XY(1, 12), CoteDroit},
        {XY(10, 1), 0},
        {XY(5, 19), 0},
        {180, 0},
        {XY(19, 19), CoteGauche},
        {XY(1, 1), CoteDroit},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Gagnant(Position(c.balle)), c.gagnant) << c.balle;
}

TEST(Damier, AdversaireEtFinDesChaines) {
    EXPECT_EQ(Adversaire(CoteGauche), CoteDroit);
    EXPECT_EQ(Adversaire(CoteDroit), CoteGauche);
    const struct {
        int32_t k;
        bool finit; // for a human; a computer's chain never ends on a landing
    } cas[] = {{XY(19, 7), true},   {XY(1, 12), true}, {XY(10, 1), false},
               {XY(18, 19), false}, {180, false},      {XY(1, 1), true}};
    for (const auto& c : cas) {
        EXPECT_EQ(ChaineFinitSur(RegleChaines::Humain, c.k), c.finit) << c.k;
        EXPECT_FALSE(ChaineFinitSur(RegleChaines::Ordinateur, c.k)) << c.k;
    }
}

// A chain is found again from the positions before and after it: its landings in order, the
// first walk in direction order when two lead there, none past column 19 for a human.
TEST(Notation, ChaineEntreDeuxPositions) {
    // The first man carries the ball from column 17 to column 19, the second brings it back
    // down-left to column 17, row 12. The chain thus needs a landing on column 19 in the middle,
    // where a human's chain has to stop.
    const Damier droite = Position(XY(17, 10), {XY(18, 10), XY(18, 11)});
    const Damier fin = Position(XY(17, 12));
    const Damier deux = Position(180, {181, 183});
    const Damier carre = Position(180, {181, 201, 200, 162}); // right, down, left, up: a loop
    const struct {
        const char* quoi;
        Damier avant;
        Damier apres;
        RegleChaines regle;
        // The walk with its starting cell first, or nullopt when no chain explains the second
        // position. In the case of the man that stays, reaching 184 means jumping over 181, so a
        // final position that still has this man matches no chain.
        std::optional<std::vector<int32_t>> chemin;
    } cas[] = {
        {"two jumps along the row", deux, Position(184), RegleChaines::Ordinateur,
         std::vector<int32_t>{180, 182, 184}},
        {"one jump of the two", deux, Position(182, {183}), RegleChaines::Ordinateur,
         std::vector<int32_t>{180, 182}},
        {"over column 19 for a computer", droite, fin, RegleChaines::Ordinateur,
         std::vector<int32_t>{XY(17, 10), XY(19, 10), XY(17, 12)}},
        {"not for a human", droite, fin, RegleChaines::Humain, std::nullopt},
        {"stopped on column 19", droite, Position(XY(19, 10), {XY(18, 11)}), RegleChaines::Humain,
         std::vector<int32_t>{XY(17, 10), XY(19, 10)}},
        {"a man that stays", deux, Position(184, {181}), RegleChaines::Ordinateur, std::nullopt},
        {"no chain back to the start", carre, Position(180), RegleChaines::Ordinateur,
         std::nullopt},
    };
    for (const auto& c : cas) {
        const std::optional<CoupNote> coup = ChaineEntre(c.avant, c.apres, c.regle);
        // Stops the test if only one side has a value, so c.chemin can be dereferenced below
        // whenever coup is set.
        ASSERT_EQ(coup.has_value(), c.chemin.has_value()) << c.quoi;
        if (coup) {
            EXPECT_EQ(coup->chemin, *c.chemin) << c.quoi;
        }
    }
}

TEST(Notation, PasseEtCases) {
    EXPECT_TRUE(EstPasse(CoupNote{}));
    // Cell 0 is a real intersection, so a man placed there is a move and not a pass. In a ball
    // move the first member is -1 and the path begins with the ball's own cell.
    EXPECT_FALSE(EstPasse(CoupNote{0, {}}));
    EXPECT_EQ(TexteCoupOuPasse(CoupNote{}), "pass");
    EXPECT_EQ(TexteCoupOuPasse({-1, {180, 182}}), "ball 180-182");
    EXPECT_EQ(TexteCase(BUT_GAUCHE), "goal-left");
    EXPECT_EQ(TexteCase(BUT_DROIT), "goal-right");
    EXPECT_EQ(TexteCase(7), "7");
}

// The generator is SplitMix64 itself: its published first outputs from seed 0, whatever the
// standard library; its draws stay within their bounds and reach each end, and a shuffle keeps
// every element.
TEST(Alea, SplitMixEtSesTirages) {
    Alea zero(0);
    EXPECT_EQ(zero.Suivant(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(zero.Suivant(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(zero.Suivant(), 0x06C45D188009454Full);
    Alea alea(42);
    // One flag per value from -3 to 3, at index v + 3. The two assertions come before the write
    // because a draw out of bounds would index outside the array.
    bool vus[7] = {};
    for (int32_t i = 0; i < 1000; ++i) {
        const int32_t v = alea.Entre(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        vus[v + 3] = true;
    }
    for (const bool vu : vus)
        EXPECT_TRUE(vu);
    EXPECT_EQ(alea.Entre(5, 5), 5);
    std::vector<int32_t> v(50);
    for (int32_t i = 0; i < 50; ++i)
        v[static_cast<std::size_t>(i)] = i;
    std::vector<int32_t> melange = v;
    alea.Melanger(melange);
    // With 50 elements and a fixed seed the shuffled order is the same on every run, so this check
    // does not fail by chance. Sorting afterwards shows that nothing was lost or duplicated.
    EXPECT_NE(melange, v);
    std::sort(melange.begin(), melange.end());
    EXPECT_EQ(melange, v);
}

TEST(Notation, LitCeQuElleEcrit) {
    const CoupNote cas[] = {
        {0, {}},
        {360, {}},
        {-1, {180, 218}},
        {-1, {342, 304, BUT_GAUCHE}},
        {-1, {18, BUT_DROIT}},
        {-1, {5, 7, 9, 11}},
    };
    // Writes each move and reads it back. The cases take in the first and last intersections, and
    // paths that end in either goal.
    for (const CoupNote& c : cas) {
        const std::string texte = TexteCoup(c);
        EXPECT_EQ(LireCoup(texte), std::optional<CoupNote>(c)) << texte;
    }
    EXPECT_EQ(TexteCoup({-1, {180, 218, BUT_DROIT}}), "ball 180-218-goal-right");
    EXPECT_EQ(TexteCoup({42, {}}), "man 42");
}

TEST(Notation, RefuseCeQuiNEstPasUnCoup) {
    // The reader accepts one exact spelling per move: lower case, no leading zero, no trailing
    // space, cells from 0 to 360. A ball move needs at least two cells, and a goal can only be the
    // last one, so "ball goal-left-3" is refused. A man cannot be placed in a goal. "pass" is
    // refused too, although TexteCoupOuPasse writes it, so a caller that reads passes must
    // recognise that word itself.
    for (const char* texte : {"",
                              "man",
                              "man ",
                              "man 361",
                              "man -1",
                              "man 07",
                              "man 1x",
                              "man goal-left",
                              "Man 3",
                              "man 3 ",
                              "ball",
                              "ball 180",
                              "ball 180-",
                              "ball -180-181",
                              "ball 180--181",
                              "ball goal-left-3",
                              "ball 3-goal-right-5",
                              "ball 3-goal-up",
                              "ball 3-361",
                              "ball 3 4",
                              "ball 3-4 ",
                              "pass"})
        EXPECT_EQ(LireCoup(texte), std::nullopt) << '"' << texte << '"';
}
