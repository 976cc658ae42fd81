// Maitre: every move it plays is one its side may make under the chain rule it is given, a win
// is taken at its fastest, a proven loss resisted, its budgets hold (nodes exactly, time on an
// injected clock), and a node budget makes it reproducible.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "Chercher.h"
#include "ChoixNiveau.h"
#include "CoupsSolveur.h"
#include "Damier.h"
#include "LecturePosition.h"
#include "Maitre.h"
#include "NiveauxMaitre.h"
#include "Partie.h"
#include "PositionsProuvees.h"
#include "RechercheMaitre.h"
#include "Solveur.h"

namespace {

Damier Fichier(const char* nom) {
    Damier d{};
    std::string erreur;
    EXPECT_EQ(LitFichierPosition((std::string(BRANDOVEL_POSITIONS_SOLVEUR) + "/" + nom).c_str(), d,
                                 erreur),
              ResultatLecture::Lu)
        << erreur;
    return d;
}

bool EstUnCoup(const Damier& avant, const Damier& apres, RegleChaines regle) {
    const CoupsSolveur coups = ListerCoupsSolveur(avant, LIMITE_CHAINES, regle);
    return std::any_of(coups.successeurs.begin(), coups.successeurs.end(),
                       [&](const SuccesseurSolveur& s) { return s.d == apres; });
}

BudgetMaitre Noeuds(uint64_t n, RegleChaines regle = RegleChaines::Ordinateur) {
    BudgetMaitre r;
    r.noeuds = n;
    r.chaines = regle;
    return r;
}

// Left to move, ball on column 3 row 10. Its one jump, over the man on column 2 row 11, lands on
// column 1: the end of a human's chain, and a loss. A computer's chain goes on from there over
// the row of men to column 19, and wins.
Damier ChaineParLaColonneUn() {
    Damier d{};
    MettreCase(d, CaseXY[3][10], Balle);
    FixeCaseBalle(d, CaseXY[3][10]);
    MettreCase(d, CaseXY[2][11], Pierre);
    for (int32_t x = 2; x <= 18; ++x)
        MettreCase(d, CaseXY[x][12], Pierre);
    return d;
}

} // namespace

TEST(Maitre, GainsEtPertesProuves) {
    for (const PositionProuvee& p : PositionsProuvees) {
        const struct {
            const char* fichier;
            int32_t cote, valeur, plies;
        } c{p.fichier, p.cote, p.verdict == Verdict::Gain ? VICTOIRE : -VICTOIRE, p.plies};
        SCOPED_TRACE(c.fichier);
        const Damier d = Fichier(c.fichier);
        Maitre maitre;
        const AvisMaitre a = maitre.Jouer(d, c.cote, Noeuds(200'000));
        EXPECT_EQ(a.reponse.valeur, c.valeur);
        EXPECT_EQ(a.pliesDecides, c.plies);
        ASSERT_TRUE(EstUnCoup(d, a.reponse.choisi, RegleChaines::Ordinateur));
        const int32_t autre = Adversaire(c.cote);
        if (c.plies == 1) {
            EXPECT_EQ(Gagnant(a.reponse.choisi), c.cote);
            continue;
        }
        // After the move the other side loses (or wins) in one ply fewer: the fastest win, the
        // longest resistance.
        ReglagesSolveur rs;
        rs.pliesMax = c.plies;
        rs.bitsTable = 18;
        rs.chaines = RegleChaines::Ordinateur;
        Solveur s(rs);
        const ResultatPreuve apres = s.Resoudre(a.reponse.choisi, autre);
        EXPECT_EQ(apres.verdict, c.valeur > 0 ? Verdict::Perte : Verdict::Gain);
        EXPECT_EQ(apres.plies, c.plies - 1);
    }
}

TEST(Maitre, SuitLaRegleDesChainesDonnee) {
    const Damier d = ChaineParLaColonneUn();
    Maitre ordinateur;
    const AvisMaitre a = ordinateur.Jouer(d, CoteGauche, Noeuds(20'000));
    EXPECT_EQ(Gagnant(a.reponse.choisi), CoteGauche);
    EXPECT_EQ(a.pliesDecides, 1);

    Maitre humain;
    const AvisMaitre h = humain.Jouer(d, CoteGauche, Noeuds(20'000, RegleChaines::Humain));
    EXPECT_TRUE(EstUnCoup(d, h.reponse.choisi, RegleChaines::Humain));
    EXPECT_EQ(Gagnant(h.reponse.choisi), 0) << "neither the win a human cannot make nor the loss";
}

// A game of Maitre against itself from the start: every move one its side may make, the same
// game again from fresh players (a node budget is reproducible), and an end within the moves.
TEST(Maitre, PartieContreLuiMeme) {
    for (RegleChaines regle : {RegleChaines::Ordinateur, RegleChaines::Humain}) {
        SCOPED_TRACE(regle == RegleChaines::Humain ? "human" : "computer");
        std::vector<Damier> parties[2];
        std::vector<uint64_t> noeuds[2];
        for (int32_t fois = 0; fois < 2; ++fois) {
            Maitre gauche, droit;
            Damier d = PositionInitiale();
            for (int32_t coup = 0; coup < 120 && Gagnant(d) == 0; ++coup) {
                const int32_t cote = coup % 2 == 0 ? CoteGauche : CoteDroit;
                const AvisMaitre a =
                    (cote == CoteGauche ? gauche : droit).Jouer(d, cote, Noeuds(3'000, regle));
                ASSERT_FALSE(a.reponse.interrompue);
                ASSERT_TRUE(EstUnCoup(d, a.reponse.choisi, regle)) << "move " << coup + 1;
                d = a.reponse.choisi;
                parties[fois].push_back(d);
                noeuds[fois].push_back(a.reponse.noeuds);
            }
            EXPECT_NE(Gagnant(d), 0) << "a game of 120 moves without a winner";
        }
        EXPECT_EQ(parties[0], parties[1]);
        EXPECT_EQ(noeuds[0], noeuds[1]);
    }
}

// On a clock that moves a tenth of a millisecond at each reading, a move of 20 ms ends at the
// first reading past its budget, whatever the position.
TEST(Maitre, BudgetDeTempsTenu) {
    for (const char* nom : {"gauche-depart-inconnu.korv", "droit-perd-en-6.korv"}) {
        SCOPED_TRACE(nom);
        const Damier d = Fichier(nom);
        auto t = std::make_shared<Instant>();
        const Instant debut = *t;
        Maitre maitre([t] { return *t += std::chrono::microseconds(100); });
        BudgetMaitre r;
        r.secondes = 0.02;
        const AvisMaitre a = maitre.Jouer(d, CoteGauche, r);
        EXPECT_FALSE(a.reponse.interrompue);
        EXPECT_TRUE(EstUnCoup(d, a.reponse.choisi, RegleChaines::Ordinateur));
        EXPECT_LE(*t - debut, std::chrono::microseconds(22'000));
        // What is left on the clock bounds a move: a fifteenth of 0.15 s.
        const Instant avant = *t;
        r.secondes = 10;
        maitre.Jouer(d, CoteGauche, r, nullptr, 0.15);
        EXPECT_LE(*t - avant, std::chrono::microseconds(11'000));
    }
}

TEST(Maitre, ArretDemande) {
    const Damier d = Fichier("gauche-depart-inconnu.korv");
    std::atomic<bool> arret{true};
    Maitre maitre;
    BudgetMaitre r;
    r.secondes = 100;
    const AvisMaitre a = maitre.Jouer(d, CoteGauche, r, &arret);
    EXPECT_TRUE(a.reponse.interrompue);
}

// Two threads share the table: a legal move, and (with a node budget on the first) an answer.
TEST(Maitre, DeuxFils) {
    const Damier d = Fichier("gauche-depart-inconnu.korv");
    Maitre maitre;
    BudgetMaitre r = Noeuds(20'000);
    r.fils = 2;
    for (int32_t cote : {CoteGauche, CoteDroit}) {
        const AvisMaitre a = maitre.Jouer(d, cote, r);
        EXPECT_FALSE(a.reponse.interrompue);
        EXPECT_TRUE(EstUnCoup(d, a.reponse.choisi, RegleChaines::Ordinateur));
    }
}

// Maitre through the one entry point, as every caller asks it.
TEST(Maitre, ParChercher) {
    const Damier d = Fichier("gauche-gagne-en-3.korv");
    Requete q{d, CoteGauche, TypeMaitre};
    q.maitre.noeuds = 50'000;
    const Reponse r = Chercher(q);
    EXPECT_EQ(r.valeur, VICTOIRE);
    Chercheur c;
    EXPECT_EQ(c.Chercher(q).choisi, r.choisi);
}

TEST(Maitre, NomsDesJoueurs) {
    struct Cas {
        const char* texte;
        bool lu;
        const char* nom; // as written back
    };
    const Cas cas[] = {
        {"Gusmir", true, "Gusmir"},
        {"4", true, "Gusmir"},
        {"maitre", true, "Maitre"},
        {"Maitre:0.5s", true, "Maitre:0.5s"},
        {"Maitre:0.1234567s", true, "Maitre:0.1234567s"},
        {"Maitre:0.1234568s:level10", true, "Maitre:0.1234568s:level10"},
        {"Maitre:1e-3s", true, "Maitre:0.001s"},
        {"Maitre:2t:20000n", true, "Maitre:20000n:2t"},
        {"Maitre:1s", true, "Maitre"},
        {"Maitre:", false, ""},
        {"Maitre:0s", false, ""},
        {"Maitre:3t", false, ""},
        {"Maitre:1s:2s", false, ""},
        {"Maitre:nans", false, ""},
        {"Maitre:5x", false, ""},
        {"Gusmir:1s", false, ""},
        {"Maitre:level3", true, "Maitre:level3"},
        {"Maitre:seed7:level3", true, "Maitre:level3:seed7"},
        {"Maitre:level10:0.1s", true, "Maitre:0.1s:level10"},
        {"Maitre:level0", false, ""},
        {"Maitre:level16", false, ""},
        {"Maitre:level3:level4", false, ""},
        {"Maitre:level3:20000n", false, ""},
        {"Maitre:20000n:level3", false, ""},
        {"Maitre:seed", false, ""},
        {"Maitre:seed-1", false, ""},
        {"Gusmir:level3", false, ""},
        {"8", false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const auto j = LireJoueur(c.texte);
        ASSERT_EQ(j.has_value(), c.lu);
        if (!c.lu) continue;
        EXPECT_EQ(NomDe(*j), c.nom);
        EXPECT_EQ(LireJoueur(NomDe(*j)), j);
    }
    EXPECT_FALSE(LireJoueur("Maitre:0.5s") == LireJoueur("Maitre:2s"));
    EXPECT_FALSE(LireJoueur("Maitre:level3:seed1") == LireJoueur("Maitre:level3:seed2"));
}

// A level's pick: a win it sees is played, a move seen to lose only when every one loses, the
// best at temperature 0, and every other move sometimes at a high temperature.
TEST(Maitre, ChoixDuNiveau) {
    const int32_t perdu = -(maitre::GAIN - 2), gagne = maitre::GAIN - 3;
    const Damier p = PositionInitiale();
    struct Cas {
        const char* nom;
        std::vector<int32_t> valeurs;
        int32_t temperature;
        std::vector<bool> permis; // may be drawn
        std::vector<bool> vus;    // drawn at least once over the seeds
    };
    const Cas cas[] = {
        {"a win", {10, gagne, 30}, 1000, {false, true, false}, {false, true, false}},
        {"losses",
         {perdu, 0, perdu, -500},
         100000,
         {false, true, false, true},
         {false, true, false, true}},
        {"all lost", {perdu, perdu - 4}, 100, {true, true}, {true, true}},
        {"cold", {5, 40, 40, -10}, 0, {false, true, false, false}, {false, true, false, false}},
        {"far behind", {0, -5000}, 10, {true, true}, {true, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<bool> vus(c.valeurs.size(), false);
        for (uint64_t graine = 0; graine < 200; ++graine) {
            const int32_t i =
                maitre::ChoixDuNiveau(c.valeurs, c.temperature, graine, p, CoteGauche);
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int32_t>(c.valeurs.size()));
            EXPECT_TRUE(c.permis[static_cast<std::size_t>(i)]) << "drew " << i;
            vus[static_cast<std::size_t>(i)] = true;
            EXPECT_EQ(maitre::ChoixDuNiveau(c.valeurs, c.temperature, graine, p, CoteGauche), i);
        }
        EXPECT_EQ(vus, c.vus);
    }
}

// The levels play moves their side may make; with a seed, the same game on every run (fresh
// players or not); another seed, another game at a low level; and a level below the top keeps
// to its own nodes whatever the time given.
TEST(Maitre, NiveauxReproductibles) {
    const auto partie = [](int32_t niveau, uint64_t graine, int32_t coups) {
        std::vector<Damier> suite;
        Maitre gauche, droit;
        BudgetMaitre b;
        b.niveau = niveau;
        b.graine = graine;
        b.secondes = 1000;
        Damier d = PositionInitiale();
        for (int32_t coup = 0; coup < coups && Gagnant(d) == 0; ++coup) {
            const int32_t cote = coup % 2 == 0 ? CoteGauche : CoteDroit;
            const AvisMaitre a = (cote == CoteGauche ? gauche : droit).Jouer(d, cote, b);
            EXPECT_TRUE(EstUnCoup(d, a.reponse.choisi, RegleChaines::Ordinateur));
            d = a.reponse.choisi;
            suite.push_back(d);
        }
        return suite;
    };
    for (const int32_t niveau : {1, 4, 8}) {
        SCOPED_TRACE(niveau);
        const std::vector<Damier> une = partie(niveau, 7, 30);
        EXPECT_EQ(partie(niveau, 7, 30), une);
    }
    EXPECT_NE(partie(1, 7, 30), partie(1, 8, 30));
    // A fresh player each time: what a player's table keeps from one move to the next is part
    // of its game.
    const Damier d = Fichier("gauche-depart-inconnu.korv");
    BudgetMaitre b;
    b.niveau = 3;
    b.graine = 1;
    const AvisMaitre une = Maitre().Jouer(d, CoteGauche, b);
    b.secondes = 0.001;
    b.fils = 2;
    EXPECT_EQ(Maitre().Jouer(d, CoteGauche, b).reponse.choisi, une.reponse.choisi);
    EXPECT_EQ(Niveau(0), nullptr);
    EXPECT_EQ(Niveau(NIVEAUX_MAITRE + 1), nullptr);
    EXPECT_EQ(Niveau(NIVEAUX_MAITRE)->noeuds, 0u) << "the top level is Maitre on its time";
}
