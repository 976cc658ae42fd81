// The window's file commands: "Ouvrir Position" and "Enregistrer Position" through the file
// dialogs (answered by the test), and the tournament's results file that cannot be written.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FenetreEssai.h"
#include "PositionTexte.h"

using essai::DossierCourant;
using essai::DossierTemporaire;
using essai::Fenetre;
namespace fs = std::filesystem;

// A position opened while the ball is selected, or in the middle of a jump sequence, ends the
// selection: the next click on the new board is an ordinary placement, answered by the computer.
TEST_F(Fenetre, OuvrirPositionFinitLaSelection) {
    const DossierTemporaire temporaire("brandovel-ui-o");
    const fs::path& dossier = temporaire.chemin;
    const Damier neuve = Position(XY(10, 10), {XY(3, 3)});
    ASSERT_EQ(EcritDamierNom(neuve, (dossier / "neuve.korv").c_str()), 1);
    reponseDialogue = QString::fromStdString((dossier / "neuve.korv").string());
    Jeu().joueurDroit = Hurnavi;
    for (const int32_t sauts : {0, 1}) {
        SCOPED_TRACE(sauts ? "after one jump of a sequence" : "ball selected");
        Met(Position(180, {181, 183}));
        Clique(180);
        if (sauts) Clique(182);
        ASSERT_TRUE(Jeu().modeSaut);
        ASSERT_EQ(Jeu().sautEffectue, sauts == 1);
        Action("OuvrirPosition1").trigger();
        EXPECT_EQ(Jeu().position, neuve);
        EXPECT_FALSE(Jeu().modeSaut);
        EXPECT_FALSE(Jeu().sautEffectue);
        messages.clear();
        Clique(XY(15, 15));
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(EtatCase(Jeu().position, XY(15, 15)), Pierre);
        EXPECT_NE(Jeu().position, Position(XY(10, 10), {XY(3, 3), XY(15, 15)}))
            << "the computer replied";
    }
}

TEST_F(Fenetre, OuvrirEtEnregistrerPosition) {
    const DossierTemporaire temporaire("brandovel-ui");
    const fs::path& dossier = temporaire.chemin;
    const Damier p = Position(XY(4, 4), {XY(5, 5), XY(19, 1)});
    Met(p);

    reponseDialogue = QString::fromStdString((dossier / "ma.korv").string());
    Action("EnregistrerPosition1").trigger();
    EXPECT_EQ(filtreVu, "Korv files (*.korv)");
    EXPECT_TRUE(fichierPropose.endsWith("korvanet.korv"));

    Met(Position(180));
    Jeu().enCours = 0;
    Action("OuvrirPosition1").trigger();
    EXPECT_TRUE(fichierPropose.endsWith("goban.gob"));
    EXPECT_EQ(Jeu().position, p);
    EXPECT_EQ(Jeu().enCours, 1);

    // A bad file: the routine's line, a message, and the game unchanged.
    std::ofstream(dossier / "neuf.korv") << "| + + + + @ + + + + |\n!\n";
    reponseDialogue = QString::fromStdString((dossier / "neuf.korv").string());
    const Horloge gauche = Jeu().pendule.gauche;
    testing::internal::CaptureStdout();
    Action("OuvrirPosition1").trigger();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the file opened: no Pb line";
    EXPECT_EQ(messages.back(), "Position illisible!");
    EXPECT_EQ(Jeu().position, p);
    EXPECT_STREQ(Jeu().pendule.gauche.texte, gauche.texte);

    // Cancelling either dialog does nothing.
    reponseDialogue.clear();
    messages.clear();
    Action("OuvrirPosition1").trigger();
    Action("EnregistrerPosition1").trigger();
    EXPECT_EQ(Jeu().position, p);
    EXPECT_TRUE(messages.empty());

    // A save that cannot be written says so.
    reponseDialogue = QString::fromStdString((dossier / "absent" / "x.korv").string());
    testing::internal::CaptureStdout();
    Action("EnregistrerPosition1").trigger();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Pb EcritDamierNom\n");
    EXPECT_EQ(messages, std::vector<std::string>{"Impossible d'ecrire la position!"});

    // Endless input is refused at once; the game is unchanged.
    messages.clear();
    reponseDialogue = "/dev/zero";
    Action("OuvrirPosition1").trigger();
    EXPECT_EQ(messages, std::vector<std::string>{"Position illisible!"});
    EXPECT_EQ(Jeu().position, p);
}

// A finished game (ball in either goal) would save as a file that cannot be opened: refused,
// nothing written, the dialog not even shown.
TEST_F(Fenetre, EnregistrerPartieFinieRefuse) {
    const DossierTemporaire temporaire("brandovel-ui-fini");
    const fs::path& dossier = temporaire.chemin;
    for (const int32_t but : {BUT_GAUCHE, BUT_DROIT}) {
        SCOPED_TRACE(but == BUT_GAUCHE ? "left goal" : "right goal");
        messages.clear();
        Damier fini = Position(but, {XY(3, 3)});
        MettreCase(fini, but, Balle);
        Met(fini);
        fichierPropose.clear();
        reponseDialogue = QString::fromStdString((dossier / "fini.korv").string());
        Action("EnregistrerPosition1").trigger();
        EXPECT_EQ(messages.size(), 1u);
        if (!messages.empty()) {
            EXPECT_NE(messages.back().find("non enregistree"), std::string::npos)
                << messages.back();
        }
        EXPECT_FALSE(fs::exists(dossier / "fini.korv"));
        EXPECT_TRUE(fichierPropose.isEmpty()) << "no dialog";
        EXPECT_EQ(Jeu().position, fini);
    }
}

// "Enregistrer Position" writes through a link, into a pipe or a device, under a long name,
// and refuses a directory with its message.
TEST_F(Fenetre, EnregistrerSelonLaCible) {
    const DossierTemporaire temporaire("brandovel-ui-cible");
    const fs::path& dossier = temporaire.chemin;
    fs::create_directories(dossier / "ailleurs");
    const Damier p = Position(XY(4, 4), {XY(5, 5)});
    Met(p);
    const std::string texte = EcritDamierTexte(p);
    auto contenu = [](const fs::path& c) {
        std::ifstream fichier(c, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(fichier), {});
    };

    std::ofstream(dossier / "ailleurs" / "vrai.korv") << "old\n";
    fs::permissions(dossier / "ailleurs" / "vrai.korv", fs::perms(0600));
    fs::create_symlink("ailleurs/vrai.korv", dossier / "lien.korv");
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0644), 0);
    const int tube = ::open((dossier / "tube").c_str(), O_RDWR | O_NONBLOCK); // both ends
    ASSERT_GE(tube, 0);
    const bool appareil = ::mknod((dossier / "nul").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    fs::create_directories(dossier / "dossier.korv");
    const std::string nomLong(250, 'k');

    const struct {
        fs::path nom;
        bool ecrit;
    } cas[] = {
        {dossier / "lien.korv", true},     {dossier / "tube", true},  {dossier / "nul", true},
        {dossier / "dossier.korv", false}, {dossier / nomLong, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.filename().string().substr(0, 20));
        if (c.nom.filename() == "nul" && !appareil) continue;
        messages.clear();
        reponseDialogue = QString::fromStdString(c.nom.string());
        testing::internal::CaptureStdout();
        Action("EnregistrerPosition1").trigger();
        const std::string sortie = testing::internal::GetCapturedStdout();
        EXPECT_EQ(sortie, c.ecrit ? "" : "Pb EcritDamierNom\n");
        EXPECT_EQ(messages, c.ecrit ? std::vector<std::string>{}
                                    : std::vector<std::string>{"Impossible d'ecrire la position!"});
    }
    EXPECT_TRUE(fs::is_symlink(dossier / "lien.korv"));
    EXPECT_EQ(contenu(dossier / "ailleurs" / "vrai.korv"), texte);
    EXPECT_EQ(fs::status(dossier / "ailleurs" / "vrai.korv").permissions(), fs::perms(0600));
    std::string recu(2 * texte.size(), '\0');
    const ssize_t n = ::read(tube, recu.data(), recu.size());
    recu.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(recu, texte);
    ::close(tube);
    EXPECT_EQ(fs::symlink_status(dossier / "tube").type(), fs::file_type::fifo);
    if (appareil) {
        EXPECT_EQ(fs::symlink_status(dossier / "nul").type(), fs::file_type::character);
    }
    EXPECT_TRUE(fs::is_empty(dossier / "dossier.korv"));
    EXPECT_EQ(contenu(dossier / nomLong), texte);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier), {}), appareil ? 6 : 5)
        << "no temporary left";
}

// While the computer thinks, the window paints and drops the user's clicks: they are not
// carried out after its reply either. The search is held on a latch until a stray click has
// been dropped and a paint has been seen, so "during the reply" is certain.

// A results file that cannot be written is said before any game is played.
TEST_F(Fenetre, TournoiSansFichierPossible) {
    const DossierTemporaire temporaire("brandovel-ui-sans");
    bool occupe = false;
    {
        const DossierCourant la(temporaire.chemin);
        fs::remove(temporaire.chemin); // the working directory is gone: nothing can be written
        Action("ActiverTournoi1").trigger();
        occupe = Occupe();
    }
    EXPECT_FALSE(occupe) << "no game started";
    EXPECT_EQ(messages, std::vector<std::string>{"Impossible d'ecrire ResultaTournoi!"});
    EXPECT_EQ(Jeu().position, Position(180));
    EXPECT_EQ(Texte("ScoreGusmir"), "0");
}
