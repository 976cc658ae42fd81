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
#include "PartieMachines.h"
#include "Rejeu.h"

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
        Repondre(reponse);
    }

    // A run answered here, each of its moves shown to the record as the window does.
    void Repondre(const std::unique_ptr<Deroulement>& d) {
        Requete r{};
        while (d && d->Besoin(r)) {
            d->Prendre(moteur.Chercher(r));
            h.ApresMachine(p);
        }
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

// Taking back then playing again: a string of take-backs (A) and replays (R) after some
// inputs, and the state that must be shown (the one before a given input, or the last one).
TEST_F(Historique, CoupsRefaits) {
    const struct {
        const char* nom;
        int32_t droit;
        Damier position;
        std::vector<Entree> entrees;
        const char* gestes;
        int retour;                 // the state before this input; -1: the state after every input
        size_t repris, refaisables; // moves left to take back, and to play again
    } cas[] = {
        {"a placement and its reply", Hurnavi, Position(180), {Clic(300)}, "AR", -1, 1, 0},
        {"two moves back, two again",
         Hurnavi,
         Position(180),
         {Clic(300), Clic(301)},
         "AARR",
         -1,
         2,
         0},
        {"two back, one again", Hurnavi, Position(180), {Clic(300), Clic(301)}, "AAR", 1, 1, 1},
        {"back, again, back", Humain, Position(180), {Clic(300), Clic(301)}, "ARA", 1, 1, 1},
        {"nothing taken back: nothing to play again",
         Hurnavi,
         Position(180),
         {Clic(300)},
         "R",
         -1,
         1,
         0},
        {"a sequence under way comes back under way",
         Humain,
         Position(180, Echelle),
         {Clic(180), Clic(182)},
         "AR",
         -1,
         1,
         0},
        {"a winning jump comes back won",
         Hurnavi,
         Position(180, VersColonne19),
         {Clic(180), Clic(189)},
         "AR",
         -1,
         1,
         0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        p = Partie{};
        h = HistoriquePartie{};
        etats.clear();
        Demarre(c.droit, c.position);
        for (const Entree& e : c.entrees)
            Joue(e);
        etats.push_back(Capturer(p));
        const Pendule horloges = p.pendule;
        for (const char* g = c.gestes; *g; ++g)
            *g == 'A' ? h.Annuler(p) : h.Refaire(p);
        const EtatPartie& attendu = etats[c.retour < 0 ? etats.size() - 1 : c.retour];
        EXPECT_TRUE(Capturer(p) == attendu);
        // The values shown come back with the position; the clocks keep the time spent.
        EXPECT_EQ(p.evaluationGauche, attendu.evaluationGauche);
        EXPECT_EQ(p.evaluationDroite, attendu.evaluationDroite);
        EXPECT_STREQ(p.pendule.droite.texte, horloges.droite.texte);
        EXPECT_EQ(h.Taille(), c.repris);
        EXPECT_EQ(h.PeutRefaire(), c.refaisables > 0);
    }
}

// A new move drops what was taken back; a sequence played again goes on as the same move.
TEST_F(Historique, UnNouveauCoupOublieLesCoupsRepris) {
    Demarre(Hurnavi, Position(180));
    Joue(Clic(300));
    Joue(Clic(301));
    h.Annuler(p);
    Joue(Clic(302));
    EXPECT_FALSE(h.PeutRefaire());
    const EtatPartie apres = Capturer(p);
    EXPECT_FALSE(h.Refaire(p));
    EXPECT_TRUE(Capturer(p) == apres);

    p = Partie{};
    h = HistoriquePartie{};
    etats.clear();
    Demarre(Humain, Position(180, Echelle));
    Joue(Clic(180));
    Joue(Clic(182));
    h.Annuler(p);
    ASSERT_TRUE(h.Refaire(p));
    Joue(Clic(184)); // the sequence's second jump: the same move
    EXPECT_FALSE(h.PeutRefaire());
    ASSERT_TRUE(h.Annuler(p));
    EXPECT_TRUE(Capturer(p) == etats[1]) << "back to the ball selected before the first jump";
    EXPECT_TRUE(h.Vide());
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

// The record of a game played by clicks against a computer: every move, the human's chain as
// clicked, a pass; saved, it replays under the rules and opens into the same game.
TEST_F(Historique, PartieEnregistreeEtRouverte) {
    Demarre(Hurnavi, Position(180, Echelle));
    h.Commencer(p);
    for (const Entree& e : {Clic(5), Termine, Clic(180), Clic(182), Clic(184), Clic(6)})
        Joue(e);
    const Enregistrement e = h.Feuille(p, "2026-12-16");
    ASSERT_EQ(h.Coups().size(), 8u) << "four human moves, four replies";
    EXPECT_EQ(e.liste[0], (CoupNote{5, {}}));
    EXPECT_EQ(e.liste[2], CoupNote{}) << "Coup Termine with no jump: a pass";
    EXPECT_EQ(e.liste[4], (CoupNote{-1, {180, 182, 184}}));
    EXPECT_EQ(e.gauche, "Humain");
    EXPECT_EQ(e.droit, "Hurnavi");
    EXPECT_EQ(e.resultat, 0);
    EXPECT_EQ(e.raison, "unfinished");
    const std::string texte = TexteEnregistrement(e);
    const LectureEnregistrements lu = LireEnregistrements(texte);
    ASSERT_FALSE(lu.erreur) << lu.erreur->message;
    ASSERT_EQ(lu.enregistrements.size(), 1u);
    const Rejeu r = RejouerEnregistrement(lu.enregistrements[0]);
    EXPECT_TRUE(r.legal) << r.pourquoi << " move " << r.coupFautif;
    EXPECT_EQ(r.final, p.position);

    Partie q;
    HistoriquePartie g;
    std::string pourquoi;
    ASSERT_TRUE(g.Charger(q, lu.enregistrements[0], pourquoi)) << pourquoi;
    EXPECT_EQ(q.position, p.position);
    EXPECT_EQ(q.joueurDroit, Hurnavi);
    EXPECT_TRUE(q.enCours);
    ASSERT_EQ(g.Coups().size(), h.Coups().size());
    for (std::size_t i = 0; i < g.Coups().size(); ++i) {
        EXPECT_EQ(g.Coups()[i].coup, h.Coups()[i].coup) << i;
        EXPECT_EQ(g.Coups()[i].apres.position, h.Coups()[i].apres.position) << i;
    }
    EXPECT_EQ(TexteEnregistrement(g.Feuille(q, "2026-12-16")), texte) << "saved again, the same";
}

// Stepping through a record, and play going on from a move in the middle: the moves after it
// go, and the record saved is the shorter game.
TEST_F(Historique, PasAPasPuisLaSuite) {
    Demarre(Humain, Position(180));
    h.Commencer(p);
    for (int32_t c : {300, 301, 302, 303})
        Joue(Clic(c));
    ASSERT_EQ(h.Joues(), 4u);
    EXPECT_FALSE(h.Aller(p, 5));
    ASSERT_TRUE(h.Aller(p, 1));
    EXPECT_EQ(p.position, Position(180, {300}));
    EXPECT_EQ(p.pendule.trait, CoteDroit);
    EXPECT_TRUE(h.Vide()) << "stepping is no move to take back";
    ASSERT_TRUE(h.Aller(p, 0));
    EXPECT_EQ(p.position, Position(180));
    ASSERT_TRUE(h.Aller(p, 2));
    EXPECT_EQ(h.Feuille(p, "d").liste.size(), 2u) << "the record up to the move shown";
    ASSERT_TRUE(h.Aller(p, 4));
    ASSERT_TRUE(h.Aller(p, 2));
    Joue(Clic(10));
    EXPECT_EQ(h.Coups().size(), 3u);
    EXPECT_EQ(h.Joues(), 3u);
    EXPECT_EQ(p.position, Position(180, {300, 301, 10}));
    EXPECT_EQ(h.Feuille(p, "d").liste.back(), (CoupNote{10, {}}));
    EXPECT_FALSE(h.Aller(p, 4)) << "the moves after the one shown are gone";
    // Taken back, the move can be stepped to again until another is made.
    ASSERT_TRUE(h.Annuler(p));
    EXPECT_EQ(h.Joues(), 2u);
    EXPECT_TRUE(h.Aller(p, 3));
}

// A record that is bad in its moves or its result changes neither the game nor its history.
TEST_F(Historique, EnregistrementFautifSansEffet) {
    Demarre(Hurnavi, Position(180));
    h.Commencer(p);
    Joue(Clic(300));
    Enregistrement bon = h.Feuille(p, "2026-12-16");
    std::string pourquoi;
    {
        Partie q;
        HistoriquePartie g;
        ASSERT_TRUE(g.Charger(q, bon, pourquoi)) << pourquoi;
    }
    const auto avec = [&](auto change) {
        Enregistrement e = bon;
        change(e);
        return e;
    };
    const struct {
        const char* nom;
        Enregistrement e;
        const char* pourquoi;
    } cas[] = {
        {"a man on a man", avec([](Enregistrement& e) {
             e.liste[1] = CoupNote{300, {}};
         }),
         "move 2"},
        {"a jump the ball cannot make", avec([](Enregistrement& e) {
             e.liste[1] = CoupNote{-1, {180, 182}};
         }),
         "move 2"},
        {"an unknown player", avec([](Enregistrement& e) { e.droit = "Personne"; }), "Personne"},
        {"a won game called unfinished", avec([](Enregistrement& e) {
             e.depart = Position(180, {181, 182, 183, 184, 185, 186, 187, 188});
             e.liste = {CoupNote{-1, {180, 189}}};
         }),
         "result"},
        {"an unfinished game called won", avec([](Enregistrement& e) {
             e.resultat = 1;
             e.raison = "ball";
         }),
         "result"},
        {"a move after the win", avec([](Enregistrement& e) {
             e.depart = Position(180, {181, 182, 183, 184, 185, 186, 187, 188});
             e.liste = {CoupNote{-1, {180, 189}}, CoupNote{5, {}}};
             e.resultat = 1;
             e.raison = "ball";
         }),
         "move 2"},
    };
    const EtatPartie avant = Capturer(p);
    const std::size_t coups = h.Coups().size();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        pourquoi.clear();
        EXPECT_FALSE(h.Charger(p, c.e, pourquoi));
        EXPECT_NE(pourquoi.find(c.pourquoi), std::string::npos) << pourquoi;
        EXPECT_TRUE(Capturer(p) == avant);
        EXPECT_EQ(p.joueurDroit, Hurnavi);
        EXPECT_EQ(h.Coups().size(), coups);
        EXPECT_EQ(h.Taille(), 1u) << "the move can still be taken back";
    }
}

// A game between computers from "Lancer la Partie" is recorded from the position it started
// from, with its end: the record replays to the same result.
TEST_F(Historique, PartieEntreMachinesEnregistree) {
    Demarre(Simplet, Position(180, {181, 200, 162}));
    p.joueurGauche = Welkamp;
    std::unique_ptr<Deroulement> partie = LancerPartieClick(p, muet);
    ASSERT_TRUE(partie);
    h.Commencer(p);
    Repondre(partie);
    ASSERT_FALSE(p.enCours);
    const Enregistrement e = h.Feuille(p, "2026-12-16");
    EXPECT_GT(e.coups, 2);
    EXPECT_EQ(e.coups, p.issue.coups);
    EXPECT_EQ(e.resultat, p.issue.resultat);
    EXPECT_EQ(e.raison, NomRaison(p.issue.raison));
    const Rejeu r = RejouerEnregistrement(e);
    EXPECT_TRUE(r.legal) << r.pourquoi << " move " << r.coupFautif;
    EXPECT_EQ(r.final, p.position);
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

// The roster's strongest kind (the analysis's default player) is the player with the most points
// in the golden tournament table.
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

// A new move after a take-back is another line of play: what was taken back can no longer be
// played again, between two humans (no computer reply to clear it) as against a computer.
TEST_F(Historique, UnNouveauCoupApresUneRepriseOublieLAutreLigne) {
    for (const int32_t droit : {Humain, Hurnavi}) {
        SCOPED_TRACE(NomsJoueurs[droit]);
        p = Partie{};
        h = HistoriquePartie{};
        etats.clear();
        Demarre(droit, Position(180));
        Joue(Clic(300));
        Joue(Clic(301));
        ASSERT_TRUE(h.Annuler(p));
        ASSERT_TRUE(h.PeutRefaire());
        Joue(Clic(302));
        const EtatPartie apres = Capturer(p);
        EXPECT_FALSE(h.PeutRefaire());
        EXPECT_FALSE(h.Refaire(p));
        EXPECT_TRUE(Capturer(p) == apres) << "the other line does not come back";
        EXPECT_EQ(EtatCase(p.position, 301), ::Vide);
    }
}

// Where the window lets a side's turn go by (a man placed while the ball is selected gets no
// reply), the record holds a pass for the other side, so each later move keeps its side.
TEST_F(Historique, UnTourPasseEstEcritPass) {
    Demarre(Hurnavi, Position(180, Echelle));
    h.Commencer(p);
    Joue(Clic(180)); // the ball selected
    Joue(Clic(5));   // a man placed meanwhile: no reply
    ASSERT_EQ(h.Coups().size(), 1u) << "the computer did not move";
    Joue(Clic(6)); // the left again
    const Enregistrement e = h.Feuille(p, "2026-12-16");
    ASSERT_GE(e.liste.size(), 3u) << TexteEnregistrement(e);
    EXPECT_EQ(e.liste[0], (CoupNote{5, {}}));
    EXPECT_TRUE(EstPasse(e.liste[1])) << "the right's turn went by";
    EXPECT_EQ(e.liste[2], (CoupNote{6, {}})) << "the left's second man, on the left's turn";
    for (std::size_t i = 3; i < e.liste.size(); ++i)
        EXPECT_FALSE(EstPasse(e.liste[i])) << i;
    // Opened again, every move is on its side: the same game.
    Partie q;
    HistoriquePartie g;
    std::string pourquoi;
    ASSERT_TRUE(g.Charger(q, e, pourquoi)) << pourquoi;
    EXPECT_EQ(q.position, p.position);
    EXPECT_EQ(TexteEnregistrement(g.Feuille(q, "2026-12-16")), TexteEnregistrement(e));
}

// A saved game that ended on time or at the moves' limit opens over, with that end: not in play.
TEST_F(Historique, PartieFinieAuTempsOuAuxCoupsSOuvreFinie) {
    Demarre(Hurnavi, Position(180));
    h.Commencer(p);
    Joue(Clic(300));
    const Enregistrement enCours = h.Feuille(p, "2026-12-16");
    ASSERT_EQ(enCours.liste.size(), 2u);
    const struct {
        int32_t resultat;
        const char* raison;
        RaisonFin fin;
    } cas[] = {{1, "time", RaisonFin::Temps},
               {2, "time", RaisonFin::Temps},
               {3, "moves", RaisonFin::Coups}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.resultat) + " " + c.raison);
        Enregistrement e = enCours;
        e.gauche = "Welkamp";
        e.resultat = c.resultat;
        e.raison = c.raison;
        Partie q;
        HistoriquePartie g;
        std::string pourquoi;
        ASSERT_TRUE(g.Charger(q, e, pourquoi)) << pourquoi;
        EXPECT_FALSE(q.enCours) << "opened as still in play";
        EXPECT_EQ(q.issue.resultat, c.resultat);
        EXPECT_EQ(q.issue.raison, c.fin);
        EXPECT_EQ(q.issue.coups, 2);
        EXPECT_EQ(LancerPartieClick(q, muet), nullptr) << "nothing left to play";
        // Saved again, with the same end.
        const Enregistrement f = g.Feuille(q, "2026-12-16");
        EXPECT_EQ(f.resultat, c.resultat);
        EXPECT_EQ(f.raison, c.raison);
        // Stepped back into the game, it is in play there.
        ASSERT_TRUE(g.Aller(q, 1));
        EXPECT_TRUE(q.enCours);
    }
}
