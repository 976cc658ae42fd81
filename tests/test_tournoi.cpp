#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Aides.h"
#include "Controleur.h"
#include "Horloges.h"
#include "PartieMachines.h"
#include "Tournoi.h"

namespace {

namespace fs = std::filesystem;

class Silence : public Affichage {
  public:
    int scores = 0;
    std::vector<std::string> messages;
    std::vector<std::pair<int32_t, int32_t>> noms;
    const Partie* partie = nullptr;
    ResultatsTournoi resultats{}; // as last shown

    void AfficherMessage(const char* t) override { messages.push_back(t); }
    void AfficherScores(const ResultatsTournoi& r) override {
        ++scores;
        resultats = r;
    }
    void AfficherNomsJoueurs() override {
        noms.emplace_back(partie->joueurGauche, partie->joueurDroit);
    }
};

// The outcome of each game, by pair, for a tournament without real games.
int32_t (*Issue)(int32_t gauche, int32_t droit);
std::vector<std::pair<int32_t, int32_t>> Parties;

std::unique_ptr<Deroulement> PartieSimulee(Partie& p, Affichage&) {
    EXPECT_EQ(p.position, Position(180)) << "every game starts from a new game";
    Parties.emplace_back(p.joueurGauche, p.joueurDroit);
    p.issue.resultat = Issue(p.joueurGauche, p.joueurDroit);
    return nullptr;
}

std::string Lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class Tournoi : public testing::Test {
  protected:
    fs::path dossier =
        fs::temp_directory_path() / ("brandovel-tournoi-" + std::to_string(::getpid()));
    Silence a;
    Partie p;
    Chercheur moteur;
    void SetUp() override {
        fs::create_directories(dossier);
        Parties.clear();
        a.partie = &p;
    }
    void TearDown() override { fs::remove_all(dossier); }

    std::string Joue(int32_t (*issue)(int32_t, int32_t)) {
        Issue = issue;
        const fs::path f = dossier / "ResultaTournoi";
        Derouler(ActiverTournoi1Click(p, a, f, PartieSimulee), moteur);
        EXPECT_TRUE(a.messages.empty());
        CalculerSdos(a.resultats); // the last scores shown are the points: the file has the rest
        return Lit(f);
    }
};

const char* const Entete =
    "                 Simplet     Tulvane      Dorvel      Gusmir     Welkamp     Hurnavi  "
    "Introspect\n";

} // namespace

TEST_F(Tournoi, ToutesNulles) {
    const std::string texte = Joue([](int32_t, int32_t) { return 3; });
    std::string attendu = Entete;
    const char* noms[] = {"Simplet", "Tulvane", "Dorvel",    "Gusmir",
                          "Welkamp", "Hurnavi", "Introspect"};
    for (int l = 0; l < 7; ++l) {
        char ligne[128];
        std::snprintf(ligne, sizeof ligne, "%-12s", noms[l]);
        attendu += ligne;
        for (int r = 0; r < 7; ++r)
            attendu += l == r ? "           0" : "           1";
        attendu += "\n";
    }
    attendu += "\n\nNom         Score SDOS \n";
    for (const char* n : noms) {
        char ligne[64];
        std::snprintf(ligne, sizeof ligne, "%-12s   12   0\n", n);
        attendu += ligne;
    }
    EXPECT_EQ(texte, attendu);

    ASSERT_EQ(Parties.size(), 42u);
    EXPECT_EQ(Parties.front(), std::make_pair(1, 2));
    EXPECT_EQ(Parties[6], std::make_pair(2, 1));
    EXPECT_EQ(Parties.back(), std::make_pair(7, 6));
    EXPECT_EQ(a.scores, 43);
    EXPECT_EQ(p.joueurGauche, Humain) << "the kinds chosen before come back";
    EXPECT_EQ(p.joueurDroit, Introspect);
    EXPECT_EQ(a.noms.back(), std::make_pair(0, 7));
    EXPECT_EQ(a.noms.front(), std::make_pair(1, 2));
}

TEST_F(Tournoi, UnJoueurGagneTout) {
    // Gusmir (4) wins all 12; every other game goes to the right side.
    const std::string texte = Joue([](int32_t l, int32_t r) {
        if (l == Gusmir) return 1;
        if (r == Gusmir) return 2;
        return 2;
    });
    EXPECT_EQ(a.resultats.points[Gusmir], 24);
    // Others: 2 points per right-side win against non-Gusmir players (5 each).
    for (int32_t k : {1, 2, 3, 5, 6, 7})
        EXPECT_EQ(a.resultats.points[k], 10);
    EXPECT_EQ(a.resultats.sdos[Gusmir], 2 * 6 * 10)
        << "each opponent beaten on both sides counts twice";
    EXPECT_NE(texte.find("Gusmir                 2           2           2           0           2"
                         "           2           2\n"),
              std::string::npos);
    EXPECT_NE(texte.find("\nGusmir         24 120\n"), std::string::npos);
    EXPECT_NE(texte.find("\nSimplet        10  50\n"), std::string::npos);
}

TEST_F(Tournoi, ResultatsMelangesEtSdos) {
    // Simplet (1) beats Tulvane (2) on both sides; Dorvel (3) beats Simplet on the left only;
    // the rest is drawn.
    Joue([](int32_t l, int32_t r) {
        if (l == 1 && r == 2) return 1;
        if (l == 2 && r == 1) return 2;
        if (l == 3 && r == 1) return 1;
        return 3;
    });
    EXPECT_EQ(a.resultats.croise[1][2], 2);
    EXPECT_EQ(a.resultats.croise[2][1], 0);
    EXPECT_EQ(a.resultats.croise[3][1], 2);
    EXPECT_EQ(a.resultats.croise[1][3], 1);
    EXPECT_EQ(a.resultats.croise[4][4], 0);
    EXPECT_EQ(a.resultats.points[1], 2 + 2 + 0 + 8 + 1); // 2 wins, 1 loss, 9 draws = 13
    EXPECT_EQ(a.resultats.points[2], 10);
    EXPECT_EQ(a.resultats.points[3], 2 + 11);
    EXPECT_EQ(a.resultats.sdos[1], 2 * a.resultats.points[2]);
    EXPECT_EQ(a.resultats.sdos[3], a.resultats.points[1]);
    EXPECT_EQ(a.resultats.sdos[4], 0);
}

TEST_F(Tournoi, FichierImpossible) {
    Issue = [](int32_t, int32_t) { return 1; };
    Derouler(ActiverTournoi1Click(p, a, dossier / "absent" / "r", PartieSimulee), moteur);
    EXPECT_EQ(a.messages, std::vector<std::string>{"Impossible d'ecrire ResultaTournoi!"});
    EXPECT_EQ(a.resultats.points[1], 12) << "the scores are complete all the same";
    a.messages.clear();

    // A directory in the file's place: refused with the window's message before any game.
    const fs::path ici = fs::current_path();
    fs::create_directories(dossier / "ResultaTournoi");
    fs::current_path(dossier);
    Parties.clear();
    p.joueurGauche = Hurnavi;
    p.joueurDroit = Hurnavi;
    Derouler(ActiverTournoi1Click(p, a, "ResultaTournoi", PartieSimulee), moteur);
    fs::current_path(ici);
    EXPECT_EQ(a.messages, std::vector<std::string>{"Impossible d'ecrire ResultaTournoi!"});
    EXPECT_TRUE(Parties.empty()) << "no game played";
    EXPECT_EQ(p.joueurGauche, Hurnavi);
    EXPECT_EQ(p.joueurDroit, Hurnavi);
    EXPECT_TRUE(fs::is_directory(dossier / "ResultaTournoi")) << "nothing replaced it";
    EXPECT_TRUE(fs::is_empty(dossier / "ResultaTournoi"));
}

namespace {
// The last game leaves the results file unwritable: a file size limit (which binds root too),
// its signal ignored so that the write fails instead.
std::unique_ptr<Deroulement> DernierePartieLimiteLesFichiers(Partie& p, Affichage& a) {
    PartieSimulee(p, a);
    if (Parties.size() == 42) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 10;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    return nullptr;
}
} // namespace

// The results file becomes unwritable while the games are played: the window says so after
// them, the old file is whole, and the players chosen before come back, their labels too.
TEST_F(Tournoi, FichierPerduPendantLesParties) {
    Issue = [](int32_t, int32_t) { return 1; };
    const fs::path ici = fs::current_path();
    fs::current_path(dossier);
    std::ofstream("ResultaTournoi") << "old results\n";
    p.joueurGauche = Hurnavi;
    p.joueurDroit = Hurnavi;
    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    const auto signalAvant = std::signal(SIGXFSZ, SIG_DFL);
    Derouler(ActiverTournoi1Click(p, a, "ResultaTournoi", DernierePartieLimiteLesFichiers), moteur);
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    fs::current_path(ici);

    EXPECT_EQ(Parties.size(), 42u);
    EXPECT_EQ(a.resultats.points[1], 12) << "the scores are complete all the same";
    EXPECT_EQ(a.messages, std::vector<std::string>{"Impossible d'ecrire ResultaTournoi!"});
    EXPECT_EQ(Lit(dossier / "ResultaTournoi"), "old results\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), {}), 1) << "no temporary left";
    EXPECT_EQ(p.joueurGauche, Hurnavi);
    EXPECT_EQ(p.joueurDroit, Hurnavi);
    ASSERT_FALSE(a.noms.empty());
    EXPECT_EQ(a.noms.back(), std::make_pair(int32_t{Hurnavi}, int32_t{Hurnavi}));
}

// The games shared out between threads: each of the 42 is played exactly once, whatever the
// number of threads, and each reaches `fin` in the round robin's order with its own outcome.
TEST(TournoiEnParallele, ChaquePartieJoueeUneFois) {
    for (const int32_t fils : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(fils) + " threads");
        std::mutex verrou;
        std::map<std::pair<int32_t, int32_t>, int> jouees;
        std::set<std::thread::id> threads;
        std::vector<int32_t> finies;
        JouerPartiesTournoi(
            fils,
            [&](const PartieDuTournoi& p) {
                finies.push_back(p.numero);
                EXPECT_EQ(p.issue.coups, 100 * p.gauche + p.droit) << "game " << p.numero;
            },
            [&](int32_t gauche, int32_t droit, Chercheur&) {
                {
                    const std::lock_guard<std::mutex> garde(verrou);
                    ++jouees[{gauche, droit}];
                    threads.insert(std::this_thread::get_id());
                }
                std::this_thread::yield(); // let the other threads take their games meanwhile
                return IssuePartie{3, RaisonFin::Coups, 100 * gauche + droit};
            });
        EXPECT_EQ(jouees.size(), 42u);
        for (const auto& [paire, fois] : jouees) {
            EXPECT_NE(paire.first, paire.second);
            EXPECT_EQ(fois, 1) << paire.first << " against " << paire.second;
        }
        std::vector<int32_t> ordre(42);
        std::iota(ordre.begin(), ordre.end(), 1);
        EXPECT_EQ(finies, ordre);
        EXPECT_LE(threads.size(), static_cast<std::size_t>(fils));
    }
}

namespace {
std::time_t Maintenant = 0;
std::time_t Pas = 0;
std::time_t HeureTest() {
    return Maintenant += Pas;
}

class PartieMachine : public testing::Test {
  protected:
    Silence a;
    Partie p;
    Chercheur moteur;
    void SetUp() override {
        a.partie = &p;
        p.pendule.source = HeureTest;
        Maintenant = 0;
        Pas = 0;
        NouvellePartie(p, a);
    }
    void Lance() { Derouler(LancerPartieClick(p, a), moteur); }
};
} // namespace

TEST_F(PartieMachine, OrdreDesRegles) {
    const struct {
        const char* nom;
        int32_t balle, minutesGauche, minutesDroite, heuresDroite, coups;
        int32_t resultat;
        RaisonFin raison;
    } cas[] = {
        {"right clock first, even with the ball on column 1", XY(1, 4), 0, 5, 0, 10, 1,
         RaisonFin::Temps},
        {"column 19 with the left clock out", XY(19, 4), 5, 0, 0, 10, 1, RaisonFin::BalleArrivee},
        {"left clock out", 180, 7, 0, 0, 10, 2, RaisonFin::Temps},
        {"left goal", BUT_GAUCHE, 0, 0, 0, 10, 2, RaisonFin::BalleArrivee},
        {"right goal", BUT_DROIT, 0, 0, 0, 10, 1, RaisonFin::BalleArrivee},
        {"300 moves go on", 180, 4, 4, 0, 300, 0, RaisonFin::Coups},
        {"the 301st is a draw", 180, 0, 0, 0, 301, 3, RaisonFin::Coups},
        {"only the minutes count", 180, 0, 1, 1, 10, 0, RaisonFin::Coups},
    };
    for (const auto& c : cas) {
        p.position = Position(c.balle);
        p.pendule.gauche.minutes = c.minutesGauche;
        p.pendule.droite.minutes = c.minutesDroite;
        p.pendule.droite.heures = c.heuresDroite;
        RaisonFin raison = RaisonFin::Coups;
        EXPECT_EQ(JugerPartie(p.position, p.pendule, c.coups, raison), c.resultat) << c.nom;
        if (c.resultat != 0) {
            EXPECT_EQ(raison, c.raison) << c.nom;
        }
    }
}

TEST_F(PartieMachine, PerteAuTempsEtLimiteDesCoups) {
    // Each move takes 61 s: the left side (first to move) passes 5 minutes on its 5th move.
    p.joueurGauche = Simplet;
    p.joueurDroit = Welkamp;
    Pas = 61;
    NouvellePartie(p, a);
    p.pendule.trait = 2; // the button starts a game from the left, whoever moved last
    Lance();
    EXPECT_EQ(p.issue.resultat, 2);
    EXPECT_EQ(p.issue.raison, RaisonFin::Temps);
    EXPECT_EQ(p.enCours, 0);
    EXPECT_STREQ(p.pendule.gauche.texte, "00:05:05");
    EXPECT_STREQ(p.pendule.droite.texte, "00:04:04");

    // Pressing again plays nothing and keeps the outcome.
    const Damier fin = p.position;
    p.issue.resultat = 2;
    Lance();
    EXPECT_EQ(p.position, fin);
    EXPECT_EQ(p.issue.resultat, 2);

    // A frozen clock: these two never settle, the 301st move draws.
    Pas = 0;
    NouvellePartie(p, a);
    Lance();
    EXPECT_EQ(p.issue.resultat, 3);
    EXPECT_EQ(p.issue.raison, RaisonFin::Coups);

    // The button does not reset the clocks: a left clock already out loses after one move.
    NouvellePartie(p, a);
    p.pendule.gauche.minutes = 5;
    Lance();
    EXPECT_EQ(p.issue.resultat, 2);
    EXPECT_EQ(p.pendule.trait, 2) << "exactly one move was played";
}

// "Lancer la Partie" on a finished game plays nothing, whoever the computers are: with two, the
// selection and the side to move are set for a new run first; with one on the left, nothing at
// all is touched.
TEST_F(PartieMachine, RienSurUnePartieFinie) {
    const struct {
        const char* nom;
        int32_t gauche, droit;
        int32_t traitApres; // the side the next clock step charges afterwards
        bool selectionApres;
    } cas[] = {
        {"a computer on the left, a human on the right", Hurnavi, Humain, 2, true},
        {"two computers", Hurnavi, Simplet, 1, false},
        {"two humans", Humain, Humain, 2, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        p.joueurGauche = c.gauche;
        p.joueurDroit = c.droit;
        p.position = Position(XY(19, 4), {XY(5, 5)}); // the left side has won
        p.enCours = false;
        p.modeSaut = p.sautEffectue = true;
        p.pendule.trait = 2;
        const Damier avant = p.position;
        auto travail = LancerPartieClick(p, a);
        EXPECT_EQ(travail, nullptr);
        EXPECT_EQ(p.position, avant);
        EXPECT_FALSE(p.enCours);
        EXPECT_EQ(p.pendule.trait, c.traitApres);
        EXPECT_EQ(p.modeSaut, c.selectionApres);
        EXPECT_EQ(p.sautEffectue, c.selectionApres);
    }
}
