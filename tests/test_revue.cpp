// The review of whole games: the readable scale, and the classes of fixture records with a known
// blunder, a win thrown away and a win put off, and of a game between two Maitres.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Echelle.h"
#include "Enregistrement.h"
#include "Joueurs.h"
#include "Rejeu.h"
#include "Revue.h"

namespace {

const std::string Fixtures = BRANDOVEL_REVUE;

Enregistrement Lire(const std::string& nom) {
    std::string texte, erreur;
    EXPECT_TRUE(LireFichierEntier((Fixtures + "/" + nom).c_str(), texte, erreur)) << erreur;
    LectureEnregistrements lu = LireEnregistrements(texte);
    EXPECT_FALSE(lu.erreur.has_value()) << nom;
    EXPECT_FALSE(lu.enregistrements.empty()) << nom;
    const Enregistrement e = lu.enregistrements.empty() ? Enregistrement{} : lu.enregistrements[0];
    EXPECT_TRUE(RejouerEnregistrement(e).legal) << nom;
    return e;
}

ReglagesRevue AuxNoeuds(uint64_t noeuds) {
    ReglagesRevue r;
    r.maitre.noeuds = noeuds;
    r.maitre.fils = 1;
    return r;
}

TEST(EchelleRevue, MonotoneSymetriqueEtSatureeAuxIssuesProuvees) {
    const std::vector<int32_t> valeurs = {
        -VICTOIRE, -VICTOIRE + 1, -100000, -2000, -500,   -100,         -1,      0,
        1,         100,           500,     2000,  100000, VICTOIRE - 1, VICTOIRE};
    for (std::size_t i = 1; i < valeurs.size(); ++i)
        EXPECT_LE(ChanceDeGain(valeurs[i - 1]), ChanceDeGain(valeurs[i])) << valeurs[i];
    // Strictly rising where a player can tell the difference.
    EXPECT_LT(ChanceDeGain(-100), ChanceDeGain(0));
    EXPECT_LT(ChanceDeGain(0), ChanceDeGain(100));
    EXPECT_DOUBLE_EQ(ChanceDeGain(0), 0.5);
    for (const int32_t v : valeurs)
        EXPECT_NEAR(ChanceDeGain(v) + ChanceDeGain(-v), 1.0, 1e-9) << v;
    // Only a decided value reaches 0 or 1.
    EXPECT_EQ(ChanceDeGain(VICTOIRE), 1.0);
    EXPECT_EQ(ChanceDeGain(-VICTOIRE), 0.0);
    EXPECT_LT(ChanceDeGain(VICTOIRE - 1), 1.0);
    EXPECT_GT(ChanceDeGain(-VICTOIRE + 1), 0.0);
}

TEST(EchelleRevue, TexteDesValeurs) {
    const struct {
        int32_t valeur, plies;
        const char* texte;
    } cas[] = {
        {0, -1, "50 %"},
        {VICTOIRE, 1, "gagne en 1"},
        {VICTOIRE, 3, "gagne en 2"},
        {-VICTOIRE, 2, "perd en 1"},
        {-VICTOIRE, 4, "perd en 2"},
        {VICTOIRE, -1, "gagne"},
        {VICTOIRE - 1, -1, "99 %"},
        {-VICTOIRE + 1, -1, "1 %"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteValeur(c.valeur, c.plies), c.texte) << c.valeur << " " << c.plies;
}

// A fixture record, its move, the class it must get, and the move the review names with it.
struct CasFixture {
    const char* fichier;
    int32_t coup;
    ClasseCoup classe;
    const char* nomme;
};

TEST(Revue, ClassesDesFixtures) {
    const CasFixture cas[] = {
        // The left places a man that opens the row to the left goal: the right jumps in at once.
        {"gaffe.txt", 1, ClasseCoup::Gaffe, "ball 180-goal-left"},
        // A jump into the right goal was on the board; the left jumps north, onto a row that
        // opens the left goal to the right.
        {"gain-perdu.txt", 1, ClasseCoup::GainPerdu, "ball 180-goal-right"},
        // The same win at once, put off by a man in a corner: still won, not at its fastest.
        {"gain-manque.txt", 1, ClasseCoup::GainManque, "ball 180-goal-right"},
    };
    for (const CasFixture& c : cas) {
        const Enregistrement e = Lire(c.fichier);
        const Revue r = RevoirPartie(e, AuxNoeuds(5000));
        ASSERT_EQ(r.coups.size(), e.liste.size()) << c.fichier;
        ASSERT_EQ(r.positions.size(), e.liste.size() + 1) << c.fichier;
        const CoupRevu& coup = r.coups[static_cast<std::size_t>(c.coup - 1)];
        EXPECT_EQ(coup.classe, c.classe) << c.fichier << ": " << NomClasse(coup.classe);
        ASSERT_TRUE(coup.coupCle.has_value()) << c.fichier;
        EXPECT_EQ(TexteCoup(*coup.coupCle), c.nomme) << c.fichier;
        // The winning move that ends each fixture is the best, and so counted.
        EXPECT_EQ(r.coups.back().classe, ClasseCoup::Meilleur) << c.fichier;
        const BilanCote& b = r.bilans[coup.cote - 1];
        EXPECT_EQ(b.classes[static_cast<std::size_t>(c.classe)], 1) << c.fichier;
    }
}

TEST(Revue, UnBudgetDeNoeudsDonneLaMemeRevue) {
    const Enregistrement e = Lire("maitre-maitre.txt");
    const Revue a = RevoirPartie(e, AuxNoeuds(3000)), b = RevoirPartie(e, AuxNoeuds(3000));
    ASSERT_EQ(a.coups.size(), e.liste.size());
    ASSERT_EQ(b.coups.size(), a.coups.size());
    for (std::size_t i = 0; i < a.coups.size(); ++i) {
        EXPECT_EQ(a.coups[i].classe, b.coups[i].classe) << i + 1;
        EXPECT_EQ(a.coups[i].avant, b.coups[i].avant) << i + 1;
        EXPECT_EQ(a.coups[i].apres, b.coups[i].apres) << i + 1;
    }
    EXPECT_EQ(a.bilans[0].perteMoyenne, b.bilans[0].perteMoyenne);
}

// A game of Maitre against itself at 20 000 nodes a move, reviewed at five times that.
TEST(Revue, MaitreContreMaitreSansGaffe) {
    const Enregistrement e = Lire("maitre-maitre-fort.txt");
    const Revue r = RevoirPartie(e, AuxNoeuds(100000));
    ASSERT_EQ(r.coups.size(), e.liste.size());
    for (const CoupRevu& c : r.coups) {
        EXPECT_NE(c.classe, ClasseCoup::Gaffe) << "move " << c.numero;
        EXPECT_NE(c.classe, ClasseCoup::GainPerdu) << "move " << c.numero;
    }
    for (const BilanCote& b : r.bilans)
        EXPECT_GT(b.precision, 80.0);
}

// The flag stops the review between positions or within one, keeping what was done.
TEST(Revue, ArretDemande) {
    const Enregistrement e = Lire("maitre-maitre.txt");
    std::atomic<bool> arret{false};
    int32_t vus = 0;
    const Revue r = RevoirPartie(e, AuxNoeuds(3000), &arret, [&](int32_t fait, int32_t total) {
        EXPECT_EQ(total, static_cast<int32_t>(e.liste.size()) + 1);
        vus = fait;
        if (fait == 3) arret.store(true);
    });
    EXPECT_TRUE(r.interrompue);
    EXPECT_EQ(vus, 3);
    EXPECT_EQ(r.positions.size(), 3u);
    EXPECT_EQ(r.coups.size(), 2u);
}

} // namespace
