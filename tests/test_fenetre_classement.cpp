// Maitre's levels in the window and the player's rating: a level chosen in the Maitre menu is
// the one Maitre plays, the hint stays at full strength, a game left after a move counts as
// lost and is saved, a new window reads it back, a damaged file is set aside and said once,
// and the dialog shows the rating and its history.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <filesystem>
#include <fstream>

#include "DialogueClassement.h"
#include "EloNiveaux.h"
#include "FenetreEssai.h"
#include "NiveauxMaitre.h"

using namespace essai;

namespace {

// Each test starts from no rating file: the tests before it in this process may have left one.
class Classement : public Fenetre {
  protected:
    void SetUp() override {
        Fenetre::SetUp();
        const std::string chemin = AccesFenetre(*f).Classement().Chemin();
        f.reset();
        std::filesystem::remove(chemin);
        f = std::make_unique<TBrandovel>(Tenir(loquet));
    }
};

const classement::Classement& Note(TBrandovel& f) {
    return AccesFenetre(f).Classement().Etat();
}

} // namespace

TEST_F(Classement, NiveauxDuMenu) {
    EXPECT_EQ(Jeu().budgetMaitre.niveau, NIVEAUX_MAITRE) << "full strength at first";
    EXPECT_TRUE(Action("MaitreNiveau" + std::to_string(NIVEAUX_MAITRE)).isChecked());
    Action("MaitreNiveau3").trigger();
    EXPECT_EQ(Jeu().budgetMaitre.niveau, 3);
    EXPECT_TRUE(Action("MaitreNiveau3").isChecked());
    // Automatic: the level nearest a little above the player's rating (a new player: 0).
    Action("MaitreNiveauAutomatique").trigger();
    EXPECT_EQ(Jeu().budgetMaitre.niveau, ClassementFenetre::NiveauPour(0));
    EXPECT_TRUE(Action("MaitreNiveauAutomatique").isChecked());
    for (int32_t k = 1; k <= NIVEAUX_MAITRE; ++k)
        EXPECT_LE(std::fabs(ELO_NIVEAUX[ClassementFenetre::NiveauPour(0) - 1].elo - 50),
                  std::fabs(ELO_NIVEAUX[k - 1].elo - 50));
    // Each new game draws a new seed.
    const uint64_t graine = Jeu().budgetMaitre.graine;
    Appuie("Nouveau");
    EXPECT_NE(Jeu().budgetMaitre.graine, graine);
}

// Left to a human, right to Introspect (the first game's players): a move, then Nouvelle
// Partie. The game counts as lost, is written, and a new window has it.
TEST_F(Classement, PartieQuitteeCompteeEtRelue) {
    const std::string chemin = AccesFenetre(*f).Classement().Chemin();
    EXPECT_TRUE(Note(*f).parties.empty());
    Appuie("Nouveau");
    EXPECT_TRUE(Note(*f).parties.empty()) << "a game nobody moved in does not count";
    Clique(300);
    Appuie("Nouveau");
    ASSERT_EQ(Note(*f).parties.size(), 1u);
    EXPECT_EQ(Note(*f).parties[0].adversaire, "Introspect");
    EXPECT_EQ(Note(*f).parties[0].score, 0);
    EXPECT_LT(Note(*f).cote.r, classement::COTE_INITIALE.r);
    EXPECT_TRUE(std::filesystem::exists(chemin));
    // Closing after a move counts too.
    Clique(300);
    f->close();
    EXPECT_EQ(Note(*f).parties.size(), 2u);
    TBrandovel autre;
    EXPECT_EQ(classement::TexteClassement(Note(autre)), classement::TexteClassement(Note(*f)));
    EXPECT_TRUE(messages.empty());

    QDialog* d = DialogueClassement(f.get(), Note(*f));
    const QString texte = d->findChild<QLabel*>("TexteClassement")->text();
    EXPECT_TRUE(texte.contains("2 partie(s)")) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::number(std::lround(Note(*f).cote.r))));
    const auto series = d->findChild<QChartView*>("GrapheClassement")->chart()->series();
    ASSERT_EQ(series.size(), 3);
    for (QAbstractSeries* s : series)
        EXPECT_EQ(static_cast<QLineSeries*>(s)->count(), 3) << "the start and each game";
    delete d;
    std::filesystem::remove(chemin);
}

// A damaged file: set aside beside itself, said once, and a new rating starts.
TEST_F(Classement, FichierAbime) {
    const std::string chemin = AccesFenetre(*f).Classement().Chemin();
    f.reset();
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    std::ofstream(chemin) << "not a rating\n";
    f = std::make_unique<TBrandovel>();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(chemin + ".damaged"), std::string::npos) << messages[0];
    EXPECT_TRUE(std::filesystem::exists(chemin + ".damaged"));
    EXPECT_TRUE(Note(*f).parties.empty());
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1u) << "said once";
    std::filesystem::remove(chemin + ".damaged");
}
