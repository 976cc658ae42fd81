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
#include "Horloges.h"
#include "Moteur.h"
#include "PartieMachines.h"
#include "Tournoi.h"

namespace {

namespace fs = std::filesystem;

class Silence : public Affichage {
  public:
    int scores = 0;
    std::vector<std::string> messages;
    std::vector<std::pair<int32_t, int32_t>> noms;
    void DessinerDamier() override {}
    void MarquerCase(int32_t, TypeMarque, ModeMarque) override {}
    void AfficherPlateau() override {}
    void AfficherTemps() override {}
    void AfficherMessage(const char* t) override { messages.push_back(t); }
    void EmettreBip() override {}
    void AfficherScores() override { ++scores; }
    void AfficherNomsJoueurs() override { noms.emplace_back(JoueurGauche, JoueurDroit); }
};

// The outcome of each game, by pair, for a tournament without real games.
int32_t (*Issue)(int32_t gauche, int32_t droit);
std::vector<std::pair<int32_t, int32_t>> Parties;

void PartieSimulee(Affichage&) {
    EXPECT_EQ(DamierCourant, Position(180)) << "every game starts from a new game";
    Parties.emplace_back(JoueurGauche, JoueurDroit);
    ResultatPartie = Issue(JoueurGauche, JoueurDroit);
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
    void SetUp() override {
        fs::create_directories(dossier);
        Parties.clear();
        JoueurGauche = Humain;
        JoueurDroit = Introspect;
    }
    void TearDown() override { fs::remove_all(dossier); }

    std::string Joue(int32_t (*issue)(int32_t, int32_t)) {
        Issue = issue;
        const fs::path f = dossier / "ResultaTournoi";
        EXPECT_EQ(JouerTournoi(a, f.c_str(), PartieSimulee), IssueTournoi::Ecrit);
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
    EXPECT_EQ(JoueurGauche, Humain) << "the kinds chosen before come back";
    EXPECT_EQ(JoueurDroit, Introspect);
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
    EXPECT_EQ(PointsTournoi[Gusmir], 24);
    // Others: 2 points per right-side win against non-Gusmir players (5 each).
    for (int32_t k : {1, 2, 3, 5, 6, 7})
        EXPECT_EQ(PointsTournoi[k], 10);
    EXPECT_EQ(SdosTournoi[Gusmir], 2 * 6 * 10) << "each opponent beaten on both sides counts twice";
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
    EXPECT_EQ(TableauCroise[1][2], 2);
    EXPECT_EQ(TableauCroise[2][1], 0);
    EXPECT_EQ(TableauCroise[3][1], 2);
    EXPECT_EQ(TableauCroise[1][3], 1);
    EXPECT_EQ(TableauCroise[4][4], 0);
    EXPECT_EQ(PointsTournoi[1], 2 + 2 + 0 + 8 + 1); // 2 wins, 1 loss, 9 draws = 13
    EXPECT_EQ(PointsTournoi[2], 10);
    EXPECT_EQ(PointsTournoi[3], 2 + 11);
    EXPECT_EQ(SdosTournoi[1], 2 * PointsTournoi[2]);
    EXPECT_EQ(SdosTournoi[3], PointsTournoi[1]);
    EXPECT_EQ(SdosTournoi[4], 0);
}

TEST_F(Tournoi, FichierImpossible) {
    Issue = [](int32_t, int32_t) { return 1; };
    EXPECT_EQ(JouerTournoi(a, (dossier / "absent" / "r").c_str(), PartieSimulee),
              IssueTournoi::FichierImpossible);
    EXPECT_EQ(PointsTournoi[1], 12) << "the scores are complete all the same";

    // A directory in the file's place: refused with the window's message before any game.
    const fs::path ici = fs::current_path();
    fs::create_directories(dossier / "ResultaTournoi");
    fs::current_path(dossier);
    Parties.clear();
    JoueurGauche = Hurnavi;
    JoueurDroit = Hurnavi;
    ActiverTournoi1Click(a, PartieSimulee);
    fs::current_path(ici);
    EXPECT_EQ(a.messages, std::vector<std::string>{"Impossible d'ecrire ResultaTournoi!"});
    EXPECT_TRUE(Parties.empty()) << "no game played";
    EXPECT_EQ(JoueurGauche, Hurnavi);
    EXPECT_EQ(JoueurDroit, Hurnavi);
    EXPECT_TRUE(fs::is_directory(dossier / "ResultaTournoi")) << "nothing replaced it";
    EXPECT_TRUE(fs::is_empty(dossier / "ResultaTournoi"));
}

namespace {
// The last game leaves the results file unwritable: a file size limit (which binds root too),
// its signal ignored so that the write fails instead.
void DernierePartieLimiteLesFichiers(Affichage& a) {
    PartieSimulee(a);
    if (Parties.size() == 42) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 10;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
}
} // namespace

// The results file becomes unwritable while the games are played: the window says so after
// them, the old file is whole, and the players chosen before come back, their labels too.
TEST_F(Tournoi, FichierPerduPendantLesParties) {
    Issue = [](int32_t, int32_t) { return 1; };
    const fs::path ici = fs::current_path();
    fs::current_path(dossier);
    std::ofstream("ResultaTournoi") << "old results\n";
    JoueurGauche = Hurnavi;
    JoueurDroit = Hurnavi;
    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    const auto signalAvant = std::signal(SIGXFSZ, SIG_DFL);
    ActiverTournoi1Click(a, DernierePartieLimiteLesFichiers);
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    fs::current_path(ici);

    EXPECT_EQ(Parties.size(), 42u);
    EXPECT_EQ(PointsTournoi[1], 12) << "the scores are complete all the same";
    EXPECT_EQ(a.messages, std::vector<std::string>{"Impossible d'ecrire ResultaTournoi!"});
    EXPECT_EQ(Lit(dossier / "ResultaTournoi"), "old results\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), {}), 1) << "no temporary left";
    EXPECT_EQ(JoueurGauche, Hurnavi);
    EXPECT_EQ(JoueurDroit, Hurnavi);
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
            [&](int32_t gauche, int32_t droit) {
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
std::time_t Horloge() {
    return Maintenant += Pas;
}

class PartieMachine : public testing::Test {
  protected:
    Silence a;
    void SetUp() override {
        SourceTemps = Horloge;
        Maintenant = 0;
        Pas = 0;
        NouvellePartie(a);
    }
    void TearDown() override {
        SourceTemps = [] { return std::time(nullptr); };
    }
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
        {"column 19 with the left clock out", XY(19, 4), 5, 0, 0, 10, 1, RaisonFin::Balle},
        {"left clock out", 180, 7, 0, 0, 10, 2, RaisonFin::Temps},
        {"left goal", BUT_GAUCHE, 0, 0, 0, 10, 2, RaisonFin::Balle},
        {"right goal", BUT_DROIT, 0, 0, 0, 10, 1, RaisonFin::Balle},
        {"300 moves go on", 180, 4, 4, 0, 300, 0, RaisonFin::Coups},
        {"the 301st is a draw", 180, 0, 0, 0, 301, 3, RaisonFin::Coups},
        {"only the minutes count", 180, 0, 1, 1, 10, 0, RaisonFin::Coups},
    };
    for (const auto& c : cas) {
        DamierCourant = Position(c.balle);
        HorlogeGauche.minutes = c.minutesGauche;
        HorlogeDroite.minutes = c.minutesDroite;
        HorlogeDroite.heures = c.heuresDroite;
        RaisonFin raison = RaisonFin::Coups;
        EXPECT_EQ(JugerPartie(c.coups, raison), c.resultat) << c.nom;
        if (c.resultat != 0) {
            EXPECT_EQ(raison, c.raison) << c.nom;
        }
    }
}

TEST_F(PartieMachine, PerteAuTempsEtLimiteDesCoups) {
    // Each move takes 61 s: the left side (first to move) passes 5 minutes on its 5th move.
    JoueurGauche = Simplet;
    JoueurDroit = Welkamp;
    Pas = 61;
    NouvellePartie(a);
    CoteAuTrait = 2; // the button starts a game from the left, whoever moved last
    LancerPartieClick(a);
    EXPECT_EQ(ResultatPartie, 2);
    EXPECT_EQ(RaisonFinPartie, RaisonFin::Temps);
    EXPECT_EQ(PartieEnCours, 0);
    EXPECT_STREQ(HorlogeGauche.texte, "00:05:05");
    EXPECT_STREQ(HorlogeDroite.texte, "00:04:04");

    // Pressing again plays nothing and keeps the outcome.
    const Damier fin = DamierCourant;
    ResultatPartie = 2;
    LancerPartieClick(a);
    EXPECT_EQ(DamierCourant, fin);
    EXPECT_EQ(ResultatPartie, 2);

    // A frozen clock: these two never settle, the 301st move draws.
    Pas = 0;
    NouvellePartie(a);
    LancerPartieClick(a);
    EXPECT_EQ(ResultatPartie, 3);
    EXPECT_EQ(RaisonFinPartie, RaisonFin::Coups);

    // The button does not reset the clocks: a left clock already out loses after one move.
    NouvellePartie(a);
    HorlogeGauche.minutes = 5;
    LancerPartieClick(a);
    EXPECT_EQ(ResultatPartie, 2);
    EXPECT_EQ(CoteAuTrait, 2) << "exactly one move was played";
}
