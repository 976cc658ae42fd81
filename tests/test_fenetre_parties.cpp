// Whole games in the window's menu "Parties": saved as game records that the console's
// `replay` takes, opened again, stepped through with the keys, and played on from a move.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "FenetreEssai.h"

using essai::DossierTemporaire;
using essai::Fenetre;
using essai::Lit;
namespace fs = std::filesystem;

namespace {

// What `brandovel-cli replay` says of the file, and its exit status.
std::pair<int, std::string> Rejouer(const fs::path& fichier) {
    const std::string commande =
        std::string("'") + BRANDOVEL_CLI + "' replay '" + fichier.string() + "' 2>&1";
    FILE* tube = ::popen(commande.c_str(), "r");
    if (!tube) return {-1, {}};
    std::string sortie;
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, tube)) > 0)
        sortie.append(tampon, n);
    const int statut = ::pclose(tube);
    return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, sortie};
}

class Parties : public Fenetre {
  protected:
    DossierTemporaire dossier{"brandovel-parties"};

    void SetUp() override {
        Fenetre::SetUp();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        f->activateWindow();
    }
    void Touche(Qt::Key touche, Qt::KeyboardModifiers mods = Qt::ControlModifier) const {
        QTest::keyClick(f.get(), touche, mods);
    }
    // Saves the game with Ctrl+S under `nom` in the test's folder.
    fs::path Enregistre(const std::string& nom) {
        const fs::path fichier = dossier.chemin / nom;
        reponseDialogue = QString::fromStdString(fichier.string());
        Touche(Qt::Key_S);
        return fichier;
    }
    void Ouvre(const fs::path& fichier) {
        reponseDialogue = QString::fromStdString(fichier.string());
        Touche(Qt::Key_O);
    }
    const std::vector<CoupJoue>& Coups() const { return Acces().Historique().Coups(); }
};

} // namespace

// Saved, the game replays in the console; opened, it comes back whole, under its players, and
// its moves are stepped through with Ctrl+Home, Ctrl+Left, Ctrl+Right and Ctrl+End.
TEST_F(Parties, EnregistreeRouvertePasAPas) {
    EntreeJoueur(CoteDroit, Hurnavi).trigger();
    Clique(300);
    Clique(5);
    ASSERT_EQ(Coups().size(), 4u);
    const Damier fin = Jeu().position;
    std::vector<Damier> positions{Position(180)};
    for (const CoupJoue& c : Coups())
        positions.push_back(c.apres.position);

    const fs::path fichier = Enregistre("partie.partie");
    EXPECT_EQ(filtreVu.toStdString(), "Parties (*.partie);Tous les fichiers (*)");
    const std::string texte = Lit(fichier);
    EXPECT_NE(texte.find("left Humain\nright Hurnavi\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("result 0 unfinished\nmoves 4\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\nman 300\n"), std::string::npos) << texte;
    const auto [statut, sortie] = Rejouer(fichier);
    EXPECT_EQ(statut, 0) << sortie;
    EXPECT_EQ(sortie.rfind("record 1 Humain Hurnavi result 0 unfinished moves 4\n", 0), 0u)
        << sortie;

    Appuie("Nouveau");
    EntreeJoueur(CoteDroit, Introspect).trigger();
    Ouvre(fichier);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Jeu().position, fin);
    EXPECT_EQ(Jeu().joueurDroit, Hurnavi);
    EXPECT_EQ(Texte("NomJoueurDroit"), "Hurnavi");
    EXPECT_TRUE(EntreeJoueur(CoteDroit, Hurnavi).isChecked());
    EXPECT_EQ(Etat(), "Coup 4 sur 4");
    EXPECT_FALSE(Action("CoupSuivant1").isEnabled());

    const struct {
        Qt::Key touche;
        std::size_t coup;
    } pas[] = {{Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_End, 4},
               {Qt::Key_Left, 3}, {Qt::Key_Left, 2},  {Qt::Key_Home, 0},  {Qt::Key_Left, 0}};
    for (const auto& p : pas) {
        Touche(p.touche);
        EXPECT_EQ(Jeu().position, positions[p.coup]) << p.coup;
        EXPECT_EQ(Etat(), QString("Coup %1 sur 4").arg(p.coup));
        EXPECT_EQ(Action("CoupPrecedent1").isEnabled(), p.coup > 0);
        EXPECT_EQ(Action("CoupSuivant1").isEnabled(), p.coup < 4);
    }

    // Play goes on from the second move: the two after it go, the new move and its reply come.
    Touche(Qt::Key_Right);
    Touche(Qt::Key_Right);
    Clique(7);
    ASSERT_EQ(Coups().size(), 4u);
    EXPECT_EQ(Coups()[2].coup, (CoupNote{7, {}}));
    EXPECT_NE(Jeu().position, fin);
    EXPECT_FALSE(Action("CoupSuivant1").isEnabled());
    const fs::path suite = Enregistre("suite.partie");
    const std::string autre = Lit(suite);
    EXPECT_EQ(autre.find("\nman 5\n"), std::string::npos) << autre;
    EXPECT_NE(autre.find("\nman 7\n"), std::string::npos) << autre;
    EXPECT_EQ(Rejouer(suite).first, 0);
}

// A file that is not a game, or whose moves the rules refuse, is said in a message box; the
// game, its players and its moves to take back stay as they were.
TEST_F(Parties, FichierFautifSansEffet) {
    Clique(300);
    const Damier avant = Jeu().position;
    const fs::path bon = Enregistre("bon.partie");
    const std::string texte = Lit(bon);
    const auto remplace = [&](const std::string& de, const std::string& par) {
        std::string t = texte;
        const std::size_t i = t.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        return i == std::string::npos ? t : t.replace(i, de.size(), par);
    };
    const struct {
        const char* nom;
        std::string contenu; // empty: no file at all
        const char* message;
    } cas[] = {
        {"no file", "", "Impossible de lire la partie!"},
        {"a position, not a game",
         Lit(fs::path(BRANDOVEL_SOURCES) / "tests" / "positions" / "colonnes.korv"),
         "Partie illisible!"},
        {"a man on a man", remplace("\nman 300\n", "\nman 180\n"), "Partie illisible!"},
        {"an unknown player", remplace("right Introspect", "right Personne"), "Partie illisible!"},
        {"a count that differs", remplace("moves 2", "moves 3"), "Partie illisible!"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path fichier = dossier.chemin / "fautif.partie";
        fs::remove(fichier);
        if (!c.contenu.empty()) std::ofstream(fichier, std::ios::binary) << c.contenu;
        messages.clear();
        Ouvre(fichier);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
        EXPECT_EQ(Jeu().position, avant);
        EXPECT_EQ(Jeu().joueurDroit, Introspect);
        EXPECT_EQ(Coups().size(), 2u);
        EXPECT_TRUE(Action("AnnulerCoup1").isEnabled());
    }
    Ouvre(bon);
    EXPECT_EQ(Jeu().position, avant) << "the good file opens";
}

// A game between computers played with "Lancer la Partie" is saved once over, with how it
// ended, and replays to the same end.
TEST_F(Parties, PartieEntreMachinesEnregistree) {
    EntreeJoueur(CoteGauche, Welkamp).trigger();
    EntreeJoueur(CoteDroit, Simplet).trigger();
    Met(Position(180, {181, 200, 162}));
    Appuie("LancerPartie");
    ASSERT_FALSE(Jeu().enCours);
    const fs::path fichier = Enregistre("machines.partie");
    const std::string texte = Lit(fichier);
    const IssuePartie i = Jeu().issue;
    EXPECT_NE(texte.find("left Welkamp\nright Simplet\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("result " + std::to_string(i.resultat) + " " + NomRaison(i.raison) +
                         "\nmoves " + std::to_string(i.coups) + "\n"),
              std::string::npos)
        << texte;
    const auto [statut, sortie] = Rejouer(fichier);
    EXPECT_EQ(statut, 0) << sortie;
    // Opened again: at its end, the game is over; a move back, it goes on.
    Appuie("Nouveau");
    Ouvre(fichier);
    EXPECT_FALSE(Jeu().enCours);
    Touche(Qt::Key_Left);
    EXPECT_TRUE(Jeu().enCours);
}

// What puts another game in place of the one shown keeps it: Ctrl+Z, once the new game has
// nothing to take back, brings the whole game back, its moves to take back and its record.
TEST_F(Parties, UnePartieRemplaceeRevient) {
    Clique(5);
    const fs::path autre = Enregistre("autre.partie");
    const fs::path position = dossier.chemin / "autre.korv";
    ASSERT_EQ(EcritDamierNom(Position(100, {7}), position.c_str()), 1);
    const struct {
        const char* nom;
        std::function<void()> remplacer;
    } cas[] = {
        {"the button Nouvelle Partie", [&] { Appuie("Nouveau"); }},
        {"Ctrl+N", [&] { Touche(Qt::Key_N); }},
        {"Ouvrir Position",
         [&] {
             reponseDialogue = QString::fromStdString(position.string());
             Action("OuvrirPosition1").trigger();
         }},
        {"Ouvrir une partie", [&] { Ouvre(autre); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Appuie("Nouveau");
        Clique(300);
        Clique(301);
        const Damier joue = Jeu().position;
        const std::vector<CoupJoue> coups = Coups();
        ASSERT_EQ(coups.size(), 4u);
        c.remplacer();
        ASSERT_NE(Jeu().position, joue);
        EXPECT_TRUE(Action("AnnulerCoup1").isEnabled());
        Touche(Qt::Key_Z);
        EXPECT_EQ(Jeu().position, joue);
        EXPECT_EQ(Coups().size(), coups.size());
        EXPECT_EQ(Etat(), "Partie precedente reprise");
        EXPECT_TRUE(Jeu().enCours);
        // And its moves are taken back as before.
        Touche(Qt::Key_Z);
        EXPECT_EQ(Jeu().position, coups[1].apres.position);
    }
}
