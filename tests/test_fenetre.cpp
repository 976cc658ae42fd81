// The window, run headless: start-up state, its controls and menus, the board's pixels, real
// mouse events on the board and the player menus. Message boxes, beeps and dialogs are
// observed, not shown.
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EloNiveaux.h"
#include "FenetreEssai.h"
#include "NiveauxMaitre.h"

using essai::Et;
using essai::Fenetre;
namespace fs = std::filesystem;

// Every control and menu entry by its object name, caption and place: the names are how the
// game and its tests know them.
TEST_F(Fenetre, ControlesEtMenus) {
    // Expected object name, caption and rectangle. A null caption is for a picture, which has no
    // text to compare.
    const struct {
        const char* nom;
        const char* legende;
        QRect ou; // empty: a label, which sizes itself; only its corner counts
    } controles[] = {
        {"Nouveau", "Nouvelle Partie", {40, 8, 97, 25}},
        {"LancerPartie", "Lancer la Partie", {40, 40, 97, 25}},
        {"CoupTermine", "Coup Termine", {16, 200, 145, 65}},
        {"ImageGoban", nullptr, {208, 8, 480, 480}},
        {"ButGauche", nullptr, {176, 240, 23, 23}},
        {"ButDroit", nullptr, {696, 240, 23, 23}},
        {"Label1", "Gauche", {8, 104, 0, 0}},
        {"Label5", "Droit", {136, 104, 0, 0}},
        {"NomJoueurGauche", "Humain", {8, 128, 0, 0}},
        {"NomJoueurDroit", "Introspect", {136, 128, 0, 0}},
        {"TempsGauche", "00:00:00", {8, 152, 0, 0}},
        {"Temps", "Temps", {72, 152, 0, 0}},
        {"TempsDroit", "00:00:00", {136, 152, 0, 0}},
        {"EvalGauche", "0", {8, 176, 0, 0}},
        {"Label2", "Evaluation", {72, 176, 0, 0}},
        {"EvalDroite", "0", {136, 176, 0, 0}},
        {"Label8", "Simplet", {8, 288, 0, 0}},
        {"Label6", "Tulvane", {8, 304, 0, 0}},
        {"Label7", "Dorvel", {8, 320, 0, 0}},
        {"Label9", "Gusmir", {8, 336, 0, 0}},
        {"Label10", "Welkamp", {8, 352, 0, 0}},
        {"Label11", "Hurnavi", {8, 368, 0, 0}},
        {"Label12", "Introspect", {8, 384, 0, 0}},
        {"ScoreSimplet", "0", {72, 288, 0, 0}},
        {"ScoreTulvane", "0", {72, 304, 0, 0}},
        {"ScoreDorvel", "0", {72, 320, 0, 0}},
        {"ScoreGusmir", "0", {72, 336, 0, 0}},
        {"ScoreWelkamp", "0", {72, 352, 0, 0}},
        {"ScoreHurnavi", "0", {72, 368, 0, 0}},
        {"ScoreIntrospect", "0", {72, 384, 0, 0}},
    };
    for (const auto& c : controles) {
        SCOPED_TRACE(c.nom);
        const QWidget& w = Controle<QWidget>(c.nom);
        // QRect::isEmpty() is true for a zero width or height, so the 0, 0 sizes in the table
        // select the label branch.
        if (c.ou.isEmpty()) {
            EXPECT_EQ(w.pos(), c.ou.topLeft());
            EXPECT_EQ(Texte(c.nom), c.legende);
        } else {
            EXPECT_EQ(w.geometry(), c.ou);
            // Bouton() is looked up only for entries with a caption; the board and the two goals
            // stop at the geometry.
            if (c.legende) {
                EXPECT_EQ(Bouton(c.nom).text(), c.legende);
            }
        }
    }
    EXPECT_EQ(Controle<QFileDialog>("OpenDialog1").fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(Controle<QFileDialog>("SaveDialog1").acceptMode(), QFileDialog::AcceptSave);

    // The menu bar, menu by menu: name and title, then each entry's name and caption.
    std::string arbre;
    // The whole menu bar becomes one string, so a renamed, moved, added or removed entry shows up
    // in a single comparison.
    for (QAction* m : Controle<QMenuBar>("MainMenu1").actions()) {
        arbre += m->menu()->objectName().toStdString() + " " + m->text().toStdString() + ":";
        // A separator has neither name nor text and comes out as " =,", which is why the expected
        // string holds bare equals signs.
        for (QAction* a : m->menu()->actions())
            arbre += " " + a->objectName().toStdString() + "=" + a->text().toStdString() + ",";
        arbre += "\n";
    }
    // Maitre's levels, each with the Elo the arena measured.
    std::string niveaux;
    // Levels count from 1 and the table from 0, hence k - 1. Captions are built from the table
    // rounded to the nearest integer, so new Elo figures need no change here.
    for (int32_t k = 1; k <= NIVEAUX_MAITRE; ++k)
        niveaux += " MaitreNiveau" + std::to_string(k) + "=Niveau " + std::to_string(k) +
                   " (\u2248 " + std::to_string(std::lround(ELO_NIVEAUX[k - 1].elo)) + "),";
    EXPECT_EQ(
        arbre,
        std::string(
            "Fichier1 Fichier: Ouvrir1=Ouvrir Partie, EnregistrerPartie1=Enregistrer Partie, "
            "OuvrirPosition1=Ouvrir Position, EnregistrerPosition1=Enregistrer Position, "
            "Quitter1=Quitter,\n"
            "JoueurGauche1 Joueur Gauche: Humain1=Humain, Joueur11=Simplet, Joueur21=Tulvane, "
            "Joueur31=Dorvel, Joueur41=Gusmir, Joueur51=Welkamp, Joueur61=Hur Navi, "
            "Introspect1=Introspect,\n"
            "JoueurDroit1 Joueur Droit: Humain2=Humain, Joueur12=Simplet, Joueur22=Tulvane, "
            "Joueur32=Dorvel, Joueur42=Gusmir, Joueur52=Welkamp, Joueur62=Hur Navi, "
            "Introspect2=Introspect,\n"
            "Tournoi1 Tournoi: ActiverTournoi1=Lancer Tournoi,\n"
            "Parametres1 Parametres: N1000Noeuds1=1 000 Noeuds, N10000Noeuds1=10 000 Noeuds, "
            "N100000Noeuds1=100 000 Noeuds, AlphaBeta1=Alpha-Beta, PNSearch1=PN-Search, "
            "N01SecondesParCoup1=0.1 Secondes par Coup, N05SecondesparCoup1=0.5 Secondes par "
            "Coup, N1SecondeparCoup1=1 Seconde par Coup, Son1=Son,\n"
            "Coup1 Coup: AnnulerCoup1=Annuler le coup, RefaireCoup1=Refaire le coup, "
            "Conseil1=Conseil,\n"
            "Parties1 Parties: OuvrirUnePartie1=Ouvrir une partie, "
            "EnregistrerLaPartie1=Enregistrer "
            "la partie, PremierCoup1=Premier coup, CoupPrecedent1=Coup precedent, "
            "CoupSuivant1=Coup suivant, DernierCoup1=Dernier coup, ArreterPartie1=Arreter la "
            "partie,\n"
            "Maitre1 Maitre: MaitreGauche1=Maitre joue a gauche, MaitreDroite1=Maitre joue a "
            "droite, =, MaitreUneSeconde1=1 seconde par coup, MaitreTroisSecondes1=3 secondes par "
            "coup, MaitreDixSecondes1=10 secondes par coup, =,") +
            niveaux +
            " MaitreNiveauAutomatique=Niveau automatique, =, MonClassement=Mon classement...,\n"
            "Analyse1 Analyse: PanneauAnalyse1=Panneau d'analyse, RevoirPartie1=Revoir la partie,\n"
            "Aide1 Aide: Regles1=Regles du jeu, APropos1=A propos de Brandovel,\n");
    // A lookup that finds nothing throws, so the exception itself proves that the entry does not
    // exist.
    EXPECT_THROW(Controle<QAction>("Joueur71"), std::logic_error) << "no eighth computer player";
}

TEST_F(Fenetre, EtatAuDemarrage) {
    EXPECT_EQ(f->objectName(), "Brandovel");
    EXPECT_EQ(f->windowTitle(), "Brandovel");
    EXPECT_FALSE(f->windowIcon().isNull());
    // Captions come from the labels, while the checks further down read the menus and the game
    // state: the three must agree at start-up.
    const std::pair<const char*, const char*> labels[] = {
        {"NomJoueurGauche", "Humain"}, {"NomJoueurDroit", "Introspect"},
        {"TempsGauche", "00:00:00"},   {"TempsDroit", "00:00:00"},
        {"EvalGauche", "0"},           {"EvalDroite", "0"},
        {"ScoreIntrospect", "0"},      {"Label11", "Hurnavi"},
    };
    for (const auto& [l, texte] : labels)
        EXPECT_EQ(Texte(l).toStdString(), texte);
    EXPECT_EQ(Bouton("CoupTermine").geometry(), QRect(16, 200, 145, 65));
    EXPECT_EQ(Image("ImageGoban").geometry(), QRect(208, 8, 480, 480));
    EXPECT_EQ(Image("ButDroit").geometry(), QRect(696, 240, 23, 23));
    // All 16 entries are read, so a second check mark on either side fails as well as a missing
    // one.
    for (int32_t cote = 1; cote <= 2; ++cote)
        for (int32_t k = 0; k < 8; ++k)
            EXPECT_EQ(EntreeJoueur(cote, k).isChecked(),
                      (cote == 1 && k == Humain) || (cote == 2 && k == Introspect));
    EXPECT_TRUE(Action("Son1").isChecked());
    EXPECT_EQ(EntreeJoueur(1, 6).text(), "Hur Navi");
    // The ball is on the centre square, (10 - 1) * 19 + (10 - 1) = 180, with no man on the board.
    EXPECT_EQ(Jeu().position, Position(180));
    EXPECT_EQ(Jeu().enCours, 1);

    // The board shows the bare picture everywhere but in the ball's square.
    const int bx = SpriteX(180), by = SpriteY(180);
    // Comparing all 230,400 pixels catches stray drawing that a few samples would miss.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x) {
            // The ball's sprite is 23 pixels square; inside it the picture is expected to differ.
            if (x >= bx && x < bx + 23 && y >= by && y < by + 23) continue;
            // ASSERT stops at the first wrong pixel; EXPECT could print a failure for nearly the
            // whole board.
            ASSERT_EQ(Ecran(x, y), goban.Pixel(x, y)) << x << "," << y;
        }
}

// The window keeps the size its board and controls need: it cannot be stretched.
TEST_F(Fenetre, TailleFixe) {
    f->show();
    // The layout's size limits are applied when it is activated. Doing it here avoids depending on
    // a later event before the sizes are read.
    f->layout()->activate();
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    // A lower bound, since fonts and the menu bar can change the exact size. The right goal alone
    // reaches x = 696 + 23 = 719.
    EXPECT_GE(f->minimumWidth(), 750);
    EXPECT_GE(f->minimumHeight(), 514);
    // Qt clamps resize() to the minimum and maximum, so with both equal the request must leave the
    // size as it was.
    f->resize(1200, 900);
    EXPECT_EQ(f->size(), f->minimumSize());
}

TEST_F(Fenetre, ImageAbsente) {
    // A try block instead of EXPECT_THROW, because the text of the exception is checked too: it
    // must name the picture that is absent.
    try {
        ChargerBitmapRessource("goban9x9");
        FAIL() << "a missing picture must stop the construction";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("goban9x9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ChargerBitmapRessource("marqueinversee").Largeur(), 23) << "names ignore case";
}

TEST_F(Fenetre, CompositionDesSprites) {
    const Bitmap noire = ChargerBitmapRessource("petitepierrenoire");
    const Bitmap blanche = ChargerBitmapRessource("PetitePierreBlanche");
    // One man on square 0 puts a white stone at pixel (4, 4), beside the black ball in the centre;
    // adding 11 to a sprite's corner gives the middle of its 23 pixels.
    Met(Position(180, {0}));
    const int bx = SpriteX(180), by = SpriteY(180);
    EXPECT_EQ(Ecran(bx + 11, by + 11), noire.Pixel(11, 11))
        << "inside the disc: the stone's colour";
    // The sprite is combined with the wood by a bitwise AND. The mask FC clears the two low bits
    // of a channel, so E7 becomes E4: a change of 3 at most.
    EXPECT_EQ(Ecran(bx, by), Et(goban.Pixel(bx, by), 0xFCFCFC)) << "corner: nearly unchanged";
    EXPECT_EQ(Ecran(4 + 11, 4 + 11), blanche.Pixel(11, 11));

    // A dark dot on a man: black disc 11 pixels across, the stone around it.
    f->MarquerCase(0, MarqueRonde, ModeMarque::Sombre);
    EXPECT_EQ(Ecran(4 + 11, 4 + 11), 0xFF000000u);
    // Eleven pixels across means 5 on either side of the centre, so offset 5 is still black and
    // offset 6 shows the stone again, at its own pixel 11 + 6 = 17.
    EXPECT_EQ(Ecran(4 + 11 + 5, 4 + 11), 0xFF000000u);
    EXPECT_EQ(Ecran(4 + 11 + 6, 4 + 11), blanche.Pixel(17, 11));

    // A complete dot on an empty crossing: white centre, black ring, wood outside.
    const int32_t c = 200;
    // Centre of the sprite's square, from which the offsets below are measured.
    const int cx = SpriteX(c) + 11, cy = SpriteY(c) + 11;
    f->MarquerCase(c, MarqueRonde, ModeMarque::Complete);
    EXPECT_EQ(Ecran(cx, cy), 0xFFFFFFFFu);
    // Offset 4 is the last white pixel to the right and offset 5 belongs to the ring.
    EXPECT_EQ(Ecran(cx + 4, cy), 0xFFFFFFFFu);
    EXPECT_EQ(Ecran(cx + 5, cy), 0xFF000000u);
    // At 7 across and 7 down the distance is about 9.9 pixels, well outside the ring, so the wood
    // must be untouched.
    EXPECT_EQ(Ecran(cx + 7, cy + 7), goban.Pixel(cx + 7, cy + 7));

    // The triangle: white inside its 7-pixel base, black rim one pixel wider.
    f->MarquerCase(180, Marque, ModeMarque::Complete);
    // The base is 7 pixels wide around column 11, so it runs from 8 to 14; column 15 is the rim.
    EXPECT_EQ(Ecran(bx + 11, by + 14), 0xFFFFFFFFu);
    EXPECT_EQ(Ecran(bx + 14, by + 14), 0xFFFFFFFFu);
    EXPECT_EQ(Ecran(bx + 15, by + 14), 0xFF000000u);
}

TEST_F(Fenetre, BalleDansLeButGauche) {
    const Bitmap fond = ChargerBitmapRessource("IntersectionVideFond");
    const Bitmap noire = ChargerBitmapRessource("PetitePierreNoire");
    Damier d{};
    // The ball is recorded twice, as the content of its square and as the stored ball square. The
    // two calls go together so that the board agrees with itself.
    MettreCase(d, BUT_GAUCHE, Balle);
    FixeCaseBalle(d, BUT_GAUCHE);
    Met(d);
    // The goals are separate controls, so their pictures are read directly and not through the
    // board's screen.
    const Bitmap& gauche = Image("ButGauche").Contenu();
    const Bitmap& droit = Image("ButDroit").Contenu();
    EXPECT_EQ(gauche.Pixel(11, 11), noire.Pixel(11, 11));
    EXPECT_EQ(droit.Pixel(10, 10), fond.Pixel(10, 10));
    EXPECT_EQ(droit.Pixel(22, 5), 0xFFC0C0C0u) << "silver strip beyond the 21 x 21 patch";
    // With the ball in a goal, no sprite may remain on the board, not even where the ball stood
    // before.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x)
            ASSERT_EQ(Ecran(x, y), goban.Pixel(x, y));

    // A goal always gets the complete mark, and it goes into the control without a paint.
    f->MarquerCase(BUT_DROIT, Marque, ModeMarque::Sombre);
    // The call asked for the dark mark. A white pixel here shows that the complete one was drawn
    // instead.
    EXPECT_EQ(Image("ButDroit").Contenu().Pixel(11, 12), 0xFFFFFFFFu);
}

TEST_F(Fenetre, CaseDuPoint) {
    // Squares are 25 pixels wide and 19 * 25 = 475, so 474 is the last usable coordinate though
    // the picture has 480. For (474, 474), 474 / 25 = 18 gives 18 * 19 + 18 = 360. The point at -1
    // matters because integer division would turn -1 / 25 into 0, a real column.
    const struct {
        int x, y, c;
    } cas[] = {{0, 0, 0},     {24, 24, 0},   {25, 0, 1},      {0, 25, 19}, {474, 474, 360},
               {475, 10, -1}, {10, 479, -1}, {240, 240, 180}, {-1, 5, -1}};
    for (const auto& c : cas)
        EXPECT_EQ(CaseDuPoint(c.x, c.y), c.c) << c.x << "," << c.y;
}

TEST_F(Fenetre, ClicsALaSouris) {
    // With a human on the right, no computer reply changes the position between clicks.
    Jeu().joueurDroit = Humain;
    Clique(180); // no jump: beep, then the message
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Coup Illegal!"});

    Met(Position(180, {181, 183, 185}));
    // Messages and beeps accumulate over the test, so they are cleared before the next counts.
    messages.clear();
    bips = 0;
    // The first click picks up the ball and the next three are its landings, over 181, 183 and
    // 185.
    Clique(180);
    Clique(182);
    Clique(184);
    Clique(186);
    // One beep for a click, the one that starts the sequence included.
    EXPECT_EQ(bips, 4);
    EXPECT_TRUE(messages.empty());
    // The three jumped men are gone from the board.
    EXPECT_EQ(Jeu().position, Position(186));
    // No jump is left from 186, so the sequence closes by itself without a click on the button.
    EXPECT_EQ(Jeu().modeSaut, 0);
    EXPECT_EQ(Jeu().pendule.trait, 2) << "one clock step for the whole sequence";

    // A dot on each destination after the first jump: complete dots at 142-ish are white.
    Met(Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}));
    Clique(180);
    // The left goal lies outside the board's picture, so the click goes to its own control. Nine
    // men fill columns 1 to 9, which makes it a single jump.
    QTest::mouseClick(&Image("ButGauche"), Qt::LeftButton);
    // Comparing the whole vector also proves that no other message came before the winning one.
    EXPECT_EQ(messages, std::vector<std::string>{"Le joueur droit a gagne!"});
    EXPECT_EQ(Jeu().enCours, 0);
    Clique(5);
    EXPECT_EQ(EtatCase(Jeu().position, 5), Vide) << "clicks are ignored once the game is over";

    // A new game must undo both the position and the finished state left by the win.
    Appuie("Nouveau");
    EXPECT_EQ(Jeu().position, Position(180));
    EXPECT_EQ(Jeu().enCours, 1);
}

TEST_F(Fenetre, ReponseDeLOrdinateur) {
    Jeu().joueurDroit = Hurnavi;
    Clique(300);
    // Both men are there when the click returns: the human's on 300 and the reply.
    EXPECT_EQ(EtatCase(Jeu().position, 300), Pierre);
    EXPECT_EQ(EtatCase(Jeu().position, 179), Pierre) << "Hurnavi on the right answers in front";
    EXPECT_EQ(Ecran(SpriteX(179) + 11, SpriteY(179) + 11), 0xFF000000u) << "its man's black dot";
    // The ball's column seen from the right gives 9, and the man at distance 1 in front adds 18.
    // The man on 300 is in another row and adds nothing, so the total is 27.
    EXPECT_EQ(Texte("EvalDroite"), "27");
    // One beep for the human's man and one for the computer's.
    EXPECT_EQ(bips, 2);

    Action("Son1").trigger();
    EXPECT_FALSE(Action("Son1").isChecked());
    Clique(301);
    // Two more men were placed, so the count would be 4 if the sound were still on.
    EXPECT_EQ(bips, 2) << "no beep without Son";
    Action("Son1").trigger();
    EXPECT_TRUE(Action("Son1").isChecked());

    // "Coup Termine" passes the move to the right computer player.
    const Damier avant = Jeu().position;
    // The button is pressed without a human move first, so any change in the position comes from
    // the computer player.
    Appuie("CoupTermine");
    EXPECT_NE(Jeu().position, avant);
}

TEST_F(Fenetre, MenusDesJoueurs) {
    EntreeJoueur(1, 6).trigger();
    EXPECT_EQ(Jeu().joueurGauche, Hurnavi);
    EXPECT_EQ(Texte("NomJoueurGauche"), "Hurnavi");
    // The entries exclude one another: choosing the seventh must also clear the check mark on
    // Humain.
    for (int32_t k = 0; k < 8; ++k)
        EXPECT_EQ(EntreeJoueur(1, k).isChecked(), k == 6);
    // Triggering a checked, checkable action normally clears it; here it must stay checked or the
    // side would show no player.
    EntreeJoueur(1, 6).trigger(); // the entry already checked
    EXPECT_TRUE(EntreeJoueur(1, 6).isChecked());
    EntreeJoueur(2, 0).trigger();
    EXPECT_EQ(Jeu().joueurDroit, Humain);
    EXPECT_EQ(Texte("NomJoueurDroit"), "Humain");

    // Entries without an action change nothing, not even a check mark.
    const Damier avant = Jeu().position;
    for (const char* nom : {"Ouvrir1", "EnregistrerPartie1", "N1000Noeuds1", "AlphaBeta1",
                            "PNSearch1", "N1SecondeparCoup1"}) {
        // The trigger must leave the mark off, which a plainly checkable entry would not do.
        Action(nom).trigger();
        EXPECT_FALSE(Action(nom).isChecked()) << nom;
    }
    EXPECT_EQ(Jeu().position, avant);
    EXPECT_TRUE(messages.empty());

    // A player chosen during a jump sequence keeps the sequence.
    Met(Position(180, {181}));
    // This click starts a sequence with a jump available over 181, so modeSaut is 1 before the
    // player changes.
    Clique(180);
    EntreeJoueur(2, 3).trigger();
    // Changing the right player must not cancel or finish the jump under way.
    EXPECT_EQ(Jeu().modeSaut, 1);
}

TEST_F(Fenetre, MenusCoupEtAide) {
    std::string titres;
    for (QAction* a : Controle<QMenuBar>("MainMenu1").actions())
        titres += a->text().toStdString() + "|";
    EXPECT_EQ(titres,
              "Fichier|Joueur Gauche|Joueur Droit|Tournoi|Parametres|Coup|Parties|Maitre|Analyse|"
              "Aide|");
    // The second member is the portable text of the shortcuts, in their order. An entry with two
    // of them has both, separated by a semicolon.
    const std::pair<const char*, const char*> entrees[] = {{"AnnulerCoup1", "Ctrl+Z"},
                                                           {"RefaireCoup1", "Ctrl+Shift+Z; Ctrl+Y"},
                                                           {"OuvrirUnePartie1", "Ctrl+O"},
                                                           {"EnregistrerLaPartie1", "Ctrl+S"},
                                                           {"PremierCoup1", "Ctrl+Home"},
                                                           {"CoupPrecedent1", "Ctrl+Left"},
                                                           {"CoupSuivant1", "Ctrl+Right"},
                                                           {"DernierCoup1", "Ctrl+End"},
                                                           {"Conseil1", "H"},
                                                           {"Regles1", "F1"},
                                                           {"APropos1", ""}};
    // shortcuts() gives the full list, where shortcut() would return only the first and miss
    // Ctrl+Y.
    for (const auto& [nom, touche] : entrees)
        EXPECT_EQ(QKeySequence::listToString(Action(nom).shortcuts()).toStdString(), touche) << nom;
    EXPECT_EQ(Action("AnnulerCoup1").text(), "Annuler le coup");
    EXPECT_EQ(Action("Regles1").text(), "Regles du jeu");
    EXPECT_EQ(Action("APropos1").text(), "A propos de Brandovel");
    // The game's own entries keep having no shortcut.
    for (const char* menu :
         {"Fichier1", "JoueurGauche1", "JoueurDroit1", "Tournoi1", "Parametres1"})
        for (QAction* a : Controle<QMenu>(menu).actions())
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
}

// Ctrl+N starts a new game, F10 opens the first menu, Ctrl+Q closes the window; no entry's
// caption or shortcut changes for them.
TEST_F(Fenetre, RaccourcisCommuns) {
    f->show();
    // Shortcuts reach an active window, so the test waits until it is on screen before sending
    // keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    // A man is placed first; otherwise the starting position would be there even if Ctrl+N did
    // nothing.
    Clique(300);
    ASSERT_NE(Jeu().position, Position(180));
    QTest::keyClick(f.get(), Qt::Key_N, Qt::ControlModifier);
    // Gives the new game time to take effect before the position is read.
    Attend();
    EXPECT_EQ(Jeu().position, Position(180));
    EXPECT_EQ(Action("Quitter1").text(), "Quitter");
    // Ctrl+Q must work without being attached to this entry, whose shortcut list other tests
    // expect to be empty.
    EXPECT_TRUE(Action("Quitter1").shortcut().isEmpty());

    QTest::keyClick(f.get(), Qt::Key_F10);
    QMenuBar& barre = Controle<QMenuBar>("MainMenu1");
    // Must be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(barre.activeAction(), nullptr);
    EXPECT_EQ(barre.activeAction()->text(), "Fichier");
    // focusWidget() may be null, in which case the key goes to the bar. Two Escapes are sent, one
    // for the open menu and one for the bar, so that neither takes the keys that follow.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &barre,
                    Qt::Key_Escape);
    QTest::keyClick(&barre, Qt::Key_Escape);

    // Ensures that the window is still open, so that its closing below can be put down to Ctrl+Q.
    ASSERT_TRUE(f->isVisible());
    QTest::keyClick(f.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(f->isVisible()) << "Ctrl+Q closes the window";
}

// The README's pictures show the menu bar written beside them, in docs/menus.txt: a change to
// the window's menus fails here until the pictures are taken again (scripts/captures).
TEST_F(Fenetre, MenusDesCaptures) {
    // The text file holds one menu title a line, in the order of the bar.
    std::istringstream lignes(essai::Lit(fs::path(BRANDOVEL_SOURCES) / "docs" / "menus.txt"));
    std::vector<std::string> ecrits;
    // getline() drops the line ends, and a newline at the end of the file adds no empty title.
    for (std::string l; std::getline(lignes, l);)
        ecrits.push_back(l);
    std::vector<std::string> fenetre;
    for (QAction* m : Controle<QMenuBar>("MainMenu1").actions())
        fenetre.push_back(m->text().toStdString());
    // Order counts as well as content: swapping two menus fails too.
    EXPECT_EQ(fenetre, ecrits);
    // Only the presence of the pictures is tested. Their contents are tied to the window through
    // the text file alone, so both have to be renewed together.
    for (const char* image :
         {"brandovel.png", "brandovel-echelle-1.png", "brandovel-echelle-2.png"})
        EXPECT_TRUE(fs::exists(fs::path(BRANDOVEL_SOURCES) / "docs" / image)) << image;
}
