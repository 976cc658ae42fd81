// Beside the game's own menus: "Coup" (taking moves back, the hint) and "Aide" (the rules, the
// about box).
#include <QDialog>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Conseil.h"
#include "FenetreEssai.h"
#include "Version.h"

using essai::Fenetre;
using essai::Images;
using essai::Lit;
namespace fs = std::filesystem;

// Ctrl+Z takes back the human's placement and the reply: the starting board comes back pixel
// for pixel, with the flags and the trait; the clocks keep the time spent.
TEST_F(Fenetre, AnnulerUnePoseEtSaReponse) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    const Images depart(*f);
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled()) << "nothing to take back yet";
    Clique(300);
    ASSERT_NE(Jeu().position, Position(180, {300}));
    EXPECT_TRUE(Action("AnnulerCoup1").isEnabled());
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Jeu().position, Position(180));
    EXPECT_TRUE(Images(*f) == depart) << "the board, pixel for pixel";
    EXPECT_EQ(Jeu().pendule.trait, CoteGauche);
    EXPECT_TRUE(Jeu().enCours);
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());

    // "Nouvelle Partie" and "Ouvrir Position" forget the moves before them.
    Clique(300);
    Appuie("Nouveau");
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());
    Clique(300);
    const fs::path fichier =
        fs::temp_directory_path() / ("brandovel-annuler-" + std::to_string(::getpid()) + ".korv");
    ASSERT_EQ(EcritDamierNom(Position(100, {5}), fichier.c_str()), 1);
    reponseDialogue = QString::fromStdString(fichier.string());
    Action("OuvrirPosition1").trigger();
    fs::remove(fichier);
    EXPECT_EQ(Jeu().position, Position(100, {5}));
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());
}

TEST_F(Fenetre, AnnulerUneSuiteDeSautsEtUneVictoire) {
    const struct {
        const char* nom;
        Damier position;
        std::vector<int32_t> clics;
        bool fini; // the last click won
    } cas[] = {
        {"a sequence of two jumps and the reply",
         Position(180, {181, 183, 100}),
         {180, 182, 184},
         false},
        {"a sequence under way", Position(180, {181, 183, 100}), {180, 182}, false},
        {"a jump onto column 19",
         Position(180, {181, 182, 183, 184, 185, 186, 187, 188}),
         {180, 189},
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Appuie("Nouveau");
        Met(c.position);
        messages.clear();
        for (int32_t clic : c.clics)
            Clique(clic);
        EXPECT_EQ(Jeu().enCours, !c.fini);
        EXPECT_EQ(messages.size(), c.fini ? 1u : 0u);
        Action("AnnulerCoup1").trigger();
        // Back to the ball selected before its first jump: the triangle on the ball, a dot on
        // its destination.
        EXPECT_EQ(Jeu().position, c.position);
        EXPECT_TRUE(Jeu().enCours);
        EXPECT_TRUE(Jeu().modeSaut);
        EXPECT_FALSE(Jeu().sautEffectue);
        EXPECT_EQ(Ecran(SpriteX(180) + 11, SpriteY(180) + 12), 0xFFFFFFFFu) << "triangle";
        const int32_t saut = c.clics[1];
        EXPECT_EQ(Ecran(SpriteX(saut) + 11, SpriteY(saut) + 11), 0xFFFFFFFFu) << "dot";
        EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());
        // The jump can be made again.
        Clique(saut);
        EXPECT_EQ(CaseBalle(Jeu().position), saut);
    }
}

// The hint marks the adviser's choice with a ring, plays nothing, and goes at the next click.
TEST_F(Fenetre, Conseil) {
    Jeu().joueurDroit = Humain;
    const struct {
        const char* nom;
        Damier position;
        int32_t trait;
    } cas[] = {
        {"an open board, left to move", Position(180, {181, 200}), CoteGauche},
        {"a jump into the left goal, right to move",
         Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}), CoteDroit},
    };
    Chercheur moteur;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Met(c.position);
        Jeu().pendule.trait = c.trait;
        const Images avant(*f);
        Action("Conseil1").trigger();
        Attend();
        EXPECT_EQ(Jeu().position, c.position) << "nothing played";
        EXPECT_EQ(Jeu().pendule.trait, c.trait);
        EXPECT_TRUE(Acces().Historique().Vide());

        // Gusmir's own answer for the side to move, and that it is one of Gusmir's moves: the
        // adviser is the kind the status bar names.
        const Reponse r = moteur.Chercher({c.position, c.trait, Gusmir});
        const std::vector<Damier> coups = SuccesseursLitteraux(c.position, Gusmir, c.trait, 0);
        EXPECT_NE(std::find(coups.begin(), coups.end(), r.choisi), coups.end());
        const int32_t m = CaseAMarquer(c.position, r.choisi, AUCUNE_CASE);
        ASSERT_NE(m, AUCUNE_CASE);
        // The ring: the hint's colour 9 pixels from the centre of the cell or goal.
        const bool but = m == BUT_GAUCHE || m == BUT_DROIT;
        const Bitmap& image = m == BUT_GAUCHE  ? Image("ButGauche").Contenu()
                              : m == BUT_DROIT ? Image("ButDroit").Contenu()
                                               : Image("ImageGoban").Contenu();
        const int cx = but ? 11 : SpriteX(m) + 11, cy = but ? 11 : SpriteY(m) + 11;
        EXPECT_EQ(image.Pixel(cx + 9, cy), CouleurConseil);
        EXPECT_EQ(image.Pixel(cx, cy - 9), CouleurConseil);
        EXPECT_FALSE(Images(*f) == avant);
        EXPECT_TRUE(f->statusBar()->currentMessage().startsWith("Conseil de Gusmir"));

        // A click off the intersections does nothing but take the ring away.
        QTest::mouseClick(&Image("ImageGoban"), Qt::LeftButton, {}, QPoint(477, 477));
        EXPECT_TRUE(Images(*f) == avant);
        EXPECT_EQ(Jeu().position, c.position);
    }
}

// While the adviser thinks, the window is busy as for a reply: "Coup" is disabled.
TEST_F(Fenetre, ConseilPendantLaRecherche) {
    Clique(300); // a move to take back
    loquet->Armer();
    Action("Conseil1").trigger();
    ASSERT_TRUE(essai::Attendre([&] { return loquet->tenue.load(); }));
    EXPECT_TRUE(Occupe());
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());
    EXPECT_FALSE(Action("Conseil1").isEnabled());
    loquet->Relacher();
    Attend();
    EXPECT_TRUE(Action("AnnulerCoup1").isEnabled());
    EXPECT_TRUE(Action("Conseil1").isEnabled());
}

// The rules are one text: the file the README links to, shown by Aide › Regles du jeu.
TEST_F(Fenetre, ReglesEtAPropos) {
    const fs::path sources = BRANDOVEL_SOURCES;
    const std::string regles = Lit(sources / "docs" / "regles.md");
    ASSERT_NE(regles.find("Les règles de Brandovel"), std::string::npos);
    EXPECT_NE(Lit(sources / "README.md").find("](docs/regles.md)"), std::string::npos);

    EXPECT_EQ(f->findChild<QDialog*>("DialogueRegles"), nullptr) << "made when first asked for";
    Action("Regles1").trigger();
    const QDialog& regle = Controle<QDialog>("DialogueRegles");
    EXPECT_TRUE(regle.isVisible());
    EXPECT_EQ(regle.windowTitle(), "Regles du jeu");
    auto* texte = regle.findChild<QTextBrowser*>("TexteRegles");
    ASSERT_NE(texte, nullptr);
    QTextDocument attendu;
    attendu.setMarkdown(QString::fromStdString(regles));
    EXPECT_EQ(texte->toPlainText(), attendu.toPlainText());

    Action("APropos1").trigger();
    const QDialog& apropos = Controle<QDialog>("DialogueAPropos");
    EXPECT_TRUE(apropos.isVisible());
    auto* etiquette = apropos.findChild<QLabel*>("TexteAPropos");
    ASSERT_NE(etiquette, nullptr);
    for (const char* mot : {"Brandovel " BRANDOVEL_VERSION, "GPL-3.0-or-later", "goban"})
        EXPECT_TRUE(etiquette->text().contains(mot)) << mot;
}
