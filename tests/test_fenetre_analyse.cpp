// The menu "Analyse": the pane follows the position on the board and stops its analysis at once
// when the position changes (an engine hook that runs until stopped), pauses while the window's
// engine works; the review of the game on the board gives the console's classes and values, its
// graph steps the board, its list rings the better move and "Rejouer d'ici" plays on.
#include <QDockWidget>
#include <QLineSeries>
#include <QListWidget>
#include <QSettings>

#include <cstdio>
#include <mutex>
#include <sstream>

#include "DialogueRevue.h"
#include "FenetreEssai.h"

using namespace essai;

namespace {

const std::string Fixtures = BRANDOVEL_REVUE;
// What a test waits at most for the pane's thread: far more than it needs.
constexpr std::chrono::seconds Delai{60};

// What the injected engine saw: each analysis begun, each one stopped.
struct Sonde {
    std::mutex verrou;
    std::vector<Damier> debuts;
    int arrets = 0;
};

class PanneauAnalyse : public Fenetre {
  protected:
    DossierTemporaire dossierReglages{"brandovel-reglages"};
    void SetUp() override {
        // The settings of each test are its own, whatever runs beside it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(dossierReglages.chemin.string()));
        Fenetre::SetUp();
    }
    AnalyseFenetre& Pane() const { return Acces().Analyse(); }
    // The engine: says one depth, then runs until its stop flag is set.
    void Sonder(const std::shared_ptr<Sonde>& s) {
        Pane().RemplacerMoteur([s](const Damier& d, int32_t, RegleChaines,
                                   const std::atomic<bool>& arret,
                                   const std::function<void(const LectureAnalyse&)>& rendre) {
            {
                std::lock_guard<std::mutex> g(s->verrou);
                s->debuts.push_back(d);
            }
            LectureAnalyse l;
            l.profondeur = 3;
            l.valeur = 0;
            l.noeuds = 1000;
            l.secondes = 0.5;
            l.ligne = {CoupNote{181, {}}, CoupNote{162, {}}};
            rendre(l);
            while (!arret.load())
                std::this_thread::yield();
            std::lock_guard<std::mutex> g(s->verrou);
            ++s->arrets;
        });
    }
    int Debuts(const std::shared_ptr<Sonde>& s) {
        std::lock_guard<std::mutex> g(s->verrou);
        return static_cast<int>(s->debuts.size());
    }
    int Arrets(const std::shared_ptr<Sonde>& s) {
        std::lock_guard<std::mutex> g(s->verrou);
        return s->arrets;
    }
};

TEST_F(PanneauAnalyse, PanneauCacheParDefautSonEtatRetenu) {
    QDockWidget* panneau = Pane().Panneau();
    EXPECT_TRUE(panneau->isHidden());
    Action("PanneauAnalyse1").trigger();
    EXPECT_FALSE(panneau->isHidden());
    // A new window opens it as it was left.
    f.reset();
    f = std::make_unique<TBrandovel>(Tenir(loquet));
    EXPECT_FALSE(Acces().Analyse().Panneau()->isHidden());
    Action("PanneauAnalyse1").trigger();
    f.reset();
    f = std::make_unique<TBrandovel>(Tenir(loquet));
    EXPECT_TRUE(Acces().Analyse().Panneau()->isHidden());
}

TEST_F(PanneauAnalyse, SuitLaPositionEtSArreteQuandElleChange) {
    auto s = std::make_shared<Sonde>();
    Sonder(s);
    Action("PanneauAnalyse1").trigger();
    Pane().Suivre();
    ASSERT_TRUE(Attendre([&] { return Debuts(s) == 1; }, Delai));
    ASSERT_TRUE(Attendre([&] { return Label("ValeurAnalyse").text() == "Gauche : 50 %"; }, Delai))
        << Label("ValeurAnalyse").text().toStdString();
    EXPECT_EQ(Label("MesureAnalyse").text(), "Profondeur 3, 2000 noeuds/s");
    EXPECT_EQ(Label("LigneAnalyse").text(), "1. man 181  2. man 162  ");
    EXPECT_FALSE(Controle<QWidget>("MarquesLigne").isHidden());
    // Nothing changed: the analysis goes on.
    Pane().Suivre();
    EXPECT_EQ(Arrets(s), 0);

    // A man placed: the analysis under way stops, the new position is analysed.
    const Damier apres = Position(180, {100});
    Met(apres);
    Pane().Suivre();
    ASSERT_TRUE(Attendre([&] { return Arrets(s) == 1 && Debuts(s) == 2; }, Delai));
    {
        std::lock_guard<std::mutex> g(s->verrou);
        EXPECT_EQ(s->debuts[1], apres);
    }
    // Hidden, it stops too, and the marks go.
    Action("PanneauAnalyse1").trigger();
    Pane().Suivre();
    ASSERT_TRUE(Attendre([&] { return Arrets(s) == 2; }, Delai));
    EXPECT_TRUE(Controle<QWidget>("MarquesLigne").isHidden());
}

TEST_F(PanneauAnalyse, EnPausePendantQueLOrdinateurReflechit) {
    auto s = std::make_shared<Sonde>();
    Sonder(s);
    Action("PanneauAnalyse1").trigger();
    Pane().Suivre();
    ASSERT_TRUE(Attendre([&] { return Debuts(s) == 1; }, Delai));
    // The computer's reply is held by the latch: the window's engine is at work.
    loquet->Armer();
    ImageControle& image = Image("ImageGoban");
    const QPoint ici(15 + 25 * 2, 15 + 25 * 2);
    QTest::mousePress(&image, Qt::LeftButton, {}, ici);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, ici);
    ASSERT_TRUE(Occupe());
    Pane().Suivre();
    ASSERT_TRUE(Attendre([&] { return Arrets(s) == 1; }, Delai));
    EXPECT_EQ(Label("ValeurAnalyse").text(), "En pause : l'ordinateur reflechit");
    Pane().Suivre();
    EXPECT_EQ(Debuts(s), 1);
    loquet->Relacher();
    Attend();
    // The reply played: the position after it is analysed.
    Pane().Suivre();
    ASSERT_TRUE(Attendre([&] { return Debuts(s) == 2; }, Delai));
    std::lock_guard<std::mutex> g(s->verrou);
    EXPECT_EQ(s->debuts[1], Jeu().position);
}

// The console's review of the same record, as JSON: each move's class and the left side's chance
// after it.
struct RevueConsole {
    std::vector<std::string> classes;
    std::vector<double> chancesGauche;
};
RevueConsole Console(const std::string& fichier, uint64_t noeuds) {
    const std::string sortie =
        (fs::temp_directory_path() / ("revue-" + std::to_string(::getpid()) + ".json")).string();
    const std::string commande = std::string(BRANDOVEL_CLI) + " review --json --nodes " +
                                 std::to_string(noeuds) + " " + fichier + " >" + sortie;
    EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
    RevueConsole r;
    std::istringstream flux(Lit(sortie));
    fs::remove(sortie);
    for (std::string l; std::getline(flux, l);) {
        const auto classe = l.find("\"class\":\"");
        if (classe == std::string::npos) continue;
        const auto debut = classe + 9;
        r.classes.push_back(l.substr(debut, l.find('"', debut) - debut));
        const bool gauche = l.find("\"side\":\"left\"") != std::string::npos;
        const double chance = std::stod(l.substr(l.find("\"after_chance\":") + 15));
        r.chancesGauche.push_back(gauche ? chance : 1.0 - chance);
    }
    return r;
}

TEST_F(PanneauAnalyse, LaRevueDonneLesClassesDeLaConsoleEtMeneLePlateau) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    for (const char* nom : {"maitre-maitre.txt", "gaffe.txt"}) {
        const std::string fichier = Fixtures + "/" + nom;
        reponseDialogue = QString::fromStdString(fichier);
        Action("OuvrirUnePartie1").trigger();
        ASSERT_TRUE(messages.empty()) << messages.front();
        const std::size_t n = Acces().Historique().Coups().size();
        ReglagesRevue reglages;
        reglages.maitre.noeuds = 3000;
        Pane().RevoirLaPartie(reglages);
        DialogueRevue& d = *Pane().DialogueDeRevue();
        ASSERT_TRUE(Attendre([&] { return d.Resultat() != nullptr; })) << nom;
        const RevueConsole console = Console(fichier, 3000);
        const ::Revue& r = *d.Resultat();
        ASSERT_EQ(r.coups.size(), n) << nom;
        ASSERT_EQ(console.classes.size(), n) << nom;
        // The graph: the start, then a point after each move, as the console values them.
        ASSERT_EQ(d.Courbe()->count(), static_cast<int>(n) + 1) << nom;
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(NomClasse(r.coups[i].classe), console.classes[i]) << nom << " move " << i + 1;
            EXPECT_NEAR(d.Courbe()->at(static_cast<int>(i) + 1).y(),
                        100.0 * console.chancesGauche[i], 0.01)
                << nom << " move " << i + 1;
        }
    }
    DialogueRevue& d = *Pane().DialogueDeRevue();
    // The gaffe's record: its blunder in the list, in the window's words.
    EXPECT_NE(d.Liste()->item(0)->text().toStdString().find("gaffe"), std::string::npos)
        << d.Liste()->item(0)->text().toStdString();
    EXPECT_NE(d.Liste()->item(0)->text().toStdString().find("riposte : ball 180-goal-left"),
              std::string::npos);
    // A click on the graph steps the board there.
    d.CliquerGraphe(1.2);
    EXPECT_EQ(Acces().Historique().Joues(), 1u);
    EXPECT_EQ(Acces().Historique().Coups().size(), 2u); // stepping keeps the moves after
    // A move chosen in the list: the board before it, Maitre's move as a ring.
    d.Liste()->setCurrentRow(0);
    EXPECT_EQ(Acces().Historique().Joues(), 0u);
    EXPECT_TRUE(Acces().Vue().ConseilAffiche());
    // Play on from there: the side to move is the human's, Maitre the other's.
    Controle<QPushButton>("RejouerRevue").click();
    EXPECT_EQ(Jeu().joueurGauche, Humain);
    EXPECT_EQ(Jeu().joueurDroit, TypeMaitre);
    EXPECT_EQ(Acces().Historique().Joues(), 0u);
}

// Cancelled, the review stops at once and shows nothing; a close of the window stops it too.
TEST_F(PanneauAnalyse, RevueAnnuleeEtFermeture) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    reponseDialogue = QString::fromStdString(Fixtures + "/maitre-maitre.txt");
    Action("OuvrirUnePartie1").trigger();
    ReglagesRevue lent;
    lent.maitre.noeuds = 50'000'000; // far more than the test waits for
    Pane().RevoirLaPartie(lent);
    DialogueRevue& d = *Pane().DialogueDeRevue();
    EXPECT_TRUE(d.EnCours());
    Controle<QPushButton>("AnnulerRevue").click();
    EXPECT_FALSE(d.EnCours());
    EXPECT_EQ(d.Resultat(), nullptr);
    Pane().RevoirLaPartie(lent);
    EXPECT_TRUE(d.EnCours());
    f->close();
    EXPECT_FALSE(d.EnCours());
}

} // namespace
