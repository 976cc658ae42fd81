// The board played from the keyboard: the arrows move a cursor over the intersections and onto
// the goals, Enter or Space clicks where it stands, Escape ends a jump sequence.
#include <QApplication>
#include <QMenuBar>

#include "FenetreEssai.h"

using essai::Fenetre;
using essai::Images;

namespace {

class Clavier : public Fenetre {
  protected:
    void SetUp() override {
        Fenetre::SetUp();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->activateWindow();
        ASSERT_TRUE(essai::Attendre([] { return QApplication::focusWidget() != nullptr; }));
    }
    // Keys as the user types them: to the widget that has the focus.
    void Touches(std::initializer_list<Qt::Key> touches) const {
        for (Qt::Key t : touches) {
            QTest::keyClick(QApplication::focusWidget(), t);
            Attend();
        }
    }
    // What the control shows on screen, the cursor included.
    QRgb Vu(const std::string& nom, int x, int y) const {
        return Image(nom).grab().toImage().pixel(x, y) | 0xFF000000u;
    }
    int32_t Curseur() const {
        const QRect r = Image("ImageGoban").Curseur();
        if (r.isEmpty()) return AUCUNE_CASE;
        for (int32_t c = 0; c < NombreCases; ++c)
            if (SpriteX(c) == r.x() && SpriteY(c) == r.y()) return c;
        return AUCUNE_CASE;
    }
};

} // namespace

// The board has the focus from the start; the cursor shows at the first arrow, on screen only:
// the picture the game draws stays as it was.
TEST_F(Clavier, LeCurseurSeMontreEtSeDeplace) {
    EXPECT_EQ(QApplication::focusWidget(), &Image("ImageGoban"));
    const Images avant(*f);
    EXPECT_EQ(Curseur(), AUCUNE_CASE) << "hidden until a key";
    Touches({Qt::Key_Right});
    EXPECT_EQ(Curseur(), XY(11, 10));
    EXPECT_EQ(Vu("ImageGoban", SpriteX(XY(11, 10)) + 1, SpriteY(XY(11, 10)) + 11), CouleurCurseur);
    EXPECT_NE(Vu("ImageGoban", SpriteX(XY(10, 10)) + 1, SpriteY(XY(10, 10)) + 11), CouleurCurseur);
    EXPECT_TRUE(Images(*f) == avant);
    Touches({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left});
    EXPECT_EQ(Curseur(), XY(10, 8));
    // It stops at the edges: row 1, and past column 19 the right goal.
    for (int k = 0; k < 12; ++k)
        Touches({Qt::Key_Up, Qt::Key_Right});
    EXPECT_EQ(Curseur(), AUCUNE_CASE);
    EXPECT_EQ(Image("ButDroit").Curseur(), Image("ButDroit").rect());
    EXPECT_EQ(Vu("ButDroit", 1, 11), CouleurCurseur);
    Touches({Qt::Key_Left});
    EXPECT_EQ(Curseur(), XY(19, 1));
    EXPECT_TRUE(Image("ButDroit").Curseur().isEmpty());
    // A mouse click hides it; the keys go on from the intersection clicked.
    Clique(XY(3, 4));
    EXPECT_EQ(Curseur(), AUCUNE_CASE);
    Touches({Qt::Key_Down});
    EXPECT_EQ(Curseur(), XY(3, 5));
}

// Enter and Space act as a click at the cursor: a placement and the computer's reply, the
// ball selected, a jump, an illegal click with its message; Escape ends the sequence as "Coup
// Termine" does; the cursor past column 1 jumps into the left goal.
TEST_F(Clavier, UnePartieSansSouris) {
    Touches({Qt::Key_Right, Qt::Key_Return});
    EXPECT_EQ(EtatCase(Jeu().position, XY(11, 10)), Pierre);
    EXPECT_EQ(Acces().Historique().Coups().size(), 2u) << "the man and the reply";

    EntreeJoueur(CoteDroit, Humain).trigger();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), &Image("ImageGoban")) << "Ctrl+N leaves the keys there";
    Met(Position(180, {181, 183, 100}));
    Touches({Qt::Key_Left, Qt::Key_Space});
    EXPECT_TRUE(Jeu().modeSaut);
    Touches({Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter});
    EXPECT_EQ(CaseBalle(Jeu().position), 182);
    EXPECT_TRUE(Jeu().sautEffectue);
    messages.clear();
    Touches({Qt::Key_Down, Qt::Key_Return});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Cliquez une intersection marquee d'un rond!") << "as a mouse click";
    const int32_t trait = Jeu().pendule.trait;
    Touches({Qt::Key_Escape});
    EXPECT_FALSE(Jeu().modeSaut);
    EXPECT_FALSE(Jeu().sautEffectue);
    EXPECT_NE(Jeu().pendule.trait, trait) << "the turn passes, as with Coup Termine";
    EXPECT_EQ(CaseBalle(Jeu().position), 182);

    // Into the left goal: the ball selected, the cursor taken past column 1, Enter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    Met(Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}));
    Clique(180);
    ASSERT_TRUE(Jeu().modeSaut);
    messages.clear();
    for (int k = 0; k < 10; ++k)
        Touches({Qt::Key_Left});
    EXPECT_EQ(Image("ButGauche").Curseur(), Image("ButGauche").rect());
    Touches({Qt::Key_Return});
    EXPECT_EQ(CaseBalle(Jeu().position), BUT_GAUCHE);
    EXPECT_FALSE(Jeu().enCours);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Le joueur droit a gagne!");
}

// Every shortcut of the menus is told in the README, as Qt writes it, as a word of its own.
TEST_F(Fenetre, RaccourcisDocumentes) {
    const std::string lisezmoi = essai::Lit(std::filesystem::path(BRANDOVEL_SOURCES) / "README.md");
    const auto cite = [&](const std::string& touche) {
        for (std::size_t i = lisezmoi.find(touche); i != std::string::npos;
             i = lisezmoi.find(touche, i + 1)) {
            const char avant = i > 0 ? lisezmoi[i - 1] : ' ';
            const char apres = lisezmoi[std::min(i + touche.size(), lisezmoi.size() - 1)];
            if ((avant == '(' || avant == ' ') && (apres == ')' || apres == ',' || apres == ' '))
                return true;
        }
        return false;
    };
    int touches = 0;
    for (QAction* m : Controle<QMenuBar>("MainMenu1").actions())
        for (QAction* a : m->menu()->actions())
            for (const QKeySequence& k : a->shortcuts()) {
                ++touches;
                EXPECT_TRUE(cite(k.toString().toStdString()))
                    << a->text().toStdString() << " " << k.toString().toStdString();
            }
    EXPECT_GT(touches, 10);
}

// A click on a button leaves the keys with the board: an arrow then moves the board's cursor,
// not the focus to another button, and Space plays there instead of pressing that button.
TEST_F(Clavier, UnClicSurUnBoutonLaisseLesTouchesAuDamier) {
    Clique(XY(5, 5));
    const Damier avant = Jeu().position;
    for (const char* nom : {"LancerPartie", "Nouveau"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(Bouton(nom).focusPolicy(), Qt::TabFocus);
        // "Lancer la Partie" does nothing with a human on the left; "Nouvelle Partie" starts
        // again, which the next case makes up.
        if (std::string(nom) == "Nouveau") {
            Appuie(nom);
            Clique(XY(5, 5));
        } else {
            Appuie(nom);
        }
        EXPECT_EQ(QApplication::focusWidget(), &Image("ImageGoban"));
    }
    EXPECT_EQ(Jeu().position, avant);
    Touches({Qt::Key_Up, Qt::Key_Space});
    EXPECT_EQ(EtatCase(Jeu().position, XY(5, 4)), Pierre) << "a man where the cursor stood";
    EXPECT_EQ(EtatCase(Jeu().position, XY(5, 5)), Pierre) << "the game goes on";
    // Tab still reaches the buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
}
