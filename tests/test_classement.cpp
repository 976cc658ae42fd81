// The player's rating: Glicko-2 against Glickman's worked example, the history's file read back
// exactly, and a damaged or foreign file set aside once, never read half and never lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Classement.h"
#include "EloNiveaux.h"
#include "Glicko2.h"
#include "NiveauxMaitre.h"
#include "SuiviPartie.h"

namespace fs = std::filesystem;
using namespace classement;

namespace {

class FichierClassement : public testing::Test {
  protected:
    fs::path dossier =
        fs::temp_directory_path() / ("brandovel-classement-" + std::to_string(::getpid()));
    std::string chemin = (dossier / "config" / "rating.txt").string();

    void SetUp() override { fs::remove_all(dossier); }
    void TearDown() override { fs::remove_all(dossier); }

    void Poser(const std::string& texte) const {
        fs::create_directories(fs::path(chemin).parent_path());
        std::ofstream(chemin, std::ios::binary) << texte;
    }
    static std::string Contenu(const std::string& nom) {
        std::ifstream f(nom, std::ios::binary);
        std::ostringstream t;
        t << f.rdbuf();
        return t.str();
    }
};

Classement TroisParties() {
    Classement c;
    c.Compter(1'700'000'000, "Gusmir", 370.4, 21.4, 1);
    c.Compter(1'700'000'100, "Maitre:level3", 610, 30, 0.5);
    c.Compter(1'700'000'200, "Tulvane", 318.6, 20, 0);
    return c;
}

} // namespace

// Glickman's example: 1500 (RD 200, volatility 0.06) beats 1400/30, loses to 1550/100 and
// 1700/300, tau 0.5. The description carries its intermediate steps at four decimals (mu'
// -0.2069), which puts its r' within 0.01 of the exact one (1464.0507) and its volatility within
// 0.00001 (0.0599960).
TEST(Glicko2, ExempleDeGlickman) {
    const Cote c = Glicko2({1500, 200, 0.06}, {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}}, 0.5);
    EXPECT_NEAR(c.r, 1464.06, 0.01);
    EXPECT_NEAR(c.rd, 151.52, 0.005);
    EXPECT_NEAR(c.sigma, 0.05999, 0.00001);
}

TEST(Glicko2, SansPartieLEcartSElargit) {
    const Cote c = Glicko2({100, 50, 0.06}, {});
    EXPECT_EQ(c.r, 100);
    EXPECT_NEAR(c.rd, std::sqrt(50.0 * 50 + (0.06 * 173.7178) * (0.06 * 173.7178)), 1e-9);
    // A win moves the rating up, a loss down, and either narrows the deviation.
    const Cote gain = Glicko2(COTE_INITIALE, {{0, 30, 1}}),
               perte = Glicko2(COTE_INITIALE, {{0, 30, 0}});
    EXPECT_GT(gain.r, 0);
    EXPECT_NEAR(perte.r, -gain.r, 1e-9);
    EXPECT_LT(gain.rd, COTE_INITIALE.rd);
}

TEST(Classement, TexteRelu) {
    const Classement c = TroisParties();
    ASSERT_EQ(c.parties.size(), 3u);
    EXPECT_EQ(c.parties.back().apres.r, c.cote.r);
    Classement relu;
    std::string erreur;
    ASSERT_TRUE(LireClassement(TexteClassement(c), relu, erreur)) << erreur;
    EXPECT_EQ(TexteClassement(relu), TexteClassement(c));
    EXPECT_EQ(relu.cote.r, c.cote.r);
    EXPECT_EQ(relu.parties[1].adversaire, "Maitre:level3");
}

TEST(Classement, TextesRefuses) {
    const std::string bon = TexteClassement(TroisParties());
    const struct {
        const char* nom;
        std::string texte;
    } cas[] = {
        {"empty", ""},
        {"foreign", "[General]\nkey=value\n"},
        {"no rating", "brandovel-rating 1\n"},
        {"cut short", bon.substr(0, bon.size() - 3)},
        {"a NUL byte", "brandovel-rating 1\nrating 0 350 0.06\n" + std::string(1, '\0') + "\n"},
        {"rating twice", "brandovel-rating 1\nrating 0 350 0.06\nrating 0 350 0.06\n"},
        {"bad deviation", "brandovel-rating 1\nrating 0 -3 0.06\n"},
        {"bad score", "brandovel-rating 1\nrating 0 350 0.06\ngame 1 Gusmir 370 20 2 0 300 0.06\n"},
        {"not a number", "brandovel-rating 1\nrating nan 350 0.06\n"},
        {"another version", "brandovel-rating 2\nrating 0 350 0.06\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Classement lu = TroisParties();
        const std::string avant = TexteClassement(lu);
        std::string erreur;
        EXPECT_FALSE(LireClassement(c.texte, lu, erreur));
        EXPECT_FALSE(erreur.empty());
        EXPECT_EQ(TexteClassement(lu), avant) << "a refused text changes nothing";
    }
}

// Written, then read again as after a restart.
TEST_F(FichierClassement, SurvitAuRedemarrage) {
    Classement c;
    std::string message;
    EXPECT_EQ(ChargerClassement(chemin, c, message), Chargement::Nouveau);
    EXPECT_EQ(c.cote.r, COTE_INITIALE.r);
    const Classement trois = TroisParties();
    std::string erreur;
    ASSERT_TRUE(EnregistrerClassement(chemin, trois, erreur)) << erreur;
    EXPECT_EQ(ChargerClassement(chemin, c, message), Chargement::Lu);
    EXPECT_EQ(TexteClassement(c), TexteClassement(trois));
}

// A damaged file is renamed aside (a second one beside the first), reported, and a new rating
// starts; the next load is quiet.
TEST_F(FichierClassement, FichierAbimeMisDeCote) {
    for (const char* ecarte : {".damaged", ".damaged-2"}) {
        SCOPED_TRACE(ecarte);
        const std::string abime = "brandovel-rating 1\nrating 12 garbage\n";
        Poser(abime);
        Classement c = TroisParties();
        std::string message;
        EXPECT_EQ(ChargerClassement(chemin, c, message), Chargement::Ecarte);
        EXPECT_NE(message.find(chemin + ecarte), std::string::npos) << message;
        EXPECT_TRUE(c.parties.empty());
        EXPECT_FALSE(fs::exists(chemin));
        EXPECT_EQ(Contenu(chemin + ecarte), abime) << "kept as it was";
        EXPECT_EQ(ChargerClassement(chemin, c, message), Chargement::Nouveau);
    }
    fs::create_directories(chemin);
    Classement c;
    std::string message;
    EXPECT_EQ(ChargerClassement(chemin, c, message), Chargement::Ecarte) << "a directory";
}

// Where no directory can be made (a file stands in its way), the write is refused with the
// reason, and what stood there is untouched.
TEST_F(FichierClassement, EcritureRefuseeSansDommage) {
    Poser("x");
    const std::string dessous = chemin + "/rating.txt";
    std::string erreur;
    EXPECT_FALSE(EnregistrerClassement(dessous, TroisParties(), erreur));
    EXPECT_NE(erreur.find(chemin), std::string::npos) << erreur;
    EXPECT_EQ(Contenu(chemin), "x");
}

// Which games count, and how: the outcome on the board, a game left after a move as lost, no
// count without a move, between two humans or two computers.
TEST(SuiviPartie, PartiesComptees) {
    const Damier gaucheGagne = [] {
        Damier d = PositionInitiale();
        FixeCaseBalle(d, BUT_DROIT);
        return d;
    }();
    Damier unCoup = PositionInitiale();
    MettreCase(unCoup, 300, Pierre);
    enum Fin { Finie, Quittee, AutreAdversaire };
    const struct {
        const char* nom;
        int32_t gauche, droit;
        Damier position;
        Fin fin;
        int32_t comptees;
        double score;
    } cas[] = {
        {"won", Humain, Gusmir, gaucheGagne, Finie, 1, 1},
        {"lost", Gusmir, Humain, gaucheGagne, Finie, 1, 0},
        {"left after a move", Humain, Introspect, unCoup, Quittee, 1, 0},
        {"left unplayed", Humain, Introspect, PositionInitiale(), Quittee, 0, 0},
        {"opponent changed", Humain, Introspect, unCoup, AutreAdversaire, 1, 0},
        {"two humans", Humain, Humain, gaucheGagne, Finie, 0, 0},
        {"two computers", Gusmir, Simplet, gaucheGagne, Finie, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Partie p;
        p.position = PositionInitiale();
        p.joueurGauche = c.gauche;
        p.joueurDroit = c.droit;
        Classement classement;
        SuiviPartie suivi;
        EXPECT_FALSE(suivi.Observer(p, classement, 1));
        p.position = c.position;
        EXPECT_FALSE(suivi.Observer(p, classement, 2)) << "under way";
        bool compte = false;
        if (c.fin == Finie) {
            p.enCours = false;
            compte = suivi.Observer(p, classement, 3);
            EXPECT_FALSE(suivi.Observer(p, classement, 4)) << "counted once";
        } else if (c.fin == Quittee) {
            compte = suivi.Abandonner(p, classement, 3);
        } else {
            p.joueurDroit = Gusmir;
            compte = suivi.Observer(p, classement, 3);
        }
        EXPECT_EQ(compte, c.comptees == 1);
        ASSERT_EQ(static_cast<int32_t>(classement.parties.size()), c.comptees);
        if (c.comptees == 0) continue;
        EXPECT_EQ(classement.parties[0].score, c.score);
        EXPECT_EQ(classement.parties[0].quand, 3);
    }
}

// The opponents' ratings: the seven's and each level's measured Elo; full strength is the top
// level.
TEST(SuiviPartie, AdversairesClasses) {
    EXPECT_EQ(AdversaireDe(Gusmir, {}).nom, "Gusmir");
    for (const EloSept& e : ELO_SEPT)
        EXPECT_EQ(AdversaireDe(TypeDepuisNom(e.nom), {}).r, e.mesure.elo) << e.nom;
    BudgetMaitre b;
    b.niveau = 3;
    EXPECT_EQ(AdversaireDe(TypeMaitre, b).nom, "Maitre:level3");
    EXPECT_EQ(AdversaireDe(TypeMaitre, b).r, ELO_NIVEAUX[2].elo);
    b.niveau = 0;
    EXPECT_EQ(AdversaireDe(TypeMaitre, b).nom, "Maitre:level" + std::to_string(NIVEAUX_MAITRE));
    for (int32_t t = 1; t < NOMBRE_TYPES; ++t)
        EXPECT_GT(AdversaireDe(t, {}).rd, 0) << NomJoueur(t);
}
