// The play controller as a table of transitions: a starting state reached by a few inputs
// from a position, one input, and what must follow (the window's calls in order, the flags,
// the clock steps, a cell of the position).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Aides.h"
#include "Controleur.h"
#include "Horloges.h"
#include "TableauBorne.h"

namespace {

// Records what the controller asks of the window, in order. A clock step shows as "temps".
class Journal : public Affichage {
  public:
    // Calls since the last Prend, all kinds in one list, so that a test checks their order as well
    // as their presence.
    std::vector<std::string> appels;

    void DessinerDamier() override { appels.push_back("dessine"); }
    // The kind gives the word and the mode the suffix: a mark other than Marque on cell 5, in a
    // mode other than Complete, is recorded as "rond 5 sombre".
    void MarquerCase(int32_t c, TypeMarque t, ModeMarque m) override {
        appels.push_back(std::string(t == Marque ? "triangle " : "rond ") + std::to_string(c) +
                         (m == ModeMarque::Complete ? "" : " sombre"));
    }
    void AfficherPlateau() override { appels.push_back("plateau"); }
    // Transitions counts these entries to work out whose turn it must be. A new game also asks for
    // the time, without a clock step.
    void AfficherTemps() override { appels.push_back("temps"); }
    void AfficherMessage(const char* t) override { appels.push_back(std::string("message ") + t); }
    void EmettreBip() override { appels.push_back("bip"); }

    // Hands over the calls and leaves the list empty, so the next check sees only what came after
    // this one.
    std::vector<std::string> Prend() { return std::exchange(appels, {}); }
};

// The time the game's clock reads, in seconds. It stands at namespace scope so that the
// captureless lambda in SetUp can read it; only SetUp and Joue change it.
std::time_t Maintenant = 0;

using L = std::vector<std::string>;

// One input of the user.
struct Entree {
    // Inside Entree, Clic names this enumerator; outside, it names the function below that builds
    // a click.
    enum Type { Clic, But, Termine, Nouvelle } type;
    // Stays 0 and is not read for Termine and Nouvelle.
    int32_t valeur = 0; // the intersection, or the goal
};
Entree Clic(int32_t c) {
    return {Entree::Clic, c};
}
const Entree ButG{Entree::But, BUT_GAUCHE};
const Entree ButD{Entree::But, BUT_DROIT};
const Entree Termine{Entree::Termine};
const Entree Nouvelle{Entree::Nouvelle};

// The three flags compared as one value. A row's braces follow this order: {1, 1, 0} is a game in
// progress, a ball selected and no jump made yet.
struct Drapeaux {
    int32_t partie, modeSaut, sautEffectue;
    friend bool operator==(const Drapeaux&, const Drapeaux&) = default;
};

// Each test gets its own journal, game and engine, but the rows of Transitions share one set,
// which is why that loop resets the game before each row.
class Controleur : public testing::Test {
  protected:
    Journal j;
    Partie p;
    Chercheur moteur;

    void SetUp() override {
        // The test's clock is put in place before NouvellePartie, so that the game starts at 5000
        // and the times shown can be worked out exactly.
        p.pendule.source = [] { return Maintenant; };
        Maintenant = 5000;
        p.joueurGauche = Humain;
        p.joueurDroit = Humain;
        NouvellePartie(p, j);
        // Drops the calls made by the new game; each test starts from an empty journal.
        j.Prend();
    }

    // One input, and the computer's reply it asks for, answered at once.
    void Joue(const Entree& e) {
        // Every input comes one second after the one before. A computer's reply does not move the
        // time, so it costs its side nothing.
        Maintenant += 1;
        switch (e.type) {
        case Entree::Clic:
            // Derouler takes what the click handler returns and, with the engine, carries any
            // reply through before Joue returns; the journal then holds the user's move followed
            // by the computer's.
            Derouler(IntersectionClickee(p, j, e.valeur), moteur);
            break;
        // A goal ends the game or does nothing, so there is no reply to run.
        case Entree::But:
            (e.valeur == BUT_GAUCHE ? ButGaucheClicke : ButDroitClicke)(p, j);
            break;
        case Entree::Termine:
            Derouler(CoupTermineClick(p, j), moteur);
            break;
        case Entree::Nouvelle:
            NouveauClick(p, j);
            break;
        }
    }
};

// Men on 181 and 183: the ball on 180 jumps to 182, then to 184, then has nothing left.
const std::initializer_list<int32_t> Echelle = {181, 183, 100};
// Eight men in a row from the ball on 180: the first empty cell beyond them is 189, on column 19,
// so a single jump wins for the left.
const std::initializer_list<int32_t> VersColonne19 = {181, 182, 183, 184, 185, 186, 187, 188};
// The mirror case: the jump passes over 179 to 172 and lands on 171, on column 1.
const std::initializer_list<int32_t> VersColonne1 = {172, 173, 174, 175, 176, 177, 178, 179};
// Here 171 is taken as well, so no empty cell is left on the row and the jump goes out through the
// left goal, shown as 361 in the journal.
const std::initializer_list<int32_t> VersButGauche = {171, 172, 173, 174, 175, 176, 177, 178, 179};

// A man placed by hand on 5: the dark dot marks it, and the final "temps" is the clock step that
// passes the turn.
const L Pose5 = {"dessine", "rond 5 sombre", "bip", "plateau", "temps"};
// A computer's reply to a turn that placed no man, after jumps or Coup Termine: the same calls as
// a placement, without the dot.
const L ReponseSansMarque = {"dessine", "bip", "plateau", "temps"};

struct Transition {
    const char* nom;
    // A value above 0 is taken as a computer when the loop works out which side replies.
    int32_t gauche, droit; // player kinds
    Damier position;
    // Played through Joue like the tested input; their calls are thrown away, so a mistake in them
    // shows only through the state they leave.
    std::vector<Entree> avant; // inputs that lead to the starting state
    Entree entree;
    // Also the source of two derived checks: the number of "temps" gives the side to move, and two
    // "dessine" mean that a computer replied.
    L appels;                                      // what the window is asked, in order
    Drapeaux apres;                                // p.enCours, p.modeSaut, p.sautEffectue
    // A first value of -1, the default for rows that leave it out, means that no cell is checked.
    std::pair<int32_t, int32_t> cellule = {-1, 0}; // a cell and its state afterwards
};

} // namespace

TEST_F(Controleur, Transitions) {
    // Written into both evaluations before the tested input; a value still equal to it afterwards
    // was not touched.
    constexpr int32_t Temoin = -12345; // no search returns it
    // Rows are grouped by the state they start from. Within a group they differ by the input, the
    // player kinds or the men on the board, so a new rule usually needs a row and no new code.
    const Transition table[] = {
        // ---- waiting for a move ----
        {"placement, no computer",
         Humain,
         Humain,
         Position(180),
         {},
         Clic(5),
         Pose5,
         {1, 0, 0},
         {5, Pierre}},
        {"placement, the right computer replies on the first cell with a dark dot",
         Humain,
         Gusmir,
         Position(XY(2, 1)),
         {},
         Clic(300),
         {"dessine", "rond 300 sombre", "bip", "plateau", "temps", "dessine", "rond 0 sombre",
          "bip", "plateau", "temps"},
         {1, 0, 0},
         {0, Pierre}},
        {"placement, a left computer replies for the left",
         Hurnavi,
         Humain,
         Position(180),
         {},
         Clic(5),
         {"dessine", "rond 5 sombre", "bip", "plateau", "temps", "dessine", "rond 181 sombre",
          "bip", "plateau", "temps"},
         {1, 0, 0},
         {181, Pierre}},
        {"click on a man",
         Humain,
         Introspect,
         Position(180, Echelle),
         {},
         Clic(100),
         {"message Coup Illegal!"},
         {1, 0, 0}},
        {"click on a ball without a jump",
         Humain,
         Introspect,
         Position(180, {100}),
         {},
         Clic(180),
         {"bip", "message Coup Illegal!"},
         {1, 0, 0}},
        {"click on the ball: selected",
         Humain,
         Introspect,
         Position(180, Echelle),
         {},
         Clic(180),
         {"bip", "dessine", "triangle 180", "rond 182", "plateau"},
         {1, 1, 0}},
        {"a goal not selected",
         Humain,
         Humain,
         Position(180, VersButGauche),
         {},
         ButG,
         {},
         {1, 0, 0}},

        // ---- ball selected ----
        {"listed, further jumps: jumping",
         Humain,
         Introspect,
         Position(180, Echelle),
         {Clic(180)},
         Clic(182),
         {"dessine", "triangle 182", "rond 184", "bip", "plateau"},
         {1, 1, 1},
         {182, Balle}},
        {"listed, onto column 19: the left wins, no clock step",
         Humain,
         Introspect,
         Position(180, VersColonne19),
         {Clic(180)},
         Clic(189),
         {"dessine", "triangle 189", "bip", "plateau", "message Le joueur gauche a gagne!"},
         {0, 1, 0}},
        {"listed, onto column 1: the right wins, no clock step",
         Humain,
         Introspect,
         Position(180, VersColonne1),
         {Clic(180)},
         Clic(171),
         {"dessine", "triangle 171", "bip", "plateau", "message Le joueur droit a gagne!"},
         {0, 1, 0}},
        {"unlisted empty: a man, the selection stays, no reply",
         Humain,
         Introspect,
         Position(180, Echelle),
         {Clic(180)},
         Clic(5),
         Pose5,
         {1, 1, 0},
         {5, Pierre}},
        {"a listed destination still jumps after that man",
         Humain,
         Humain,
         Position(180, Echelle),
         {Clic(180), Clic(5)},
         Clic(182),
         {"dessine", "triangle 182", "rond 184", "bip", "plateau"},
         {1, 1, 1}},
        {"listed goal: the right wins",
         Humain,
         Introspect,
         Position(180, VersButGauche),
         {Clic(180)},
         ButG,
         {"dessine", "triangle 361", "bip", "plateau", "message Le joueur droit a gagne!"},
         {0, 1, 0}},
        {"unlisted goal: nothing",
         Humain,
         Introspect,
         Position(180, VersButGauche),
         {Clic(180)},
         ButD,
         {},
         {1, 1, 0}},
        {"Coup Termine, right human: the clocks alone",
         Humain,
         Humain,
         Position(180, Echelle),
         {Clic(180)},
         Termine,
         {"dessine", "plateau", "temps"},
         {1, 0, 0}},

        // ---- jumping ----
        {"unlisted empty after a jump",
         Humain,
         Introspect,
         Position(180, Echelle),
         {Clic(180), Clic(182)},
         Clic(5),
         {"message Cliquez une intersection marquee d'un rond!"},
         {1, 1, 1},
         {5, Vide}},
        {"the ball again: selected afresh",
         Humain,
         Introspect,
         Position(180, Echelle),
         {Clic(180), Clic(182)},
         Clic(182),
         {"bip", "dessine", "triangle 182", "rond 184", "plateau"},
         {1, 1, 0}},
        {"last jump, no computer: one clock step",
         Humain,
         Humain,
         Position(180, Echelle),
         {Clic(180), Clic(182)},
         Clic(184),
         {"dessine", "triangle 184", "bip", "plateau", "temps"},
         {1, 0, 1}},
        {"last jump: the computer replies without a mark",
         Humain,
         Hurnavi,
         Position(180, Echelle),
         {Clic(180), Clic(182)},
         Clic(184),
         [] {
             // The human's last jump ends with its own "temps", and the reply adds a second: two
             // steps, so the turn is back with the human.
             L l = {"dessine", "triangle 184", "bip", "plateau", "temps"};
             l.insert(l.end(), ReponseSansMarque.begin(), ReponseSansMarque.end());
             return l;
         }(),
         {1, 0, 1}},
        {"Nouvelle Partie while jumping",
         Humain,
         Introspect,
         Position(180, Echelle),
         {Clic(180), Clic(182)},
         Nouvelle,
         {"temps", "dessine", "plateau"},
         {1, 0, 0},
         {180, Balle}},

        // ---- after a sequence that ended by itself ----
        {"selected again, an unmarked empty gets a man",
         Humain,
         Humain,
         Position(180, Echelle),
         {Clic(180), Clic(182), Clic(184), Clic(185), Clic(184)},
         Clic(5),
         Pose5,
         {1, 1, 0},
         {5, Pierre}},

        // ---- game over ----
        {"the goal again: nothing",
         Humain,
         Introspect,
         Position(180, VersButGauche),
         {Clic(180), ButG},
         ButG,
         {},
         {0, 1, 0}},
        {"the other goal: nothing",
         Humain,
         Introspect,
         Position(180, VersButGauche),
         {Clic(180), ButG},
         ButD,
         {},
         {0, 1, 0}},
        {"a board click: nothing",
         Humain,
         Introspect,
         Position(180, VersColonne19),
         {Clic(180), Clic(189)},
         Clic(189),
         {},
         {0, 1, 0}},
        {"Coup Termine: nothing on a finished game",
         Humain,
         Introspect,
         Position(180, VersColonne19),
         {Clic(180), Clic(189)},
         Termine,
         {},
         {0, 1, 0}},
        {"Nouvelle Partie",
         Humain,
         Introspect,
         Position(180, VersColonne19),
         {Clic(180), Clic(189)},
         Nouvelle,
         {"temps", "dessine", "plateau"},
         {1, 0, 0},
         {180, Balle}},

        // ---- Coup Termine ----
        {"Coup Termine hands the move to the right computer",
         Humain,
         Hurnavi,
         Position(180),
         {},
         Termine,
         [] {
             // Coup Termine places nothing: the board is redrawn and the clock passes once, then
             // the right computer plays and passes it back.
             L l = {"dessine", "plateau", "temps"};
             l.insert(l.end(), ReponseSansMarque.begin(), ReponseSansMarque.end());
             return l;
         }(),
         {1, 0, 0}},
        {"Coup Termine, left computer, right human: the clocks alone",
         Dorvel,
         Humain,
         Position(180),
         {},
         Termine,
         {"dessine", "plateau", "temps"},
         {1, 0, 0}},
        {"both computers: a click is a move and the right one replies",
         Gusmir,
         Gusmir,
         Position(XY(2, 1)),
         {},
         Clic(300),
         {"dessine", "rond 300 sombre", "bip", "plateau", "temps", "dessine", "rond 0 sombre",
          "bip", "plateau", "temps"},
         {1, 0, 0}},
    };

    for (const Transition& t : table) {
        SCOPED_TRACE(t.nom);
        // The order matters: the kinds are set before the game starts, and the row's position
        // after it, because NouvellePartie puts the ball back on 180 and would wipe the men.
        p.joueurGauche = t.gauche;
        p.joueurDroit = t.droit;
        NouvellePartie(p, j);
        p.position = t.position;
        for (const Entree& e : t.avant)
            Joue(e);
        // From here on the journal holds only the tested input and the reply to it.
        j.Prend();
        // Both are taken after the leading inputs, which may already have placed men or passed the
        // turn.
        const Damier avant = p.position;
        const int32_t trait = p.pendule.trait;
        p.evaluationGauche = p.evaluationDroite = Temoin;

        Joue(t.entree);
        const L appels = j.Prend();
        EXPECT_EQ(appels, t.appels);
        EXPECT_EQ((Drapeaux{p.enCours, p.modeSaut, p.sautEffectue}), t.apres);
        // Nouvelle Partie shows the time without passing the turn, so its one "temps" is taken
        // off.
        const auto pas = std::count(t.appels.begin(), t.appels.end(), "temps") -
                         (t.entree.type == Entree::Nouvelle ? 1 : 0);
        // Each step swaps the sides, so only the parity counts: a placement alone gives 1 and the
        // other side, a placement and its reply give 2 and the same side. For Nouvelle Partie the
        // count is 0, which holds because those rows leave the starting side to move.
        EXPECT_EQ(p.pendule.trait, pas % 2 ? Adversaire(trait) : trait) << pas << " clock steps";
        if (t.cellule.first >= 0) {
            EXPECT_EQ(EtatCase(p.position, t.cellule.first), t.cellule.second);
        }
        // An empty list is tested first, as appels[0] needs an element. A click on a ball that
        // cannot jump begins with "bip" and so is not covered here.
        if (appels.empty() || appels[0].rfind("message", 0) == 0) {
            EXPECT_EQ(p.position, avant) << "ignored or refused: the position is unchanged";
        }
        // A reply's value goes to the side that replied, and only there.
        const bool reponse = std::count(t.appels.begin(), t.appels.end(), "dessine") == 2;
        // When both sides are computers the right one replies, as the last row shows; the left
        // replies only when the right is human.
        const int32_t replique = t.droit > 0 ? CoteDroit : CoteGauche;
        // Checked both ways: the side that replied must have lost the marker value, and the other
        // side, or both when nobody replied, must still have it.
        EXPECT_EQ(p.evaluationGauche != Temoin, reponse && replique == CoteGauche);
        EXPECT_EQ(p.evaluationDroite != Temoin, reponse && replique == CoteDroit);
    }
}

// A sequence of three jumps: dots on each next destination, one clock step at the end, then the
// computer's reply, unmarked.
TEST_F(Controleur, SequenceDeTroisSautsPuisReponse) {
    // The ball goes 180, 182, 184, 186 over the men on 181, 183 and 185. Only the last jump finds
    // nothing further, so only it steps the clock and brings the reply. The man on 30 lies off the
    // path and must still be there at the end.
    p.joueurDroit = Introspect;
    p.position = Position(180, {181, 183, 185, 30});
    for (const auto& [c, attendu] : std::vector<std::pair<int32_t, L>>{
             {180, {"bip", "dessine", "triangle 180", "rond 182", "plateau"}},
             {182, {"dessine", "triangle 182", "rond 184", "bip", "plateau"}},
             {184, {"dessine", "triangle 184", "rond 186", "bip", "plateau"}},
             {186,
              {"dessine", "triangle 186", "bip", "plateau", "temps", "dessine", "bip", "plateau",
               "temps"}},
         }) {
        Joue(Clic(c));
        EXPECT_EQ(j.Prend(), attendu) << c;
    }
    EXPECT_EQ(p.modeSaut, 0);
    EXPECT_EQ(EtatCase(p.position, 30), Pierre);
    EXPECT_NE(p.evaluationDroite, 0);
    EXPECT_EQ(p.evaluationGauche, 0);
    // The clock runs from 5000, set in SetUp, to 5004 at the fourth click. The first three clicks
    // step no clock, so the four seconds reach the left at once.
    EXPECT_STREQ(p.pendule.gauche.texte, "00:00:04") << "four clicks' time, charged once";
}

// First a winning reply played through the controller, then CaseAMarquer called directly on pairs
// of positions, before and after a move, with the cell to fall back on.
TEST_F(Controleur, MarqueDeLaReponse) {
    // A reply that jumps onto column 1: white dot on the ball, then the win is announced.
    p.joueurDroit = Introspect;
    // The ball is on column 3 with a man beside it on column 2, so one jump to the left lands on
    // column 1. The human's man on 300 is out of the way.
    p.position = Position(XY(3, 5), {XY(2, 5)});
    Joue(Clic(300));
    L r = j.Prend();
    // Entries 0 to 4 are the human's placement, ending with its "temps"; the reply starts at 5.
    EXPECT_EQ(r[5], "dessine");
    // No " sombre" at the end: the dot for a jump is the full one, unlike the dark dot for a man.
    EXPECT_EQ(r[6], "rond " + std::to_string(XY(1, 5)));
    EXPECT_EQ(r.back(), "message Le joueur droit a gagne!");
    EXPECT_EQ(p.enCours, 0);
    EXPECT_EQ(p.evaluationDroite, VICTOIRE);

    // Nothing new: the dot falls on the human's man.
    EXPECT_EQ(CaseAMarquer(Position(180, {3}), Position(180, {3}), 3), 3);
    // Two new men, on 3 and 9: the later cell is the one marked.
    EXPECT_EQ(CaseAMarquer(Position(180), Position(180, {3, 9}), 0), 9);
    // Cell 0 is a real answer and must not be mistaken for "nothing new", which would give 7.
    EXPECT_EQ(CaseAMarquer(Position(180), Position(180, {0}), 7), 0);
    // The man that was jumped has gone from 181 and is not marked; the ball's new place is, even
    // when it is a goal outside the 361 cells.
    EXPECT_EQ(CaseAMarquer(Position(180, {181}), Position(BUT_DROIT), 0), BUT_DROIT);
}
