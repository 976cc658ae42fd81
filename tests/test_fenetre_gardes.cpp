// What the status bar's own part says around a run: the hint's words for its move, no hint on a
// finished game, and the end-of-run text that the next action clears.
#include <initializer_list>
#include <string>
#include <vector>

#include "FenetreEssai.h"

using essai::Fenetre;
using essai::Images;

namespace {
const std::initializer_list<int32_t> VersColonne19 = {181, 182, 183, 184, 185, 186, 187, 188};
const std::initializer_list<int32_t> VersButGauche = {171, 172, 173, 174, 175, 176, 177, 178, 179};
} // namespace

// The hint names its move: a man where one is placed, the ball where it lands or the goal it
// goes into, at the column and row the user counts. Each position has one fastest win.
TEST_F(Fenetre, ConseilNommeLeCoup) {
    Jeu().joueurDroit = Humain;
    const struct {
        const char* nom;
        Damier position;
        int32_t trait;
        const char* texte;
    } cas[] = {
        {"a man that makes the line to column 19",
         Position(180, {181, 182, 183, 184, 185, 186, 187}), CoteGauche,
         "Conseil de Maitre pour le joueur gauche : un pion en colonne 18, ligne 10, gain en 2 "
         "coups"},
        {"a jump onto column 19", Position(180, VersColonne19), CoteGauche,
         "Conseil de Maitre pour le joueur gauche : la balle en colonne 19, ligne 10, gain "
         "immediat"},
        {"a jump into the left goal", Position(180, VersButGauche), CoteDroit,
         "Conseil de Maitre pour le joueur droit : la balle dans le but gauche, gain immediat"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Appuie("Nouveau");
        Met(c.position);
        Jeu().pendule.trait = c.trait;
        Action("Conseil1").trigger();
        Attend();
        EXPECT_EQ(Etat().toStdString(), c.texte);
    }
}

// A finished game has no hint, whether it ended on the clocks (the ball still on the board) or
// with the ball in a goal: the status bar says so, no run starts (a search would be held, the
// window busy), and nothing is drawn.
TEST_F(Fenetre, ConseilPartieTerminee) {
    Jeu().joueurDroit = Humain;
    for (const bool but : {false, true}) {
        SCOPED_TRACE(but ? "the ball in a goal" : "lost on time");
        Appuie("Nouveau");
        if (but) {
            Met(Position(180, VersButGauche));
            Jeu().pendule.trait = CoteDroit;
            Clique(180);
            QTest::mouseClick(&Image("ButGauche"), Qt::LeftButton);
            ASSERT_EQ(CaseBalle(Jeu().position), BUT_GAUCHE);
            ASSERT_FALSE(Jeu().enCours);
        } else {
            Met(Position(180, {181, 200}));
        }
        Jeu().enCours = false;
        const Images avant(*f);
        loquet->Armer();
        Action("Conseil1").trigger();
        EXPECT_FALSE(Occupe()) << "a search was started";
        EXPECT_EQ(Etat().toStdString(), "Pas de conseil : la partie est terminee");
        EXPECT_TRUE(Images(*f) == avant);
        loquet->Relacher();
        Attend();
    }
}

// What a run leaves in the status bar (a hint, a game's result) goes with the next action: a
// click that starts no run, or a reply, which shows only its own move at its end. A computer
// game's result is its own run's alone: a later reply that wins names only its move.
TEST_F(Fenetre, BilanEffaceParLActionSuivante) {
    EntreeJoueur(CoteDroit, Hurnavi).trigger();
    Met(Position(180, {181}));
    Action("Conseil1").trigger();
    Attend();
    ASSERT_TRUE(Etat().startsWith("Conseil de Maitre")) << Etat().toStdString();
    Clique(180); // the ball selected: no run
    ASSERT_TRUE(Jeu().modeSaut);
    EXPECT_TRUE(Etat().isEmpty()) << Etat().toStdString();
    Appuie("Nouveau");
    Action("Conseil1").trigger();
    Attend();
    ASSERT_TRUE(Etat().startsWith("Conseil de Maitre")) << Etat().toStdString();
    Clique(300); // a man, and the reply
    EXPECT_TRUE(Etat().startsWith("Hurnavi : pion ")) << Etat().toStdString();

    EntreeJoueur(CoteGauche, Gusmir).trigger();
    Appuie("Nouveau");
    Met(Position(180, VersColonne19));
    Appuie("LancerPartie");
    ASSERT_TRUE(Etat().startsWith("Partie terminee : Gusmir (gauche) gagne"))
        << Etat().toStdString();
    ASSERT_EQ(messages, std::vector<std::string>{});

    EntreeJoueur(CoteGauche, Humain).trigger();
    Appuie("Nouveau");
    Met(Position(180, VersButGauche));
    Clique(300); // the reply jumps into the left goal
    ASSERT_FALSE(Jeu().enCours);
    EXPECT_EQ(messages, std::vector<std::string>{"Le joueur droit a gagne!"});
    EXPECT_EQ(Etat().toStdString(), "Hurnavi : balle 180-but-gauche (dans le but gauche)");
}
