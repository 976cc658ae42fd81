// The window's engine work: a computer's reply, a game between computers, the tournament. The
// window paints and drops the user's input meanwhile; the status bar says what runs and how it
// ended.
#include <QApplication>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CoupsNotes.h"
#include "FenetreEssai.h"

using essai::Attendre;
using essai::Fenetre;
using essai::Lit;
namespace fs = std::filesystem;

// While the computer thinks, the window paints and drops the user's clicks: they are not
// carried out after its reply either. The search is held on a latch until a stray click has
// been dropped and a paint has been seen, so "during the reply" is certain.
TEST_F(Fenetre, PendantLaReponsePeintureOuiClicsNon) {
    f->show();
    Jeu().joueurDroit = Introspect;
    Met(DamierEncombre(11, 15, XY(10, 18)));
    ViderCase(Jeu().position, XY(10, 10));
    ViderCase(Jeu().position, 0);
    const Damier avant = Jeu().position;
    loquet->Armer();
    struct Peintures : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } peintures;
    Image("ImageGoban").installEventFilter(&peintures);

    QTest::mouseClick(&Image("ImageGoban"), Qt::LeftButton, {}, QPoint(15 + 25 * 9, 15 + 25 * 9));
    ASSERT_TRUE(Attendre([&] { return loquet->tenue.load(); }));
    EXPECT_TRUE(Occupe());
    EXPECT_EQ(Etat(), "Introspect reflechit...");
    const QPointF coin(15, 15); // intersection 0, empty
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &Image("ImageGoban"), new QMouseEvent(type, coin, Image("ImageGoban").mapToGlobal(coin),
                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    Image("ImageGoban").update();
    ASSERT_TRUE(Attendre([&] { return peintures.n > 0; }));
    EXPECT_EQ(EtatCase(Jeu().position, 0), Vide) << "the stray click placed no man";
    EXPECT_EQ(EtatCase(Jeu().position, XY(10, 10)), Pierre) << "the human's man is drawn";

    loquet->Relacher();
    Attend();
    EXPECT_EQ(EtatCase(Jeu().position, 0), Vide) << "nor after the reply";
    EXPECT_NE(Jeu().position, avant);
    EXPECT_EQ(Jeu().pendule.trait, 1) << "one human move and one reply: the left side is to move";
    EXPECT_TRUE(Etat().startsWith("Introspect : ")) << "the reply, named";
    Image("ImageGoban").removeEventFilter(&peintures);
}

TEST_F(Fenetre, LancerLaPartie) {
    // Left human: nothing.
    Appuie("LancerPartie");
    EXPECT_EQ(Jeu().position, Position(180));

    // Left computer against a human: one move.
    EntreeJoueur(1, 6).trigger();
    EntreeJoueur(2, 0).trigger();
    Appuie("LancerPartie");
    EXPECT_EQ(Jeu().position, Position(180, {181}));
    EXPECT_EQ(Texte("EvalGauche"), "28");

    // Two computers: a whole game, ended by a win, the clocks or the move limit.
    EntreeJoueur(2, 6).trigger();
    Appuie("Nouveau");
    Appuie("LancerPartie");
    EXPECT_EQ(Jeu().enCours, 0);
    EXPECT_TRUE(Jeu().issue.resultat >= 1 && Jeu().issue.resultat <= 3);
    EXPECT_TRUE(messages.empty()) << "a computer game ends without a message";
    EXPECT_EQ(Jeu().joueurGauche, Hurnavi);
}
namespace {
// Clicks "Nouvelle Partie" while the first computer move is being shown.
class FenetreCliquee : public TBrandovel {
  public:
    using TBrandovel::TBrandovel;
    int coups = 0;
    bool priseEnCompte = false;
    void ApresCoupMachine(const CoupMachine& c) override {
        if (++coups == 1) {
            auto& nouveau = AccesFenetre(*this).Controle<QPushButton>("Nouveau");
            const QPointF ici(5, 5), global = nouveau.mapToGlobal(ici);
            QApplication::postEvent(&nouveau, new QMouseEvent(QEvent::MouseButtonPress, ici, global,
                                                              Qt::LeftButton, Qt::LeftButton, {}));
            QApplication::postEvent(&nouveau,
                                    new QMouseEvent(QEvent::MouseButtonRelease, ici, global,
                                                    Qt::LeftButton, Qt::NoButton, {}));
        }
        TBrandovel::ApresCoupMachine(c);
        if (coups == 1 && AccesFenetre(*this).Jeu().position == Position(180)) priseEnCompte = true;
    }
};
} // namespace

TEST_F(Fenetre, TournoiDansLaFenetre) {
    const essai::DossierTemporaire dossier("brandovel-ui-t");
    f.reset();
    f = std::make_unique<FenetreCliquee>(essai::Tenir(loquet));
    const auto& fenetre = static_cast<const FenetreCliquee&>(*f);
    EntreeJoueur(1, 3).trigger(); // Dorvel against Introspect before the tournament
    {
        const essai::DossierCourant ici(dossier.chemin);
        Action("ActiverTournoi1").trigger();
        Attend();
    }

    std::ifstream fichier(dossier.chemin / "ResultaTournoi", std::ios::binary);
    std::ifstream golden(fs::path(BRANDOVEL_GOLDEN) / "ResultaTournoi", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fichier), {}),
              std::string(std::istreambuf_iterator<char>(golden), {}));
    // The score labels show the points of the results file ("Name points sdos").
    const std::string texte = Lit(dossier.chemin / "ResultaTournoi");
    for (const auto& [label, nom] :
         {std::pair{"ScoreGusmir", "\nGusmir "}, std::pair{"ScoreSimplet", "\nSimplet "}}) {
        const std::size_t ligne = texte.rfind(nom);
        ASSERT_NE(ligne, std::string::npos);
        EXPECT_EQ(Texte(label).toInt(), std::stoi(texte.substr(ligne + 13, 5))) << nom;
    }
    EXPECT_EQ(Jeu().joueurGauche, Dorvel);
    EXPECT_EQ(Jeu().joueurDroit, Introspect);
    EXPECT_EQ(Texte("NomJoueurGauche"), "Dorvel");
    EXPECT_EQ(Texte("NomJoueurDroit"), "Introspect");
    // The click made during the run was neither taken then nor replayed afterwards.
    EXPECT_GT(fenetre.coups, 1);
    EXPECT_FALSE(fenetre.priseEnCompte);
    EXPECT_FALSE(Jeu().enCours);
    EXPECT_NE(Jeu().position, Position(180));
    EXPECT_TRUE(messages.empty());
    // The status bar names the file and the winner of the results.
    auto points = [&](int32_t k) {
        return std::stoi(
            texte.substr(texte.rfind("\n" + std::string(NomsJoueurs[k]) + " ") + 13, 5));
    };
    int32_t premier = 1;
    for (int32_t k = 2; k <= 7; ++k)
        if (points(k) > points(premier)) premier = k;
    EXPECT_EQ(Etat().toStdString(), "Tournoi termine : ResultaTournoi ecrit, " +
                                        std::string(NomsJoueurs[premier]) + " premier avec " +
                                        std::to_string(points(premier)) + " points");
}

// After "Lancer la Partie" the status bar says who won and how, as the console's game lines of
// the golden tournament do; it stays until the next action.
TEST_F(Fenetre, BilanDUnePartieEntreMachines) {
    std::ifstream golden(fs::path(BRANDOVEL_GOLDEN) / "tournament.txt");
    std::vector<std::string> lignes;
    for (std::string l; std::getline(golden, l);)
        lignes.push_back(l);
    for (const int numero : {3, 4}) { // a win at the goal, a draw
        SCOPED_TRACE(numero);
        std::istringstream in(lignes.at(numero - 1));
        std::string mot, gauche, droit, raison, coups;
        int n = 0, resultat = 0;
        in >> mot >> n >> gauche >> droit >> mot >> resultat >> raison >> mot >> coups;
        ASSERT_EQ(n, numero);
        const auto type = [](const std::string& nom) {
            return static_cast<int32_t>(std::find(NomsJoueurs, NomsJoueurs + NOMBRE_TYPES, nom) -
                                        NomsJoueurs);
        };
        EntreeJoueur(1, type(gauche)).trigger();
        EntreeJoueur(2, type(droit)).trigger();
        Appuie("Nouveau");
        Appuie("LancerPartie");
        const std::string attendu =
            resultat == 3
                ? "Partie terminee : nulle apres " + coups + " coups"
                : "Partie terminee : " + (resultat == 1 ? gauche : droit) +
                      (resultat == 1 ? " (gauche)" : " (droit)") + " gagne, " +
                      (raison == "ball" ? "balle au but" : "au temps") + ", " + coups + " coups";
        EXPECT_EQ(Etat().toStdString(), attendu);
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(Acces().Historique().Vide()) << "the computers' moves are not taken back";
    }
    Appuie("Nouveau");
    EXPECT_TRUE(Etat().isEmpty());
}

// The status bar's own part keeps a result while a menu's tip passes over the bar, and stays
// on show beside it.
TEST_F(Fenetre, EtatSousLesBullesDesMenus) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    Jeu().enCours = false;
    Action("Conseil1").trigger();
    const QString etat = Etat();
    ASSERT_EQ(etat.toStdString(), "Pas de conseil : la partie est terminee");
    QStatusTipEvent bulle("Nouvelle partie");
    QApplication::sendEvent(f.get(), &bulle);
    EXPECT_EQ(f->statusBar()->currentMessage(), "Nouvelle partie") << "the tip is shown";
    EXPECT_EQ(Etat(), etat);
    EXPECT_TRUE(Label("Etat").isVisible());
}

// From the first move of "Lancer la Partie" the status bar says who thinks; before a message
// box it says nothing.
TEST_F(Fenetre, EtatDuPremierCoupEtDesMessages) {
    Jeu().joueurGauche = Hurnavi;
    Jeu().joueurDroit = Humain;
    loquet->Armer();
    QTest::mouseClick(&Bouton("LancerPartie"), Qt::LeftButton);
    ASSERT_TRUE(essai::Attendre([&] { return loquet->tenue.load(); }));
    EXPECT_EQ(Etat().toStdString(), "Hurnavi reflechit...");
    loquet->Relacher();
    Attend();

    // The right side's reply wins: the box comes with the status bar empty.
    Jeu().joueurGauche = Humain;
    Jeu().joueurDroit = Introspect;
    Appuie("Nouveau");
    Met(Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}));
    std::vector<std::string> etats;
    IntercepteMessage = [&](const QString& t) {
        messages.push_back(t.toStdString());
        etats.push_back(Etat().toStdString());
    };
    Clique(0);
    ASSERT_EQ(messages, std::vector<std::string>{"Le joueur droit a gagne!"});
    EXPECT_EQ(etats, std::vector<std::string>{""});
}

// Taking a move back shows again the values shown with the position it restores.
TEST_F(Fenetre, AnnulerRendLesEvaluations) {
    Jeu().evaluationDroite = 12345;
    f->AfficherTemps();
    Clique(300);
    ASSERT_NE(Texte("EvalDroite"), "12345") << "the reply shows its own value";
    Action("AnnulerCoup1").trigger();
    EXPECT_EQ(Texte("EvalDroite"), "12345");
    EXPECT_EQ(Jeu().evaluationDroite, 12345);
}

// The computer's reply is named in the status bar once played (its cells as the records number
// them, and where it ends), beside the marks the board gives it, which stay as they are; the next
// action takes the name away.
TEST_F(Fenetre, LaReponseEstNommee) {
    const struct {
        const char* nom;
        Damier position;
        int32_t clic;
        const char* attendu;
    } cas[] = {
        {"a man", Position(180), 300, "Introspect : pion "},
        {"a chain into the left goal", Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}),
         5, "Introspect : balle 180-but-gauche (dans le but gauche)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Appuie("Nouveau");
        Met(c.position);
        Damier pose = c.position;
        PoserPierre(pose, c.clic);
        Clique(c.clic);
        const std::optional<CoupNote> reponse = CoupEntre(pose, Jeu().position);
        ASSERT_TRUE(reponse.has_value());
        const std::string etat = Etat().toStdString();
        EXPECT_EQ(etat.rfind(c.attendu, 0), 0u) << etat;
        if (reponse->pose >= 0) {
            const std::string lieu = "pion " + std::to_string(reponse->pose) + " (colonne " +
                                     std::to_string(Colonne[reponse->pose]) + ", ligne " +
                                     std::to_string(Ligne[reponse->pose]) + ")";
            EXPECT_NE(etat.find(lieu), std::string::npos) << etat;
            // The reply's dot, unchanged: dark on the new man.
            EXPECT_EQ(Ecran(SpriteX(reponse->pose) + 11, SpriteY(reponse->pose) + 11), 0xFF000000u);
        }
    }
    QTest::mouseClick(&Image("ImageGoban"), Qt::LeftButton, {}, QPoint(477, 477));
    EXPECT_TRUE(Etat().isEmpty());
}
