// Taking moves back: a table of games played by clicks, then some take-backs, and the state
// that must come back (the one before a given input). Also the hint's adviser against the
// tournament's golden table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Aides.h"
#include "Conseil.h"
#include "Controleur.h"
#include "HistoriquePartie.h"
#include "Horloges.h"

namespace {

std::time_t Maintenant = 0;

struct Entree {
    enum Type { Clic, But, Termine } type;
    int32_t valeur = 0;
};
Entree Clic(int32_t c) {
    return {Entree::Clic, c};
}
const Entree ButG{Entree::But, BUT_GAUCHE};
const Entree Termine{Entree::Termine};

bool operator==(const EtatPartie& a, const EtatPartie& b) {
    return a.position == b.position && a.enCours == b.enCours && a.modeSaut == b.modeSaut &&
           a.sautEffectue == b.sautEffectue && a.trait == b.trait &&
           (!a.modeSaut ||
            std::equal(a.destinations, a.destinations + CAPACITE_DESTINATIONS, b.destinations));
}

class Historique : public testing::Test {
  protected:
    Affichage muet;
    Partie p;
    HistoriquePartie h;
    Chercheur moteur;
    std::vector<EtatPartie> etats; // the state before each input

    void Demarre(int32_t droit, const Damier& position) {
        p.pendule.source = [] { return Maintenant; };
        Maintenant = 1000;
        p.joueurGauche = Humain;
        p.joueurDroit = droit;
        NouvellePartie(p, muet);
        p.position = position;
    }

    // One input as the window makes it: recorded around the controller, before the reply.
    void Joue(const Entree& e) {
        etats.push_back(Capturer(p));
        Maintenant += 7;
        h.Avant(p);
        std::unique_ptr<Deroulement> reponse;
        switch (e.type) {
        case Entree::Clic:
            reponse = IntersectionClickee(p, muet, e.valeur);
            break;
        case Entree::But:
            ButGaucheClicke(p, muet);
            break;
        case Entree::Termine:
            reponse = CoupTermineClick(p, muet);
            break;
        }
        h.Apres(p);
        Derouler(reponse, moteur);
    }
};

const std::initializer_list<int32_t> Echelle = {181, 183, 100}; // 180 → 182 → 184, then none
const std::initializer_list<int32_t> VersColonne19 = {181, 182, 183, 184, 185, 186, 187, 188};
const std::initializer_list<int32_t> VersButGauche = {171, 172, 173, 174, 175, 176, 177, 178, 179};

struct Cas {
    const char* nom;
    int32_t droit; // the right player; the left one is human
    Damier position;
    std::vector<Entree> entrees;
    int annulations;
    int retour;      // the state before this input comes back; -1: nothing to take back
    size_t restants; // moves left to take back afterwards
};

} // namespace

TEST_F(Historique, CoupsRepris) {
    const Cas cas[] = {
        {"a placement and its reply", Hurnavi, Position(180), {Clic(300)}, 1, 0, 0},
        {"two placements, two replies", Hurnavi, Position(180), {Clic(300), Clic(301)}, 2, 0, 0},
        {"two humans: one move at a time", Humain, Position(180), {Clic(300), Clic(301)}, 1, 1, 1},
        {"a whole jump sequence and its reply",
         Hurnavi,
         Position(180, Echelle),
         {Clic(180), Clic(182), Clic(184)},
         1,
         1,
         0},
        {"a sequence under way", Humain, Position(180, Echelle), {Clic(180), Clic(182)}, 1, 1, 0},
        {"a sequence ended by Coup Termine",
         Hurnavi,
         Position(180, Echelle),
         {Clic(180), Clic(182), Termine},
         1,
         1,
         0},
        {"the ball selected again within a sequence",
         Humain,
         Position(180, Echelle),
         {Clic(180), Clic(182), Clic(182), Clic(184)},
         1,
         1,
         0},
        {"a winning jump", Hurnavi, Position(180, VersColonne19), {Clic(180), Clic(189)}, 1, 1, 0},
        {"a jump into the goal", Hurnavi, Position(180, VersButGauche), {Clic(180), ButG}, 1, 1, 0},
        {"a pass", Hurnavi, Position(180), {Termine}, 1, 0, 0},
        {"a man placed while the ball is selected",
         Humain,
         Position(180, {181}),
         {Clic(180), Clic(5)},
         1,
         1,
         0},
        {"a man placed while the ball is selected, then a jump: the jump alone",
         Humain,
         Position(180, {181}),
         {Clic(180), Clic(5), Clic(182)},
         1,
         2,
         1},
        {"selecting the ball is no move", Humain, Position(180, {181}), {Clic(180)}, 1, -1, 0},
        {"an illegal click is no move", Humain, Position(180, {181}), {Clic(181)}, 1, -1, 0},
        {"a placement on a finished game is no move",
         Humain,
         Position(180, VersColonne19),
         {Clic(180), Clic(189), Clic(5)},
         1,
         1,
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        p = Partie{};
        h = HistoriquePartie{};
        etats.clear();
        Demarre(c.droit, c.position);
        for (const Entree& e : c.entrees)
            Joue(e);
        const EtatPartie avant = Capturer(p);
        const Pendule horloges = p.pendule;
        bool repris = false;
        for (int k = 0; k < c.annulations; ++k)
            repris = h.Annuler(p);
        if (c.retour < 0) {
            EXPECT_FALSE(repris);
            EXPECT_TRUE(Capturer(p) == avant) << "nothing changes";
        } else {
            EXPECT_TRUE(repris);
            EXPECT_TRUE(Capturer(p) == etats[c.retour]);
        }
        EXPECT_EQ(h.Taille(), c.restants);
        // The clocks keep the time spent.
        EXPECT_STREQ(p.pendule.gauche.texte, horloges.gauche.texte);
        EXPECT_STREQ(p.pendule.droite.texte, horloges.droite.texte);
    }
}

TEST_F(Historique, UnePartieEffaceeNeSeReprendPas) {
    Demarre(Humain, Position(180));
    Joue(Clic(300));
    h.Effacer();
    const EtatPartie avant = Capturer(p);
    EXPECT_FALSE(h.Annuler(p));
    EXPECT_TRUE(Capturer(p) == avant);
    // The game goes on being recorded after it.
    Joue(Clic(301));
    EXPECT_TRUE(h.Annuler(p));
    EXPECT_TRUE(Capturer(p) == avant);
}

// A sequence under way taken back leaves no move open: the jump made again is a move of its
// own, recorded and taken back in turn.
TEST_F(Historique, SequenceReprisePuisRejouee) {
    Demarre(Humain, Position(180, Echelle));
    Joue(Clic(180));
    const EtatPartie selection = Capturer(p);
    Joue(Clic(182));
    ASSERT_TRUE(p.modeSaut && p.sautEffectue);
    ASSERT_TRUE(h.Annuler(p));
    ASSERT_TRUE(Capturer(p) == selection);
    Joue(Clic(182));
    ASSERT_TRUE(p.modeSaut && p.sautEffectue);
    EXPECT_EQ(h.Taille(), 1u);
    EXPECT_TRUE(h.Annuler(p));
    EXPECT_TRUE(Capturer(p) == selection);
}

// The adviser, the roster's strongest kind, is the player with the most points in the golden
// tournament table.
TEST(Conseil, LeMeilleurDuTournoi) {
    std::ifstream f(std::filesystem::path(BRANDOVEL_GOLDEN) / "ResultaTournoi");
    std::string ligne;
    int32_t meilleur = -1, points = -1, lus = 0;
    while (std::getline(f, ligne)) {
        std::istringstream in(ligne);
        std::string nom;
        int32_t score = 0, sdos = 0;
        if (!(in >> nom >> score >> sdos) || !(in >> std::ws).eof()) continue;
        const auto k = std::find(NomsJoueurs, NomsJoueurs + NOMBRE_TYPES, nom) - NomsJoueurs;
        ASSERT_LT(k, NOMBRE_TYPES) << nom;
        ++lus;
        if (score > points) {
            points = score;
            meilleur = static_cast<int32_t>(k);
        }
    }
    EXPECT_EQ(lus, 7);
    EXPECT_EQ(meilleur, JoueurLePlusFort) << NomsJoueurs[JoueurLePlusFort];

    // It advises the side the next click moves for: against a computer, the side it does not
    // play, whoever the clocks charge; between humans, the side the clocks charge.
    const struct {
        int32_t gauche, droit, trait, conseille;
    } cas[] = {
        {Humain, Humain, CoteDroit, CoteDroit},      {Humain, Humain, CoteGauche, CoteGauche},
        {Humain, Introspect, CoteDroit, CoteGauche}, {Gusmir, Humain, CoteGauche, CoteDroit},
        {Gusmir, Humain, CoteDroit, CoteDroit},
    };
    for (const auto& c : cas) {
        Partie p;
        p.joueurGauche = c.gauche;
        p.joueurDroit = c.droit;
        p.pendule.trait = c.trait;
        EXPECT_EQ(CoteConseille(p), c.conseille) << c.gauche << " " << c.droit << " " << c.trait;
    }
}
