// A close request during engine work (a reply, a game between computers, the tournament) stops
// it where it stands: the held search lets go through its stop flag, nothing half done is
// played or written, and the window is free again. "Quitter" is the same close.
#include <QApplication>
#include <QStatusBar>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "FenetreEssai.h"

using essai::Attendre;
using essai::Fenetre;
using essai::Lit;
namespace fs = std::filesystem;
namespace fs = std::filesystem;

namespace {

int Hommes(const Damier& d) {
    int n = 0;
    for (int32_t i = 0; i < NombreCases; ++i)
        n += EtatCase(d, i) == Pierre;
    return n;
}

// Sees the close events the window receives.
struct Fermetures : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) ++n;
        return false;
    }
};

} // namespace

// The search the reply waits for is cancelled, and its answer is never played: a hint asked
// afterwards goes through the same worker, so an answer of the cancelled search would have
// come before it. Shown again, the window answers the next move.
TEST_F(Fenetre, FermeturePendantLaReponse) {
    f->show();
    Jeu().joueurDroit = Hurnavi;
    loquet->Armer();
    QTest::mouseClick(&Image("ImageGoban"), Qt::LeftButton, {}, QPoint(15 + 25 * 15, 15 + 25 * 15));
    ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
    const Damier pose = Jeu().position;
    EXPECT_EQ(Hommes(pose), 1) << "the human's man, and no reply yet";
    EXPECT_EQ(Etat(), "Hurnavi reflechit...");

    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Occupe()) << "the run is dropped at once";
    EXPECT_TRUE(Etat().isEmpty());
    ASSERT_TRUE(Attendre([&] { return !loquet->tenue; })) << "the held search was cancelled";
    Action("Conseil1").trigger();
    Attend();
    EXPECT_EQ(Jeu().position, pose) << "the cancelled reply was not played";

    f->show();
    Clique(XY(3, 3));
    EXPECT_EQ(Hommes(Jeu().position), 3) << "two men of the human's and one reply";
    EXPECT_TRUE(messages.empty());
}

// A game between computers stopped by a close is left as it stands. The close belongs to the
// run it stopped: the window shown again plays a later game to its end.
TEST_F(Fenetre, FermeturePendantUnePartieEntreMachines) {
    f->show();
    EntreeJoueur(CoteGauche, Hurnavi).trigger();
    EntreeJoueur(CoteDroit, Hurnavi).trigger();
    loquet->Armer(3); // three moves played, the fourth search held
    QTest::mouseClick(&Bouton("LancerPartie"), Qt::LeftButton);
    ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
    EXPECT_EQ(Etat(), "Partie : Hurnavi contre Hurnavi, coup 3");
    const Damier pendant = Jeu().position;

    f->close();
    EXPECT_FALSE(Occupe());
    ASSERT_TRUE(Attendre([&] { return !loquet->tenue; })) << "the held search was cancelled";
    EXPECT_TRUE(Jeu().enCours) << "stopped, not finished";
    EXPECT_EQ(Jeu().position, pendant);
    EXPECT_TRUE(Etat().isEmpty()) << "no summary of a stopped game";

    f->show();
    Appuie("Nouveau");
    Appuie("LancerPartie");
    EXPECT_FALSE(Jeu().enCours) << "the later game is played to its end";
    EXPECT_GT(Jeu().issue.coups, 3);
    EXPECT_TRUE(Etat().startsWith("Partie terminee : ")) << Etat().toStdString();
    EXPECT_TRUE(messages.empty());
}

// A tournament stopped by a close writes nothing: the results file of an earlier tournament
// stays as it was.
TEST_F(Fenetre, FermeturePendantLeTournoi) {
    const essai::DossierTemporaire dossier("brandovel-ui-fermeture");
    const std::string ancien = "an earlier tournament's results\n";
    std::ofstream(dossier.chemin / "ResultaTournoi", std::ios::binary) << ancien;
    f->show();
    {
        const essai::DossierCourant ici(dossier.chemin);
        loquet->Armer(40); // some way into the tournament
        Action("ActiverTournoi1").trigger();
        ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
        EXPECT_TRUE(Etat().startsWith("Tournoi : partie ")) << Etat().toStdString();
        f->close();
        EXPECT_FALSE(Occupe());
        ASSERT_TRUE(Attendre([&] { return !loquet->tenue; })) << "the held search was cancelled";
    }
    EXPECT_EQ(essai::Lit(dossier.chemin / "ResultaTournoi"), ancien)
        << "nothing half done is written";
    EXPECT_TRUE(Etat().isEmpty());
    EXPECT_TRUE(messages.empty());
}

// "Quitter" closes the window, as its close button does: during a reply the search is
// cancelled; and the program's event loop ends with status 0, its normal way out.
TEST_F(Fenetre, QuitterFermeLaFenetre) {
    Fermetures fermetures;
    f->installEventFilter(&fermetures);
    f->show();
    Jeu().joueurDroit = Hurnavi;
    loquet->Armer();
    QTest::mouseClick(&Image("ImageGoban"), Qt::LeftButton, {}, QPoint(15, 15));
    ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
    Action("Quitter1").trigger();
    EXPECT_EQ(fermetures.n, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Occupe());
    ASSERT_TRUE(Attendre([&] { return !loquet->tenue; })) << "the held search was cancelled";

    // As in the program: the last window closed ends the event loop.
    f->show();
    QApplication::setQuitOnLastWindowClosed(true);
    QTimer::singleShot(0, f.get(), [this] { Action("Quitter1").trigger(); });
    QTimer garde; // a "Quitter" that does not end the loop fails here instead of hanging
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] { QApplication::exit(1); });
    garde.start(std::chrono::minutes(1));
    const int statut = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(fermetures.n, 2);
    EXPECT_FALSE(f->isVisible());
    f->removeEventFilter(&fermetures);
}

// A game between computers is stopped by Escape or by "Arreter la partie", the window open: the
// position stays on the board and the game goes on from there, played or saved.
TEST_F(Fenetre, ArreterUnePartieEntreMachines) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    const essai::DossierTemporaire dossier("brandovel-ui-arret");
    const struct {
        const char* nom;
        std::function<void()> arreter;
    } cas[] = {
        {"Escape", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"the menu entry", [&] { Action("ArreterPartie1").trigger(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EntreeJoueur(CoteGauche, Hurnavi).trigger();
        EntreeJoueur(CoteDroit, Hurnavi).trigger();
        Appuie("Nouveau");
        EXPECT_FALSE(Action("ArreterPartie1").isEnabled()) << "no game between computers runs";
        loquet->Armer(3); // three moves played, the fourth search held
        QTest::mouseClick(&Bouton("LancerPartie"), Qt::LeftButton);
        ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
        EXPECT_TRUE(Action("ArreterPartie1").isEnabled());
        const Damier pendant = Jeu().position;

        c.arreter();
        EXPECT_FALSE(Occupe());
        ASSERT_TRUE(Attendre([&] { return !loquet->tenue; })) << "the held search was cancelled";
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(Jeu().enCours) << "stopped, not finished";
        EXPECT_EQ(Jeu().position, pendant);
        EXPECT_EQ(Etat(), "Partie arretee apres 3 coups");
        EXPECT_FALSE(Action("ArreterPartie1").isEnabled());

        // Saved, it is a game of three moves not over yet.
        const fs::path fichier = dossier.chemin / "arretee.partie";
        reponseDialogue = QString::fromStdString(fichier.string());
        Action("EnregistrerLaPartie1").trigger();
        const std::string texte = Lit(fichier);
        EXPECT_NE(texte.find("result 0 unfinished"), std::string::npos) << texte;
        EXPECT_EQ(Acces().Historique().Coups().size(), 3u);
        // And played on: a man, and the right side's reply.
        loquet->Relacher();
        int32_t libre = 0;
        while (EtatCase(Jeu().position, libre) != Vide)
            ++libre;
        Clique(libre);
        EXPECT_EQ(EtatCase(Jeu().position, libre), Pierre);
        EXPECT_EQ(Acces().Historique().Coups().size(), 5u);
    }
    EXPECT_TRUE(messages.empty());
}

// The tournament stays as it is: Escape does not stop it, nor is the entry offered; its stop is
// the close.
TEST_F(Fenetre, ArreterNeTouchePasAuTournoi) {
    const essai::DossierTemporaire dossier("brandovel-ui-arret-tournoi");
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    const essai::DossierCourant ici(dossier.chemin);
    loquet->Armer(5);
    Action("ActiverTournoi1").trigger();
    ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
    EXPECT_FALSE(Action("ArreterPartie1").isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(Occupe());
    EXPECT_TRUE(loquet->tenue.load());
    f->close();
    EXPECT_FALSE(Occupe());
    ASSERT_TRUE(Attendre([&] { return !loquet->tenue; }));
}
