// The arena: its statistics against values worked out from the formulas, game records written,
// read and replayed, moves found from two positions, and matches the same on any number of
// threads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Aides.h"
#include "Alea.h"
#include "Enregistrement.h"
#include "Match.h"
#include "Ouvertures.h"
#include "PartieMachines.h"
#include "Rejeu.h"
#include "Statistiques.h"

namespace {

std::string LireTout(const std::string& nom) {
    std::ifstream f(nom, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

constexpr double INF = std::numeric_limits<double>::infinity();

TEST(StatistiquesArene, EloIntervalleEtLosDesPaires) {
    const struct {
        const char* nom;
        Pentanomial p;
        double score, ecart, elo, bas, haut, los;
    } cas[] = {
        // pair scores 0.25 0.5 0.75 1: mean 0.625, variance 0.078125, sigma sqrt(0.078125 / 4)
        {"one pair of each but LL",
         {{0, 1, 1, 1, 1}},
         0.625,
         0.1397542486,
         88.7394998,
         -106.7089161,
         379.6095073,
         0.8144533},
        {"a balanced match",
         {{3, 7, 20, 8, 2}},
         0.49375,
         0.0369622908,
         -4.3431710,
         -55.1410751,
         46.2684203,
         0.4328624},
        // one pair: no spread, the interval is the point
        {"a single pair", {{0, 0, 0, 1, 0}}, 0.75, 0, 190.8485019, 190.8485019, 190.8485019, 1},
        {"every pair drawn", {{0, 0, 9, 0, 0}}, 0.5, 0, 0, 0, 0, 0.5},
        // 0.5 +- 1.96 * 0.354 leaves 0..1 on both sides
        {"one LL, one WW", {{1, 0, 0, 0, 1}}, 0.5, 0.3535533906, 0, -INF, INF, 0.5},
        {"every game won", {{0, 0, 0, 0, 4}}, 1, 0, INF, INF, INF, 1},
        {"every game lost", {{5, 0, 0, 0, 0}}, 0, 0, -INF, -INF, -INF, 0},
    };
    for (const auto& c : cas) {
        const EstimationElo e = EstimerElo(c.p);
        EXPECT_NEAR(e.score, c.score, 1e-9) << c.nom;
        EXPECT_NEAR(e.ecartType, c.ecart, 1e-9) << c.nom;
        EXPECT_NEAR(e.los, c.los, 1e-6) << c.nom;
        for (const auto& [vu, attendu] :
             {std::pair{e.elo, c.elo}, {e.bas, c.bas}, {e.haut, c.haut}})
            if (std::isinf(attendu))
                EXPECT_EQ(vu, attendu) << c.nom;
            else
                EXPECT_NEAR(vu, attendu, 1e-6) << c.nom;
    }
    EXPECT_EQ(EstimerElo(Pentanomial{}).paires, 0);
    EXPECT_NEAR(EloDuScore(ScoreDeElo(-123.4)), -123.4, 1e-9);
}

TEST(StatistiquesArene, Pentanomial) {
    Pentanomial p;
    for (const double s : {0.0, 0.25, 0.5, 0.5, 0.75, 1.0, 1.0, 1.0})
        p.Ajouter(s);
    EXPECT_EQ(p.n, (std::array<int64_t, 5>{1, 1, 2, 1, 3}));
    EXPECT_EQ(p.Paires(), 8);
}

// The lower bound is log(beta / (1 - alpha)), the upper log((1 - beta) / alpha): with alpha
// and beta apart, swapping them moves both bounds.
TEST(StatistiquesArene, SeuilsDuSprtSelonAlphaEtBeta) {
    const struct {
        double alpha, beta, bas, haut;
    } cas[] = {
        {0.05, 0.05, -2.9444389792, 2.9444389792},
        {0.01, 0.2, -1.5993875766, 4.3820266347},
        {0.2, 0.01, -4.3820266347, 1.5993875766},
        {0.05, 0.1, -2.2512917986, 2.8903717579},
    };
    for (const auto& c : cas) {
        const SeuilsSprt b = SeuilsDuSprt(c.alpha, c.beta);
        EXPECT_NEAR(b.bas, c.bas, 1e-9) << c.alpha << " " << c.beta;
        EXPECT_NEAR(b.haut, c.haut, 1e-9) << c.alpha << " " << c.beta;
    }
}

TEST(StatistiquesArene, RapportDeVraisemblance) {
    const SeuilsSprt b = SeuilsDuSprt(0.05, 0.05);
    EXPECT_NEAR(b.bas, std::log(0.05 / 0.95), 1e-12);
    EXPECT_NEAR(b.haut, std::log(0.95 / 0.05), 1e-12);
    // (s1 - s0)(2 x - s0 - s1) / (2 var / n) over the counts plus 0.2 of each outcome
    EXPECT_NEAR(LlrSprt(Pentanomial{{1, 2, 3, 4, 5}}, 0, 10), 0.3411215596, 1e-9);
    EXPECT_NEAR(LlrSprt(Pentanomial{{3, 7, 20, 8, 2}}, -5, 5), -0.0638255005, 1e-9);
    EXPECT_EQ(LlrSprt(Pentanomial{}, 0, 10), 0);
    // One WW pair with the prior's 0.2 of each outcome: mean 0.75, variance 0.125 over 2.
    const double s0 = ScoreDeElo(0), s1 = ScoreDeElo(50);
    EXPECT_NEAR(LlrSprt(Pentanomial{{0, 0, 0, 0, 1}}, 0, 50),
                (s1 - s0) * (2 * 0.75 - s0 - s1) / (2 * 0.125 / 2), 1e-12);
    // identical pairs (zero variance of their own): finite, rising with their number
    const double deux = LlrSprt(Pentanomial{{0, 0, 0, 0, 2}}, 0, 10);
    const double dix = LlrSprt(Pentanomial{{0, 0, 0, 0, 10}}, 0, 10);
    EXPECT_TRUE(std::isfinite(deux));
    EXPECT_GT(dix, deux);
}

// Pairs drawn from a seeded source with a given chance of each pentanomial outcome; the test
// stops where the ratio first leaves its bounds.
struct FinSprt {
    int32_t paires;
    bool h1;
};
FinSprt SprtSurSuite(const std::array<double, 5>& chances, uint64_t graine, double elo0,
                     double elo1) {
    const SeuilsSprt b = SeuilsDuSprt(0.05, 0.05);
    Pentanomial p;
    Alea alea(graine);
    for (int32_t i = 1; i <= 100000; ++i) {
        double u = static_cast<double>(alea.Suivant() >> 11) / 9007199254740992.0;
        int32_t k = 0;
        while (k < 4 && u >= chances[static_cast<std::size_t>(k)])
            u -= chances[static_cast<std::size_t>(k++)];
        p.Ajouter(0.25 * k);
        const double llr = LlrSprt(p, elo0, elo1);
        if (llr >= b.haut || llr <= b.bas) return {i, llr >= b.haut};
    }
    return {0, false};
}

TEST(StatistiquesArene, SprtSArreteSurUneSuiteGrainee) {
    // A first player far stronger (score 0.7): H1 "+20" accepted, quickly.
    const FinSprt fort = SprtSurSuite({0.02, 0.08, 0.3, 0.2, 0.4}, 7, 0, 20);
    EXPECT_TRUE(fort.h1);
    EXPECT_GT(fort.paires, 1);
    EXPECT_LT(fort.paires, 100);
    // Equal players (score 0.5): H0 "0" accepted against "+20".
    const FinSprt egal = SprtSurSuite({0.1, 0.2, 0.4, 0.2, 0.1}, 7, 0, 20);
    EXPECT_FALSE(egal.h1);
    EXPECT_GT(egal.paires, 10);
    // The same seed stops at the same pair.
    EXPECT_EQ(SprtSurSuite({0.1, 0.2, 0.4, 0.2, 0.1}, 7, 0, 20).paires, egal.paires);
}

TEST(StatistiquesArene, ClassementParMaximumDeVraisemblance) {
    // Two players, 75 of 100: 190.85 apart, +-95.42 around 0; each half of the difference has
    // variance 1 / (4 n k^2 p (1 - p)), k = ln 10 / 400.
    const double k = std::log(10.0) / 400;
    const double demi = Z_95 * std::sqrt(1 / (4 * 100 * k * k * 0.75 * 0.25));
    Classement c = ClasserJoueurs({{0, 75}, {25, 0}}, {{0, 100}, {100, 0}});
    EXPECT_NEAR(c.elo[0], 95.4242509, 1e-6);
    EXPECT_NEAR(c.elo[1], -95.4242509, 1e-6);
    EXPECT_NEAR(c.demiIntervalle[0], demi, 1e-6);
    EXPECT_NEAR(c.demiIntervalle[1], demi, 1e-6);

    // A cycle of equal scores: all equal at 0.
    c = ClasserJoueurs({{0, 6, 4}, {4, 0, 6}, {6, 4, 0}}, {{0, 10, 10}, {10, 0, 10}, {10, 10, 0}});
    for (const double e : c.elo)
        EXPECT_NEAR(e, 0, 1e-9);

    // The third lost every game: -inf, the other two fitted alone (3 of 4: 190.85 apart).
    c = ClasserJoueurs({{0, 3, 4}, {1, 0, 4}, {0, 0, 0}}, {{0, 4, 4}, {4, 0, 4}, {4, 4, 0}});
    EXPECT_EQ(c.elo[2], -INF);
    EXPECT_NEAR(c.elo[0] - c.elo[1], 190.8485019, 1e-6);
    EXPECT_NEAR(c.elo[0] + c.elo[1], 0, 1e-9);
}

// ---- game records ----

Damier Depart(std::initializer_list<int32_t> hommes = {}) {
    return Position(XY(10, 10), hommes);
}

Enregistrement Exemple() {
    Enregistrement e;
    e.partie = 3;
    e.gauche = "Gusmir";
    e.droit = "Introspect";
    e.date = "2026-12-15";
    e.resultat = 1;
    e.raison = "ball";
    e.depart = Depart({XY(11, 10)});
    // The left jumps over (11,10) to (12,10); men fill (13,10) to (19,10), the right's far
    // away until its last on the edge; then the left jumps along them into the right goal.
    e.liste = {*LireCoup("ball " + std::to_string(XY(10, 10)) + "-" + std::to_string(XY(12, 10))),
               CoupNote{XY(1, 1), {}}, CoupNote{XY(13, 10), {}}, CoupNote{XY(1, 2), {}}};
    for (int32_t x = 14; x <= 19; ++x)
        e.liste.push_back(CoupNote{XY(x, 10), {}});
    e.liste.push_back({-1, {XY(12, 10), BUT_DROIT}});
    e.coups = static_cast<int32_t>(e.liste.size());
    return e;
}

TEST(Enregistrements, AllerRetour) {
    const Enregistrement e = Exemple();
    Enregistrement f = e;
    f.partie = 0; // no game number: the line is left out
    f.gauche = "humain";
    f.liste.insert(f.liste.begin() + 1, CoupNote{}); // a pass
    f.coups = static_cast<int32_t>(f.liste.size());
    const std::string texte = TexteEnregistrement(e) + "\n" + TexteEnregistrement(f);
    EXPECT_NE(texte.find("\nball 180-182\nman 0\n"), std::string::npos) << texte;
    const LectureEnregistrements lu = LireEnregistrements(texte);
    ASSERT_FALSE(lu.erreur) << lu.erreur->message;
    ASSERT_EQ(lu.enregistrements.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const Enregistrement& a = i == 0 ? e : f;
        const Enregistrement& b = lu.enregistrements[i];
        EXPECT_EQ(b.partie, a.partie);
        EXPECT_EQ(b.gauche, a.gauche);
        EXPECT_EQ(b.droit, a.droit);
        EXPECT_EQ(b.date, a.date);
        EXPECT_EQ(b.resultat, a.resultat);
        EXPECT_EQ(b.raison, a.raison);
        EXPECT_EQ(b.coups, a.coups);
        EXPECT_EQ(b.depart, a.depart);
        EXPECT_EQ(b.liste, a.liste);
        EXPECT_EQ(TexteEnregistrement(b), TexteEnregistrement(a));
    }
    // Carriage returns and blank lines around records are taken.
    std::string crlf;
    for (const char c : "\n\n" + TexteEnregistrement(e) + "\n\n\n")
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(LireEnregistrements(crlf).enregistrements.size(), 1u);
}

TEST(Enregistrements, TextesRefusesAvecLaLigne) {
    const std::string bon = TexteEnregistrement(Exemple());
    auto remplace = [&](const std::string& de, const std::string& par) {
        std::string t = bon;
        t.replace(t.find(de), de.size(), par);
        return t;
    };
    const struct {
        const char* nom;
        std::string texte;
        int32_t ligne;
        const char* message;
    } cas[] = {
        {"a bad result", remplace("result 1 ball", "result 4 ball"), 5, "result"},
        {"an unknown reason", remplace("result 1 ball", "result 1 goal"), 5, "result"},
        {"a game not over with a reason", remplace("result 1 ball", "result 0 ball"), 5, "result"},
        {"a game over called unfinished", remplace("result 1 ball", "result 1 unfinished"), 5,
         "result"},
        {"an unknown header", remplace("date", "day"), 4, "unknown header"},
        {"no date", remplace("date 2026-12-15\n", ""), 5, "no 'date'"},
        {"a bad move", remplace("man 0\n", "man 361\n"), 30, "is not a move"},
        {"a count that differs", remplace("moves 11", "moves 12"), 39, "12 moves"},
        {"a position cut short", bon.substr(0, bon.find('!')), 27, "no end mark"},
        {"a header line given twice",
         remplace("date 2026-12-15\n", "date 2026-12-15\ndate 2026-12-16\n"), 5,
         "header 'date' given twice"},
        {"a player given twice", remplace("right Introspect\n", "right Introspect\nright Gusmir\n"),
         4, "header 'right' given twice"},
        {"a move more than the header says", remplace("moves 11", "moves 10"), 39,
         "10 moves, the record has more"},
        {"a count no game reaches", remplace("moves 11", "moves 100001"), 6, "from 0 to 100000"},
        {"a NUL byte", remplace("man 0", std::string("man\0 0", 6)), 30, "a NUL byte"},
        {"an endless line", remplace("man 0", "man " + std::string(5000, '0')), 30,
         "longer than 4096 bytes"},
        {"a border first", bon.substr(bon.find('/')), 1, "no 'left' line"},
    };
    for (const auto& c : cas) {
        const LectureEnregistrements lu = LireEnregistrements(c.texte);
        ASSERT_TRUE(lu.erreur) << c.nom;
        EXPECT_EQ(lu.erreur->enregistrement, 1) << c.nom;
        EXPECT_EQ(lu.erreur->ligne, c.ligne) << c.nom;
        EXPECT_NE(lu.erreur->message.find(c.message), std::string::npos)
            << c.nom << ": " << lu.erreur->message;
    }
    // The second record's fault is said as the second's.
    const LectureEnregistrements lu = LireEnregistrements(bon + "\n" + remplace("date", "day"));
    ASSERT_TRUE(lu.erreur);
    EXPECT_EQ(lu.erreur->enregistrement, 2);
    EXPECT_EQ(lu.enregistrements.size(), 1u);
}

// A stream reads as the text does, record by record, and says where each record ends and
// whether a fault is the last thing in its input (a record cut by a kill).
TEST(Enregistrements, LuEnFluxCommeEnTexte) {
    const std::string un = TexteEnregistrement(Exemple());
    const std::string texte = un + "\n" + un;
    const struct {
        const char* nom;
        std::string texte;
        std::size_t lus;
        bool erreur, auBout, termine;
    } cas[] = {
        {"two whole records", texte, 2, false, true, true},
        {"the last line without its end", texte.substr(0, texte.size() - 1), 2, false, true, false},
        {"the second cut in its moves", texte.substr(0, texte.size() - 30), 1, true, true, true},
        {"the first faulty, more after it", "left x\n" + texte, 0, true, false, true},
        {"nothing", "", 0, false, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::FILE* flux = std::tmpfile();
        ASSERT_NE(flux, nullptr);
        std::fwrite(c.texte.data(), 1, c.texte.size(), flux);
        std::rewind(flux);
        LecteurEnregistrements enFlux(flux);
        LecteurEnregistrements enTexte(c.texte);
        std::vector<uint64_t> fins;
        for (Enregistrement a, b; enFlux.Suivant(a);) {
            ASSERT_TRUE(enTexte.Suivant(b));
            EXPECT_EQ(TexteEnregistrement(a), TexteEnregistrement(b));
            EXPECT_EQ(enFlux.FinDuDernier(), enTexte.FinDuDernier());
            fins.push_back(enFlux.FinDuDernier());
        }
        Enregistrement e;
        EXPECT_FALSE(enTexte.Suivant(e));
        EXPECT_EQ(fins.size(), c.lus);
        EXPECT_EQ(enFlux.Erreur().has_value(), c.erreur);
        EXPECT_EQ(enTexte.Erreur().has_value(), c.erreur);
        EXPECT_EQ(enFlux.AuBout(), c.auBout);
        EXPECT_EQ(enTexte.AuBout(), c.auBout);
        EXPECT_EQ(enFlux.DernierTermine(), c.termine);
        // Each record ends where the text of those before it ends, its line end included.
        for (std::size_t i = 0; i < fins.size(); ++i)
            EXPECT_EQ(fins[i], std::min(c.texte.size(), (i + 1) * un.size() + i));
        std::fclose(flux);
    }
}

// The writer appends each record whole, a blank line between, after the bytes it keeps; a
// write that fails is said, at the record and at the close.
TEST(Enregistrements, EcrivainAjouteDesRecordsEntiers) {
    const std::string nom = testing::TempDir() + "brandovel-ecrivain-" + std::to_string(::getpid());
    const Enregistrement e = Exemple();
    const std::string un = TexteEnregistrement(e);
    {
        EcrivainEnregistrements w;
        ASSERT_TRUE(w.Ouvrir(nom));
        ASSERT_TRUE(w.Ajouter(e));
        ASSERT_TRUE(w.Ajouter(e));
        ASSERT_TRUE(w.Fermer());
    }
    const LectureEnregistrements deux = LireEnregistrements(LireTout(nom));
    EXPECT_EQ(LireTout(nom), un + "\n" + un);
    EXPECT_FALSE(deux.erreur);
    {
        // Kept: the first record; what followed it goes, the next is appended after it.
        EcrivainEnregistrements w;
        ASSERT_TRUE(w.Ouvrir(nom, un.size()));
        ASSERT_TRUE(w.Ajouter(e));
        ASSERT_TRUE(w.Fermer());
    }
    EXPECT_EQ(LireTout(nom), un + "\n" + un);
    std::remove(nom.c_str());

    EcrivainEnregistrements plein;
    ASSERT_TRUE(plein.Ouvrir("/dev/full"));
    EXPECT_FALSE(plein.Ajouter(e));
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_FALSE(plein.Fermer());
    EcrivainEnregistrements absent;
    EXPECT_FALSE(absent.Ouvrir("/nonexistent/records.txt"));
}

TEST(Enregistrements, RejeuDesCoupsLegaux) {
    const Enregistrement e = Exemple();
    const Rejeu r = RejouerEnregistrement(e);
    ASSERT_TRUE(r.legal) << r.pourquoi;
    EXPECT_EQ(CaseBalle(r.final), BUT_DROIT);
    EXPECT_EQ(EtatCase(r.final, XY(18, 10)), Vide);
    EXPECT_EQ(EtatCase(r.final, XY(1, 1)), Pierre);
}

TEST(Enregistrements, CoupsIllegauxNommes) {
    auto avec = [](auto change) {
        Enregistrement e = Exemple();
        change(e);
        e.coups = static_cast<int32_t>(e.liste.size());
        return e;
    };
    const struct {
        const char* nom;
        Enregistrement e;
        int32_t coup; // 0: the header is wrong
        const char* pourquoi;
    } cas[] = {
        {"a man on a man", avec([](Enregistrement& e) { e.liste[2].pose = XY(12, 10); }), 3,
         "not empty"},
        {"a chain from elsewhere",
         avec([](Enregistrement& e) { e.liste[0].chemin[0] = XY(9, 10); }), 1, "the ball is on"},
        {"a jump with no man to pass",
         avec([](Enregistrement& e) { e.liste[0].chemin[1] = XY(10, 12); }), 1, "cannot jump"},
        {"a pass with moves to play", avec([](Enregistrement& e) { e.liste[1] = CoupNote{}; }), 2,
         "a pass"},
        {"a move after the goal", avec([](Enregistrement& e) {
             e.liste.push_back(CoupNote{XY(1, 5), {}});
         }),
         12, "already over"},
        {"a wrong result", avec([](Enregistrement& e) { e.resultat = 2; }), 0, "header says"},
        {"undecided moves called a win", avec([](Enregistrement& e) {
             e.liste.pop_back();
             e.liste.pop_back();
         }),
         0, "undecided"},
        {"an unknown player", avec([](Enregistrement& e) { e.droit = "Nobody"; }), 0,
         "unknown player"},
        {"a won game called unfinished", avec([](Enregistrement& e) {
             e.resultat = 0;
             e.raison = "unfinished";
         }),
         0, "header says"},
        {"the ball home called a loss on time", avec([](Enregistrement& e) {
             e.resultat = 2;
             e.raison = "time";
         }),
         0, "the moves give 'result 1 ball', the header says 'result 2 time'"},
        {"the ball home called a win on time", avec([](Enregistrement& e) { e.raison = "time"; }),
         0, "the moves give 'result 1 ball'"},
        {"a human's pass, then a computer's", avec([](Enregistrement& e) {
             e.gauche = "Humain";
             e.liste.insert(e.liste.begin(), 2, CoupNote{});
         }),
         2, "a pass"},
    };
    for (const auto& c : cas) {
        const Rejeu r = RejouerEnregistrement(c.e);
        EXPECT_FALSE(r.legal) << c.nom;
        EXPECT_EQ(r.coupFautif, c.coup) << c.nom;
        EXPECT_NE(r.pourquoi.find(c.pourquoi), std::string::npos) << c.nom << ": " << r.pourquoi;
    }
    // Undecided moves ended by a clock: taken, the clocks are not in the record.
    Enregistrement temps = avec([](Enregistrement& e) {
        e.liste.pop_back();
        e.raison = "time";
    });
    EXPECT_TRUE(RejouerEnregistrement(temps).legal);
    // The 301st move may run a clock out: the clocks come before the moves' limit.
    Enregistrement limite = avec([](Enregistrement& e) {
        e.liste.clear();
        for (int32_t c = 0; static_cast<int32_t>(e.liste.size()) < LIMITE_COUPS + 1; ++c)
            if (EtatCase(e.depart, c) == Vide) e.liste.push_back(CoupNote{c, {}});
        e.coups = static_cast<int32_t>(e.liste.size());
        e.resultat = 3;
        e.raison = "moves";
    });
    const Rejeu parLesCoups = RejouerEnregistrement(limite);
    EXPECT_TRUE(parLesCoups.legal) << parLesCoups.pourquoi << " move " << parLesCoups.coupFautif;
    limite.resultat = 1;
    limite.raison = "time";
    EXPECT_TRUE(RejouerEnregistrement(limite).legal);
    limite.liste.pop_back();
    limite.coups = LIMITE_COUPS;
    limite.resultat = 3;
    limite.raison = "moves";
    EXPECT_FALSE(RejouerEnregistrement(limite).legal) << "a move short of the limit";
    // Undecided moves saved before the end, with humans' passes ("Coup Termine", no jump).
    Enregistrement ouverte = avec([](Enregistrement& e) {
        e.liste.pop_back();
        e.resultat = 0;
        e.raison = "unfinished";
        e.gauche = e.droit = "Humain";
        e.liste.insert(e.liste.begin() + 1, 2, CoupNote{});
    });
    const Rejeu r = RejouerEnregistrement(ouverte);
    EXPECT_TRUE(r.legal) << r.pourquoi << " move " << r.coupFautif;
}

TEST(Enregistrements, ChaineParLaColonneDixNeufSelonLeJoueur) {
    // From (17,10) over (18,10) onto (19,10), then down-left over (18,11) to (17,12).
    const Damier d = Position(XY(17, 10), {XY(18, 10), XY(18, 11)});
    const CoupNote longue{-1, {XY(17, 10), XY(19, 10), XY(17, 12)}};
    const CoupNote courte{-1, {XY(17, 10), XY(19, 10)}};
    Damier joue = d;
    std::string pourquoi;
    EXPECT_TRUE(JouerCoupNote(joue, longue, Tulvane, CoteGauche, pourquoi)) << pourquoi;
    EXPECT_EQ(CaseBalle(joue), XY(17, 12));
    joue = d;
    EXPECT_FALSE(JouerCoupNote(joue, longue, Humain, CoteGauche, pourquoi));
    EXPECT_EQ(joue, d) << "a refused move changes nothing";
    EXPECT_NE(pourquoi.find("ends on column 19"), std::string::npos) << pourquoi;
    EXPECT_TRUE(JouerCoupNote(joue, courte, Humain, CoteGauche, pourquoi)) << pourquoi;
}

TEST(Enregistrements, ButAtteintParDeuxLignes) {
    // From (18,10) the right goal is reached along the row over (19,10) and up-right over
    // (19,9): the notation names the goal, played along the row as a click on it does.
    const Damier d = Position(XY(18, 10), {XY(19, 10), XY(19, 9), XY(19, 11)});
    Damier joue = d;
    std::string pourquoi;
    ASSERT_TRUE(JouerCoupNote(joue, {-1, {XY(18, 10), BUT_DROIT}}, Dorvel, CoteGauche, pourquoi))
        << pourquoi;
    EXPECT_EQ(EtatCase(joue, XY(19, 10)), Vide);
    EXPECT_EQ(EtatCase(joue, XY(19, 9)), Pierre);
    EXPECT_EQ(EtatCase(joue, XY(19, 11)), Pierre);
}

TEST(Enregistrements, CoupEntreDeuxPositions) {
    const Damier d = Position(XY(10, 10), {XY(11, 10), XY(13, 11), XY(12, 12), XY(10, 11)});
    Damier pose = d;
    MettreCase(pose, XY(5, 5), Pierre);
    EXPECT_EQ(CoupEntre(d, pose), (CoupNote{XY(5, 5), {}}));
    EXPECT_EQ(CoupEntre(d, d), CoupNote{});
    // Every successor a kind lists is found again, and replays into the same position.
    for (const Damier& s : SuccesseursLitteraux(d, Tulvane, CoteGauche, 0)) {
        const std::optional<CoupNote> c = CoupEntre(d, s);
        ASSERT_TRUE(c);
        Damier joue = d;
        std::string pourquoi;
        ASSERT_TRUE(JouerCoupNote(joue, *c, Tulvane, CoteGauche, pourquoi)) << pourquoi;
        EXPECT_EQ(joue, s) << TexteCoup(*c);
    }
    Damier autre = d;
    ViderCase(autre, XY(13, 11));
    EXPECT_FALSE(CoupEntre(d, autre)) << "a man gone without a jump";
}

TEST(Enregistrements, ChaineQuiRevientSurSaCase) {
    // (10,10) right over (11,10) to (12,10), up-left over (11,9) to (10,8), down over (10,9)
    // back to (10,10): the ball where it was, three men fewer.
    const Damier d = Position(XY(10, 10), {XY(11, 10), XY(11, 9), XY(10, 9)});
    Damier apres = d;
    for (const int32_t k : {XY(11, 10), XY(11, 9), XY(10, 9)})
        ViderCase(apres, k);
    const std::optional<CoupNote> c = CoupEntre(d, apres);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->chemin, (std::vector<int32_t>{XY(10, 10), XY(12, 10), XY(10, 8), XY(10, 10)}));
}

// ---- matches ----

TEST(MatchArene, MemesPartiesSurUnOuDeuxFils) {
    const std::vector<Damier> ouvertures = GenererOuvertures(3, 11, HOMMES_OUVERTURE);
    ASSERT_EQ(ouvertures.size(), 3u);
    for (const Damier& o : ouvertures)
        EXPECT_TRUE(OuvertureOuverte(o));
    const std::vector<DemandePartie> demandes =
        PartiesDesPaires({1, 2, 3, 4}, Dorvel, Welkamp, ouvertures);
    ASSERT_EQ(demandes.size(), 8u);
    EXPECT_EQ(demandes[7].ouverture, &ouvertures[0]) << "the fourth pair takes the first again";
    EXPECT_EQ(demandes[1].gauche, Welkamp);
    std::vector<std::string> textes[2];
    for (const int32_t fils : {1, 2})
        JouerParties(fils, demandes, [&](const PartieJouee& p) {
            EXPECT_EQ(p.demande.numero, static_cast<int32_t>(textes[fils - 1].size()) + 1);
            const Rejeu r = RejouerEnregistrement(p.enregistrement);
            EXPECT_TRUE(r.legal) << r.pourquoi << " move " << r.coupFautif;
            textes[fils - 1].push_back(TexteEnregistrement(p.enregistrement));
            return true;
        });
    EXPECT_EQ(textes[0], textes[1]);
    // Stopped after the third game: nothing more is reported.
    int32_t vues = 0;
    JouerParties(2, demandes, [&](const PartieJouee&) { return ++vues < 3; });
    EXPECT_EQ(vues, 3);
}

// Maitre's table learns from every search: a game after another on the same engine would be
// steered by the one before, and a match's games would hang on which thread played what.
// Each game plays as on an engine of its own, on one thread or two, and as a resumed or
// sliced match replays it.
TEST(MatchArene, MaitreJoueChaquePartieCommeSurUnMoteurNeuf) {
    const std::vector<Damier> ouvertures = GenererOuvertures(2, 3, HOMMES_OUVERTURE);
    ASSERT_EQ(ouvertures.size(), 2u);
    const std::optional<JoueurNomme> maitre = LireJoueur("Maitre:12000n:1t");
    ASSERT_TRUE(maitre);
    const std::vector<DemandePartie> demandes =
        PartiesDesPaires({1, 2}, *maitre, Gusmir, ouvertures);
    std::vector<std::string> seules;
    for (const DemandePartie& d : demandes) {
        Chercheur neuf;
        seules.push_back(TexteEnregistrement(JouerPartieArene(d, neuf).enregistrement));
    }
    for (const int32_t fils : {1, 2}) {
        std::size_t i = 0;
        JouerParties(fils, demandes, [&](const PartieJouee& p) {
            EXPECT_EQ(TexteEnregistrement(p.enregistrement), seules[i])
                << "game " << p.demande.numero << ", " << fils << " thread(s)";
            return ++i < seules.size();
        });
        EXPECT_EQ(i, seules.size());
    }
    // The same engine, games played in another order: each game as on its own.
    Chercheur partage;
    for (std::size_t i = demandes.size(); i-- > 0;)
        EXPECT_EQ(TexteEnregistrement(JouerPartieArene(demandes[i], partage).enregistrement),
                  seules[i])
            << "game " << demandes[i].numero;
}

TEST(MatchArene, OuverturesLuesCommeEcrites) {
    const std::vector<Damier> a = GenererOuvertures(4, 5, 6);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(GenererOuvertures(4, 5, 6), a);
    EXPECT_NE(GenererOuvertures(4, 6, 6), a);
    std::vector<Damier> b;
    std::string erreur;
    ASSERT_TRUE(LireOuvertures(TexteOuvertures(a), b, erreur)) << erreur;
    EXPECT_EQ(b, a);
    EXPECT_FALSE(LireOuvertures("\n\n", b, erreur));
    EXPECT_FALSE(LireOuvertures(TexteOuvertures(a) + "\n/ - - -\n", b, erreur));
    EXPECT_NE(erreur.find("position 5"), std::string::npos) << erreur;
    for (const Damier& o : a) {
        int32_t hommes = 0;
        for (int32_t k = 0; k < CASES_MAX; ++k)
            hommes += EtatCase(o, k) == Pierre;
        EXPECT_EQ(hommes, 6);
    }
}

} // namespace
