#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Aides.h"
#include "Controleur.h"
#include "Horloges.h"
#include "Moteur.h"
#include "TableauBorne.h"

namespace {

// Records what the controller asks of the window, in order.
class Journal : public Affichage {
  public:
    std::vector<std::string> appels;

    void DessinerDamier() override { appels.push_back("dessine"); }
    void MarquerCase(int32_t c, TypeMarque t, ModeMarque m) override {
        appels.push_back(std::string(t == Marque ? "triangle " : "rond ") + std::to_string(c) +
                         (m == ModeMarque::Complete ? "" : " sombre"));
    }
    void AfficherPlateau() override { appels.push_back("plateau"); }
    void AfficherTemps() override {
        appels.push_back(std::string("temps ") + HorlogeGauche.texte + " " + HorlogeDroite.texte);
    }
    void AfficherMessage(const char* t) override { appels.push_back(std::string("message ") + t); }
    void EmettreBip() override { appels.push_back("bip"); }

    std::vector<std::string> Prend() { return std::exchange(appels, {}); }
};

std::time_t Maintenant = 0;

class Controleur : public testing::Test {
  protected:
    Journal j;

    void SetUp() override {
        SourceTemps = [] { return Maintenant; };
        Maintenant = 5000;
        JoueurGauche = Humain;
        JoueurDroit = Humain;
        CoteAuTrait = 1;
        EvaluationGauche = EvaluationDroite = 0;
        NouvellePartie(j);
        j.Prend();
    }
    void TearDown() override {
        SourceTemps = [] { return std::time(nullptr); };
    }

    void Clique(int32_t c) {
        Maintenant += 1;
        IntersectionClickee(j, 15 + 25 * (Colonne[c] - 1), 15 + 25 * (Ligne[c] - 1));
    }
    void Met(const Damier& d) { DamierCourant = d; }
};

using L = std::vector<std::string>;

} // namespace

TEST_F(Controleur, ClicsIllegauxEtIgnores) {
    Met(Position(180, {100}));
    Clique(180); // no jump
    EXPECT_EQ(j.Prend(), L({"bip", "message Coup Illegal!"}));
    EXPECT_EQ(ModeSaut, 0);
    Clique(100); // a man: no beep
    EXPECT_EQ(j.Prend(), L({"message Coup Illegal!"}));

    IntersectionClickee(j, 475, 10); // outside every square
    IntersectionClickee(j, 10, 479);
    PartieEnCours = 0;
    Clique(180);
    Clique(5);
    ButGaucheClicke(j);
    CoupTermineClick(j); // mended: nothing happens on a finished game
    EXPECT_EQ(j.Prend(), L{});
    EXPECT_EQ(DamierCourant, Position(180, {100}));
}

TEST_F(Controleur, PlacementSansOrdinateur) {
    Maintenant += 4;
    Clique(0);
    EXPECT_EQ(j.Prend(),
              L({"dessine", "rond 0 sombre", "bip", "plateau", "temps 00:00:05 00:00:00"}));
    EXPECT_EQ(DamierCourant, Position(180, {0}));
    EXPECT_EQ(CoteAuTrait, 2);
}

TEST_F(Controleur, SequenceDeTroisSautsPuisReponse) {
    // 180 -> 182 -> 184 -> 186: a man ahead each time; the reply comes once, without a mark.
    JoueurDroit = Introspect;
    Met(Position(180, {181, 183, 185, 30}));
    Clique(180);
    EXPECT_EQ(j.Prend(), L({"bip", "dessine", "triangle 180", "rond 182", "plateau"}));
    EXPECT_EQ(ModeSaut, 1);
    EXPECT_EQ(SautEffectue, 0);
    Clique(182);
    EXPECT_EQ(j.Prend(), L({"dessine", "triangle 182", "rond 184", "bip", "plateau"}));
    EXPECT_EQ(SautEffectue, 1);
    Clique(183 + 19); // not listed, after a jump
    EXPECT_EQ(j.Prend(), L({"message Cliquez une intersection marquee d'un rond!"}));
    Clique(184);
    EXPECT_EQ(j.Prend(), L({"dessine", "triangle 184", "rond 186", "bip", "plateau"}));
    Clique(186);
    const L apres = j.Prend();
    const L attendu = {"dessine",
                       "triangle 186",
                       "bip",
                       "plateau",
                       "temps 00:00:05 00:00:00",
                       "dessine",
                       "bip",
                       "plateau",
                       "temps 00:00:05 00:00:00"};
    EXPECT_EQ(apres, attendu);
    EXPECT_EQ(ModeSaut, 0);
    EXPECT_EQ(EtatCase(DamierCourant, 30), Pierre);
    EXPECT_NE(EvaluationDroite, 0);
    EXPECT_EQ(EvaluationGauche, 0);
}

TEST_F(Controleur, PlacementPendantLaSelection) {
    Met(Position(180, {181}));
    Clique(180);
    j.Prend();
    Clique(5); // unlisted: a man, the selection stays, no reply
    EXPECT_EQ(j.Prend(),
              L({"dessine", "rond 5 sombre", "bip", "plateau", "temps 00:00:02 00:00:00"}));
    EXPECT_EQ(ModeSaut, 1);
    Clique(182); // the listed destination still makes the jump
    EXPECT_EQ(CaseBalle(DamierCourant), 182);
}

TEST_F(Controleur, SautGagnantEtButs) {
    Met(Position(180, {181, 182, 183, 184, 185, 186, 187, 188}));
    Clique(180);
    j.Prend();
    Clique(189);
    EXPECT_EQ(j.Prend(), L({"dessine", "triangle 189", "bip", "plateau",
                            "message Le joueur gauche a gagne!"}));
    EXPECT_EQ(PartieEnCours, 0);
    EXPECT_STREQ(HorlogeGauche.texte, "00:00:00") << "a winning jump does not step the clocks";

    NouvellePartie(j);
    Met(Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}));
    ButGaucheClicke(j); // not selected yet
    EXPECT_EQ(j.Prend(), L({"temps 00:00:00 00:00:00", "dessine", "plateau"}));
    Clique(180);
    EXPECT_EQ(j.Prend(), L({"bip", "dessine", "triangle 180", "rond 361", "plateau"}));
    ButDroitClicke(j); // not listed
    EXPECT_EQ(j.Prend(), L{});
    ButGaucheClicke(j);
    EXPECT_EQ(j.Prend(),
              L({"dessine", "triangle 361", "bip", "plateau", "message Le joueur droit a gagne!"}));
    EXPECT_EQ(CaseBalle(DamierCourant), BUT_GAUCHE);
    EXPECT_EQ(PartieEnCours, 0);
}

TEST_F(Controleur, CoupTermineEtNouvellePartie) {
    Met(Position(180, {181, 161}));
    Clique(180);
    j.Prend();
    CoupTermineClick(j); // right side human: only the clocks step
    EXPECT_EQ(j.Prend(), L({"dessine", "plateau", "temps 00:00:01 00:00:00"}));
    ButDroitClicke(j);
    EXPECT_EQ(j.Prend(), L{});
    EXPECT_EQ(ModeSaut, 0);

    JoueurGauche = Dorvel; // left computer, right human: still no reply
    CoupTermineClick(j);
    EXPECT_EQ(j.Prend(), L({"dessine", "plateau", "temps 00:00:01 00:00:00"}));

    JoueurDroit = Hurnavi; // a pass hands the move to the right computer
    const Damier avant = DamierCourant;
    CoupTermineClick(j);
    EXPECT_NE(DamierCourant, avant);
    EXPECT_EQ(j.Prend().size(), 3u + 4u);

    EvaluationDroite = 77;
    Clique(180);
    ASSERT_EQ(ModeSaut, 1);
    j.Prend();
    NouveauClick(j);
    EXPECT_EQ(j.Prend(), L({"temps 00:00:00 00:00:00", "dessine", "plateau"}));
    EXPECT_EQ(DamierCourant, Position(180));
    EXPECT_EQ(ModeSaut, 0);
    EXPECT_EQ(PartieEnCours, 1);
    EXPECT_EQ(EvaluationDroite, 77);
}

TEST_F(Controleur, MarqueDeLaReponse) {
    // A reply that jumps: white dot on the ball, then the win is announced.
    JoueurDroit = Introspect;
    Met(Position(XY(3, 5), {XY(2, 5)}));
    Clique(300);
    L r = j.Prend();
    EXPECT_EQ(r[5], "dessine");
    EXPECT_EQ(r[6], "rond " + std::to_string(XY(1, 5)));
    EXPECT_EQ(r.back(), "message Le joueur droit a gagne!");
    EXPECT_EQ(PartieEnCours, 0);
    EXPECT_EQ(EvaluationDroite, VICTOIRE);

    JoueurDroit = Hurnavi;
    PartieEnCours = 1;
    // A reply that places: black dot on its man.
    Met(Position(180));
    Clique(300);
    r = j.Prend();
    EXPECT_EQ(r[6], "rond 179 sombre");
    EXPECT_EQ(r.size(), 10u) << "no message";

    // Both sides computers: the right one replies to a click.
    JoueurGauche = Gusmir;
    Met(Position(180));
    Clique(300);
    EXPECT_EQ(j.Prend()[6], "rond 179 sombre");

    // Nothing new: the dot falls on the human's man.
    EXPECT_EQ(CaseAMarquer(Position(180, {3}), Position(180, {3}), 3), 3);
    EXPECT_EQ(CaseAMarquer(Position(180), Position(180, {3, 9}), 0), 9);
    EXPECT_EQ(CaseAMarquer(Position(180, {181}), Position(BUT_DROIT), 0), BUT_DROIT);
}
