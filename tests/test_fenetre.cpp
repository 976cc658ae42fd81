// The window, run headless: start-up state, the board's pixels, real mouse events on the board,
// the menus and the file commands. Message boxes, beeps and dialogs are observed, not shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Aides.h"
#include "Conseil.h"
#include "FenetreKorvanet.h"
#include "Horloges.h"
#include "PartieMachines.h"
#include "Pixels.h"
#include "Plateforme.h"
#include "PositionTexte.h"
#include "Tournoi.h"
#include "Traductions.h"
#include "Version.h"

namespace {

namespace fs = std::filesystem;

class Fenetre : public testing::Test {
  protected:
    std::vector<std::string> messages;
    int bips = 0;
    std::unique_ptr<TBrandovel> f;
    Bitmap goban = ChargerBitmapRessource("GOBAN19X19");
    QString reponseDialogue;
    QString filtreVu, fichierPropose;

    void SetUp() override {
        IntercepteMessage = [this](const QString& t) { messages.push_back(t.toStdString()); };
        IntercepteBip = [this] { ++bips; };
        ExecuterDialogue = [this](QFileDialog& d) {
            filtreVu = d.nameFilters().join(";");
            fichierPropose = d.selectedFiles().value(0);
            return reponseDialogue;
        };
        f = std::make_unique<TBrandovel>();
    }
    void TearDown() override {
        f.reset();
        IntercepteMessage = nullptr;
        IntercepteBip = nullptr;
    }

    // Lets the window's engine work end (a reply, a computer game, a tournament).
    static void Attend(TBrandovel& fenetre) { QTRY_VERIFY_WITH_TIMEOUT(!fenetre.Occupe(), 120000); }
    void Attend() { Attend(*f); }
    void Clique(int32_t c) {
        QTest::mousePress(f->ImageGoban, Qt::LeftButton, {},
                          QPoint(15 + 25 * (Colonne[c] - 1), 15 + 25 * (Ligne[c] - 1)));
        QTest::mouseRelease(f->ImageGoban, Qt::LeftButton, {},
                            QPoint(15 + 25 * (Colonne[c] - 1), 15 + 25 * (Ligne[c] - 1)));
        Attend();
    }
    void Bouton(QPushButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        Attend();
    }
    void Met(const Damier& d) {
        f->Jeu().position = d;
        f->DessinerDamier();
        f->AfficherPlateau();
    }
    QRgb Ecran(int x, int y) { return f->ImageGoban->Contenu().Pixel(x, y); }
};

std::string Lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

QRgb Et(QRgb a, QRgb b) {
    return (a & b) | 0xFF000000u;
}

} // namespace

TEST_F(Fenetre, EtatAuDemarrage) {
    EXPECT_EQ(f->windowTitle(), "Brandovel");
    EXPECT_FALSE(f->windowIcon().isNull());
    const std::pair<QLabel*, const char*> labels[] = {
        {f->NomJoueurGauche, "Humain"}, {f->NomJoueurDroit, "Introspect"},
        {f->TempsGauche, "00:00:00"},   {f->TempsDroit, "00:00:00"},
        {f->EvalGauche, "0"},           {f->EvalDroite, "0"},
        {f->ScoreIntrospect, "0"},      {f->Label11, "Hurnavi"},
    };
    for (const auto& [l, texte] : labels)
        EXPECT_EQ(l->text().toStdString(), texte);
    EXPECT_EQ(f->CoupTermine->geometry(), QRect(16, 200, 145, 65));
    EXPECT_EQ(f->ImageGoban->geometry(), QRect(208, 8, 480, 480));
    EXPECT_EQ(f->ButDroit->geometry(), QRect(696, 240, 23, 23));
    for (int32_t cote = 1; cote <= 2; ++cote)
        for (int32_t k = 0; k < 8; ++k)
            EXPECT_EQ(f->EntreesJoueurs[cote][k]->isChecked(),
                      (cote == 1 && k == Humain) || (cote == 2 && k == Introspect));
    EXPECT_TRUE(f->Son1->isChecked());
    EXPECT_EQ(f->EntreesJoueurs[1][6]->text(), "Hur Navi");
    EXPECT_EQ(f->Jeu().position, Position(180));
    EXPECT_EQ(f->Jeu().enCours, 1);

    // The board shows the bare picture everywhere but in the ball's square.
    const int bx = SpriteX(180), by = SpriteY(180);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x) {
            if (x >= bx && x < bx + 23 && y >= by && y < by + 23) continue;
            ASSERT_EQ(Ecran(x, y), goban.Pixel(x, y)) << x << "," << y;
        }
}

// The window keeps the size its board and controls need: it cannot be stretched.
TEST_F(Fenetre, TailleFixe) {
    f->show();
    f->layout()->activate();
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_GE(f->minimumWidth(), 750);
    EXPECT_GE(f->minimumHeight(), 514);
    f->resize(1200, 900);
    EXPECT_EQ(f->size(), f->minimumSize());
}

TEST_F(Fenetre, ImageAbsente) {
    try {
        ChargerBitmapRessource("goban9x9");
        FAIL() << "a missing picture must stop the construction";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("goban9x9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ChargerBitmapRessource("marqueinversee").Largeur(), 23) << "names ignore case";
}

TEST_F(Fenetre, CompositionDesSprites) {
    const Bitmap noire = ChargerBitmapRessource("petitepierrenoire");
    const Bitmap blanche = ChargerBitmapRessource("PetitePierreBlanche");
    Met(Position(180, {0}));
    const int bx = SpriteX(180), by = SpriteY(180);
    EXPECT_EQ(Ecran(bx + 11, by + 11), noire.Pixel(11, 11))
        << "inside the disc: the stone's colour";
    EXPECT_EQ(Ecran(bx, by), Et(goban.Pixel(bx, by), 0xFCFCFC)) << "corner: nearly unchanged";
    EXPECT_EQ(Ecran(4 + 11, 4 + 11), blanche.Pixel(11, 11));

    // A dark dot on a man: black disc 11 pixels across, the stone around it.
    f->MarquerCase(0, MarqueRonde, ModeMarque::Sombre);
    EXPECT_EQ(Ecran(4 + 11, 4 + 11), 0xFF000000u);
    EXPECT_EQ(Ecran(4 + 11 + 5, 4 + 11), 0xFF000000u);
    EXPECT_EQ(Ecran(4 + 11 + 6, 4 + 11), blanche.Pixel(17, 11));

    // A complete dot on an empty crossing: white centre, black ring, wood outside.
    const int32_t c = 200;
    const int cx = SpriteX(c) + 11, cy = SpriteY(c) + 11;
    f->MarquerCase(c, MarqueRonde, ModeMarque::Complete);
    EXPECT_EQ(Ecran(cx, cy), 0xFFFFFFFFu);
    EXPECT_EQ(Ecran(cx + 4, cy), 0xFFFFFFFFu);
    EXPECT_EQ(Ecran(cx + 5, cy), 0xFF000000u);
    EXPECT_EQ(Ecran(cx + 7, cy + 7), goban.Pixel(cx + 7, cy + 7));

    // The triangle: white inside its 7-pixel base, black rim one pixel wider.
    f->MarquerCase(180, Marque, ModeMarque::Complete);
    EXPECT_EQ(Ecran(bx + 11, by + 14), 0xFFFFFFFFu);
    EXPECT_EQ(Ecran(bx + 14, by + 14), 0xFFFFFFFFu);
    EXPECT_EQ(Ecran(bx + 15, by + 14), 0xFF000000u);
}

TEST_F(Fenetre, BalleDansLeButGauche) {
    const Bitmap fond = ChargerBitmapRessource("IntersectionVideFond");
    const Bitmap noire = ChargerBitmapRessource("PetitePierreNoire");
    Damier d{};
    MettreCase(d, BUT_GAUCHE, Balle);
    FixeCaseBalle(d, BUT_GAUCHE);
    Met(d);
    const Bitmap& gauche = f->ButGauche->Contenu();
    const Bitmap& droit = f->ButDroit->Contenu();
    EXPECT_EQ(gauche.Pixel(11, 11), noire.Pixel(11, 11));
    EXPECT_EQ(droit.Pixel(10, 10), fond.Pixel(10, 10));
    EXPECT_EQ(droit.Pixel(22, 5), 0xFFC0C0C0u) << "silver strip beyond the 21 x 21 patch";
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x)
            ASSERT_EQ(Ecran(x, y), goban.Pixel(x, y));

    // A goal always gets the complete mark, and it goes into the control without a paint.
    f->MarquerCase(BUT_DROIT, Marque, ModeMarque::Sombre);
    EXPECT_EQ(f->ButDroit->Contenu().Pixel(11, 12), 0xFFFFFFFFu);
}

TEST_F(Fenetre, CaseDuPoint) {
    const struct {
        int x, y, c;
    } cas[] = {{0, 0, 0},     {24, 24, 0},   {25, 0, 1},      {0, 25, 19}, {474, 474, 360},
               {475, 10, -1}, {10, 479, -1}, {240, 240, 180}, {-1, 5, -1}};
    for (const auto& c : cas)
        EXPECT_EQ(CaseDuPoint(c.x, c.y), c.c) << c.x << "," << c.y;
}

TEST_F(Fenetre, ClicsALaSouris) {
    f->Jeu().joueurDroit = Humain;
    Clique(180); // no jump: beep, then the message
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"Coup Illegal!"});

    Met(Position(180, {181, 183, 185}));
    messages.clear();
    bips = 0;
    Clique(180);
    Clique(182);
    Clique(184);
    Clique(186);
    EXPECT_EQ(bips, 4);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f->Jeu().position, Position(186));
    EXPECT_EQ(f->Jeu().modeSaut, 0);
    EXPECT_EQ(f->Jeu().pendule.trait, 2) << "one clock step for the whole sequence";

    // A dot on each destination after the first jump: complete dots at 142-ish are white.
    Met(Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}));
    Clique(180);
    QTest::mouseClick(f->ButGauche, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<std::string>{"Le joueur droit a gagne!"});
    EXPECT_EQ(f->Jeu().enCours, 0);
    Clique(5);
    EXPECT_EQ(EtatCase(f->Jeu().position, 5), Vide) << "clicks are ignored once the game is over";

    Bouton(f->Nouveau);
    EXPECT_EQ(f->Jeu().position, Position(180));
    EXPECT_EQ(f->Jeu().enCours, 1);
}

TEST_F(Fenetre, ReponseDeLOrdinateur) {
    f->Jeu().joueurDroit = Hurnavi;
    Clique(300);
    EXPECT_EQ(EtatCase(f->Jeu().position, 300), Pierre);
    EXPECT_EQ(EtatCase(f->Jeu().position, 179), Pierre) << "Hurnavi on the right answers in front";
    EXPECT_EQ(Ecran(SpriteX(179) + 11, SpriteY(179) + 11), 0xFF000000u) << "its man's black dot";
    EXPECT_EQ(f->EvalDroite->text(), "27");
    EXPECT_EQ(bips, 2);

    f->Son1->trigger();
    EXPECT_FALSE(f->Son1->isChecked());
    Clique(301);
    EXPECT_EQ(bips, 2) << "no beep without Son";
    f->Son1->trigger();
    EXPECT_TRUE(f->Son1->isChecked());

    // "Coup Termine" passes the move to the right computer player.
    const Damier avant = f->Jeu().position;
    Bouton(f->CoupTermine);
    EXPECT_NE(f->Jeu().position, avant);
}

TEST_F(Fenetre, MenusDesJoueurs) {
    f->EntreesJoueurs[1][6]->trigger();
    EXPECT_EQ(f->Jeu().joueurGauche, Hurnavi);
    EXPECT_EQ(f->NomJoueurGauche->text(), "Hurnavi");
    for (int32_t k = 0; k < 8; ++k)
        EXPECT_EQ(f->EntreesJoueurs[1][k]->isChecked(), k == 6);
    f->EntreesJoueurs[1][6]->trigger(); // the entry already checked
    EXPECT_TRUE(f->EntreesJoueurs[1][6]->isChecked());
    f->EntreesJoueurs[2][0]->trigger();
    EXPECT_EQ(f->Jeu().joueurDroit, Humain);
    EXPECT_EQ(f->NomJoueurDroit->text(), "Humain");

    // Entries without an action change nothing, not even a check mark.
    const Damier avant = f->Jeu().position;
    for (QAction* a : {f->Ouvrir1, f->EnregistrerPartie1, f->N1000Noeuds1, f->AlphaBeta1,
                       f->PNSearch1, f->N1SecondeparCoup1}) {
        a->trigger();
        EXPECT_FALSE(a->isChecked());
    }
    EXPECT_EQ(f->Jeu().position, avant);
    EXPECT_TRUE(messages.empty());

    // A player chosen during a jump sequence keeps the sequence.
    Met(Position(180, {181}));
    Clique(180);
    f->EntreesJoueurs[2][3]->trigger();
    EXPECT_EQ(f->Jeu().modeSaut, 1);
}

// A position opened while the ball is selected, or in the middle of a jump sequence, ends the
// selection: the next click on the new board is an ordinary placement, answered by the computer.
TEST_F(Fenetre, OuvrirPositionFinitLaSelection) {
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-ui-o-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const Damier neuve = Position(XY(10, 10), {XY(3, 3)});
    ASSERT_EQ(EcritDamierNom(neuve, (dossier / "neuve.korv").c_str()), 1);
    reponseDialogue = QString::fromStdString((dossier / "neuve.korv").string());
    f->Jeu().joueurDroit = Hurnavi;
    for (const int32_t sauts : {0, 1}) {
        SCOPED_TRACE(sauts ? "after one jump of a sequence" : "ball selected");
        Met(Position(180, {181, 183}));
        Clique(180);
        if (sauts) Clique(182);
        ASSERT_TRUE(f->Jeu().modeSaut);
        ASSERT_EQ(f->Jeu().sautEffectue, sauts == 1);
        f->OuvrirPosition1->trigger();
        EXPECT_EQ(f->Jeu().position, neuve);
        EXPECT_FALSE(f->Jeu().modeSaut);
        EXPECT_FALSE(f->Jeu().sautEffectue);
        messages.clear();
        Clique(XY(15, 15));
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(EtatCase(f->Jeu().position, XY(15, 15)), Pierre);
        EXPECT_NE(f->Jeu().position, Position(XY(10, 10), {XY(3, 3), XY(15, 15)}))
            << "the computer replied";
    }
    fs::remove_all(dossier);
}

TEST_F(Fenetre, OuvrirEtEnregistrerPosition) {
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-ui-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const Damier p = Position(XY(4, 4), {XY(5, 5), XY(19, 1)});
    Met(p);

    reponseDialogue = QString::fromStdString((dossier / "ma.korv").string());
    f->EnregistrerPosition1->trigger();
    EXPECT_EQ(filtreVu, "Korv files (*.korv)");
    EXPECT_TRUE(fichierPropose.endsWith("korvanet.korv"));

    Met(Position(180));
    f->Jeu().enCours = 0;
    f->OuvrirPosition1->trigger();
    EXPECT_TRUE(fichierPropose.endsWith("goban.gob"));
    EXPECT_EQ(f->Jeu().position, p);
    EXPECT_EQ(f->Jeu().enCours, 1);

    // A bad file: the routine's line, a message, and the game unchanged.
    std::ofstream(dossier / "neuf.korv") << "| + + + + @ + + + + |\n!\n";
    reponseDialogue = QString::fromStdString((dossier / "neuf.korv").string());
    const Horloge gauche = f->Jeu().pendule.gauche;
    testing::internal::CaptureStdout();
    f->OuvrirPosition1->trigger();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the file opened: no Pb line";
    EXPECT_EQ(messages.back(), "Position illisible!");
    EXPECT_EQ(f->Jeu().position, p);
    EXPECT_STREQ(f->Jeu().pendule.gauche.texte, gauche.texte);

    // Cancelling either dialog does nothing.
    reponseDialogue.clear();
    messages.clear();
    f->OuvrirPosition1->trigger();
    f->EnregistrerPosition1->trigger();
    EXPECT_EQ(f->Jeu().position, p);
    EXPECT_TRUE(messages.empty());

    // A save that cannot be written says so.
    reponseDialogue = QString::fromStdString((dossier / "absent" / "x.korv").string());
    testing::internal::CaptureStdout();
    f->EnregistrerPosition1->trigger();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Pb EcritDamierNom\n");
    EXPECT_EQ(messages, std::vector<std::string>{"Impossible d'ecrire la position!"});

    // Endless input is refused at once; the game is unchanged.
    messages.clear();
    reponseDialogue = "/dev/zero";
    f->OuvrirPosition1->trigger();
    EXPECT_EQ(messages, std::vector<std::string>{"Position illisible!"});
    EXPECT_EQ(f->Jeu().position, p);

    fs::remove_all(dossier);
}

// A finished game (ball in either goal) would save as a file that cannot be opened: refused,
// nothing written, the dialog not even shown.
TEST_F(Fenetre, EnregistrerPartieFinieRefuse) {
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-ui-fini-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    for (const int32_t but : {BUT_GAUCHE, BUT_DROIT}) {
        SCOPED_TRACE(but == BUT_GAUCHE ? "left goal" : "right goal");
        messages.clear();
        Damier fini = Position(but, {XY(3, 3)});
        MettreCase(fini, but, Balle);
        Met(fini);
        fichierPropose.clear();
        reponseDialogue = QString::fromStdString((dossier / "fini.korv").string());
        f->EnregistrerPosition1->trigger();
        EXPECT_EQ(messages.size(), 1u);
        if (!messages.empty()) {
            EXPECT_NE(messages.back().find("non enregistree"), std::string::npos)
                << messages.back();
        }
        EXPECT_FALSE(fs::exists(dossier / "fini.korv"));
        EXPECT_TRUE(fichierPropose.isEmpty()) << "no dialog";
        EXPECT_EQ(f->Jeu().position, fini);
    }
    fs::remove_all(dossier);
}

// "Enregistrer Position" writes through a link, into a pipe or a device, under a long name,
// and refuses a directory with its message.
TEST_F(Fenetre, EnregistrerSelonLaCible) {
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-ui-cible-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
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
        f->EnregistrerPosition1->trigger();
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
    fs::remove_all(dossier);
}

// While the computer thinks, the window paints and drops the user's clicks: they are not
// carried out after its reply either. The search is held on a latch until a stray click has
// been dropped and a paint has been seen, so "during the reply" is certain.
TEST_F(Fenetre, PendantLaReponsePeintureOuiClicsNon) {
    f->show();
    f->Jeu().joueurDroit = Introspect;
    Met(DamierEncombre(11, 15, XY(10, 18)));
    ViderCase(f->Jeu().position, XY(10, 10));
    ViderCase(f->Jeu().position, 0);
    const Damier avant = f->Jeu().position;
    std::atomic<bool> relache{false}, tenue{false};
    f->MoteurDeLaFenetre().avantRecherche = [&] {
        tenue = true;
        while (!relache)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    struct Peintures : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } peintures;
    f->ImageGoban->installEventFilter(&peintures);

    QTest::mouseClick(f->ImageGoban, Qt::LeftButton, {}, QPoint(15 + 25 * 9, 15 + 25 * 9));
    QTRY_VERIFY(tenue.load());
    EXPECT_TRUE(f->Occupe());
    EXPECT_EQ(f->statusBar()->currentMessage(), "Introspect reflechit...");
    const QPointF coin(15, 15); // intersection 0, empty
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            f->ImageGoban, new QMouseEvent(type, coin, f->ImageGoban->mapToGlobal(coin),
                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    f->ImageGoban->update();
    QTRY_VERIFY(peintures.n > 0);
    EXPECT_EQ(EtatCase(f->Jeu().position, 0), Vide) << "the stray click placed no man";
    EXPECT_EQ(EtatCase(f->Jeu().position, XY(10, 10)), Pierre) << "the human's man is drawn";

    relache = true;
    Attend();
    f->MoteurDeLaFenetre().avantRecherche = nullptr;
    EXPECT_EQ(EtatCase(f->Jeu().position, 0), Vide) << "nor after the reply";
    EXPECT_NE(f->Jeu().position, avant);
    EXPECT_EQ(f->Jeu().pendule.trait, 1)
        << "one human move and one reply: the left side is to move";
    EXPECT_TRUE(f->statusBar()->currentMessage().isEmpty());
    f->ImageGoban->removeEventFilter(&peintures);
}

TEST_F(Fenetre, LancerLaPartie) {
    // Left human: nothing.
    Bouton(f->LancerPartie);
    EXPECT_EQ(f->Jeu().position, Position(180));

    // Left computer against a human: one move.
    f->EntreesJoueurs[1][6]->trigger();
    f->EntreesJoueurs[2][0]->trigger();
    Bouton(f->LancerPartie);
    EXPECT_EQ(f->Jeu().position, Position(180, {181}));
    EXPECT_EQ(f->EvalGauche->text(), "28");

    // Two computers: a whole game, ended by a win, the clocks or the move limit.
    f->EntreesJoueurs[2][6]->trigger();
    Bouton(f->Nouveau);
    Bouton(f->LancerPartie);
    EXPECT_EQ(f->Jeu().enCours, 0);
    EXPECT_TRUE(f->Jeu().issue.resultat >= 1 && f->Jeu().issue.resultat <= 3);
    EXPECT_TRUE(messages.empty()) << "a computer game ends without a message";
    EXPECT_EQ(f->Jeu().joueurGauche, Hurnavi);
}

namespace {
// Clicks "Nouvelle Partie" while the first computer move is being shown.
class FenetreCliquee : public TBrandovel {
  public:
    int coups = 0;
    bool priseEnCompte = false;
    void ApresCoupMachine(const CoupMachine& c) override {
        if (++coups == 1) {
            const QPointF ici(5, 5), global = Nouveau->mapToGlobal(ici);
            QApplication::postEvent(Nouveau, new QMouseEvent(QEvent::MouseButtonPress, ici, global,
                                                             Qt::LeftButton, Qt::LeftButton, {}));
            QApplication::postEvent(Nouveau,
                                    new QMouseEvent(QEvent::MouseButtonRelease, ici, global,
                                                    Qt::LeftButton, Qt::NoButton, {}));
        }
        TBrandovel::ApresCoupMachine(c);
        if (coups == 1 && Jeu().position == Position(180)) priseEnCompte = true;
    }
};
} // namespace

TEST_F(Fenetre, TournoiDansLaFenetre) {
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-ui-t-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const fs::path ici = fs::current_path();
    fs::current_path(dossier);
    f.reset();
    auto fenetre = std::make_unique<FenetreCliquee>();
    fenetre->EntreesJoueurs[1][3]->trigger(); // Dorvel against Introspect before the tournament

    fenetre->ActiverTournoi1->trigger();
    Attend(*fenetre);
    fs::current_path(ici);

    std::ifstream fichier(dossier / "ResultaTournoi", std::ios::binary);
    std::ifstream golden(fs::path(BRANDOVEL_GOLDEN) / "ResultaTournoi", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fichier), {}),
              std::string(std::istreambuf_iterator<char>(golden), {}));
    // The score labels show the points of the results file ("Name points sdos").
    const std::string texte = Lit(dossier / "ResultaTournoi");
    for (const auto& [label, nom] : {std::pair{fenetre->ScoreGusmir, "\nGusmir "},
                                     std::pair{fenetre->ScoreSimplet, "\nSimplet "}}) {
        const std::size_t ligne = texte.rfind(nom);
        ASSERT_NE(ligne, std::string::npos);
        EXPECT_EQ(label->text().toInt(), std::stoi(texte.substr(ligne + 13, 5))) << nom;
    }
    EXPECT_EQ(fenetre->Jeu().joueurGauche, Dorvel);
    EXPECT_EQ(fenetre->Jeu().joueurDroit, Introspect);
    EXPECT_EQ(fenetre->NomJoueurGauche->text(), "Dorvel");
    EXPECT_EQ(fenetre->NomJoueurDroit->text(), "Introspect");
    // The click made during the run was neither taken then nor replayed afterwards.
    EXPECT_FALSE(fenetre->priseEnCompte);
    EXPECT_FALSE(fenetre->Jeu().enCours);
    EXPECT_NE(fenetre->Jeu().position, Position(180));
    EXPECT_TRUE(messages.empty());
    // The status bar names the file and the winner of the results.
    auto points = [&](int32_t k) {
        return std::stoi(
            texte.substr(texte.rfind("\n" + std::string(NomsJoueurs[k]) + " ") + 13, 5));
    };
    int32_t premier = 1;
    for (int32_t k = 2; k <= 7; ++k)
        if (points(k) > points(premier)) premier = k;
    EXPECT_EQ(fenetre->statusBar()->currentMessage().toStdString(),
              "Tournoi termine : ResultaTournoi ecrit, " + std::string(NomsJoueurs[premier]) +
                  " premier avec " + std::to_string(points(premier)) + " points");
    fs::remove_all(dossier);
}

// ---- Beside the game's own menus: Coup and Aide ----

namespace {
// The three pictures as the controls hold them.
struct Images {
    QImage goban, gauche, droit;
    explicit Images(TBrandovel& f)
        : goban(f.ImageGoban->Contenu().Image()), gauche(f.ButGauche->Contenu().Image()),
          droit(f.ButDroit->Contenu().Image()) {}
    friend bool operator==(const Images&, const Images&) = default;
};

std::string TitresDesMenus(TBrandovel& f) {
    std::string titres;
    for (QAction* a : f.MainMenu1->actions())
        titres += a->text().toStdString() + "|";
    return titres;
}
} // namespace

TEST_F(Fenetre, MenusCoupEtAide) {
    EXPECT_EQ(TitresDesMenus(*f),
              "Fichier|Joueur Gauche|Joueur Droit|Tournoi|Parametres|Coup|Aide|");
    const std::pair<QAction*, const char*> entrees[] = {
        {f->AnnulerCoup1, "Ctrl+Z"}, {f->Conseil1, "H"}, {f->Regles1, "F1"}, {f->APropos1, ""}};
    for (const auto& [a, touche] : entrees)
        EXPECT_EQ(a->shortcut().toString().toStdString(), touche) << a->text().toStdString();
    EXPECT_EQ(f->AnnulerCoup1->text(), "Annuler le coup");
    EXPECT_EQ(f->Regles1->text(), "Regles du jeu");
    EXPECT_EQ(f->APropos1->text(), "A propos de Brandovel");
    // The game's own entries keep having no shortcut.
    for (QMenu* m : {f->Fichier1, f->JoueurGauche1, f->JoueurDroit1, f->Tournoi1, f->Parametres1})
        for (QAction* a : m->actions())
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
}

// Ctrl+Z takes back the human's placement and the reply: the starting board comes back pixel
// for pixel, with the flags and the trait; the clocks keep the time spent.
TEST_F(Fenetre, AnnulerUnePoseEtSaReponse) {
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    const Images depart(*f);
    EXPECT_FALSE(f->AnnulerCoup1->isEnabled()) << "nothing to take back yet";
    Clique(300);
    ASSERT_NE(f->Jeu().position, Position(180, {300}));
    EXPECT_TRUE(f->AnnulerCoup1->isEnabled());
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->Jeu().position, Position(180));
    EXPECT_TRUE(Images(*f) == depart) << "the board, pixel for pixel";
    EXPECT_EQ(f->Jeu().pendule.trait, CoteGauche);
    EXPECT_TRUE(f->Jeu().enCours);
    EXPECT_FALSE(f->AnnulerCoup1->isEnabled());

    // "Nouvelle Partie" and "Ouvrir Position" forget the moves before them.
    Clique(300);
    Bouton(f->Nouveau);
    EXPECT_FALSE(f->AnnulerCoup1->isEnabled());
    Clique(300);
    const fs::path fichier =
        fs::temp_directory_path() / ("brandovel-annuler-" + std::to_string(::getpid()) + ".korv");
    ASSERT_EQ(EcritDamierNom(Position(100, {5}), fichier.c_str()), 1);
    reponseDialogue = QString::fromStdString(fichier.string());
    f->OuvrirPosition1->trigger();
    fs::remove(fichier);
    EXPECT_EQ(f->Jeu().position, Position(100, {5}));
    EXPECT_FALSE(f->AnnulerCoup1->isEnabled());
}

TEST_F(Fenetre, AnnulerUneSuiteDeSautsEtUneVictoire) {
    const struct {
        const char* nom;
        Damier position;
        std::vector<int32_t> clics;
        bool fini; // the last click won
    } cas[] = {
        {"a sequence of two jumps and the reply",
         Position(180, {181, 183, 100}),
         {180, 182, 184},
         false},
        {"a sequence under way", Position(180, {181, 183, 100}), {180, 182}, false},
        {"a jump onto column 19",
         Position(180, {181, 182, 183, 184, 185, 186, 187, 188}),
         {180, 189},
         true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Bouton(f->Nouveau);
        Met(c.position);
        messages.clear();
        for (int32_t clic : c.clics)
            Clique(clic);
        EXPECT_EQ(f->Jeu().enCours, !c.fini);
        EXPECT_EQ(messages.size(), c.fini ? 1u : 0u);
        f->AnnulerCoup1->trigger();
        // Back to the ball selected before its first jump: the triangle on the ball, a dot on
        // its destination.
        EXPECT_EQ(f->Jeu().position, c.position);
        EXPECT_TRUE(f->Jeu().enCours);
        EXPECT_TRUE(f->Jeu().modeSaut);
        EXPECT_FALSE(f->Jeu().sautEffectue);
        EXPECT_EQ(Ecran(SpriteX(180) + 11, SpriteY(180) + 12), 0xFFFFFFFFu) << "triangle";
        const int32_t saut = c.clics[1];
        EXPECT_EQ(Ecran(SpriteX(saut) + 11, SpriteY(saut) + 11), 0xFFFFFFFFu) << "dot";
        EXPECT_FALSE(f->AnnulerCoup1->isEnabled());
        // The jump can be made again.
        Clique(saut);
        EXPECT_EQ(CaseBalle(f->Jeu().position), saut);
    }
}

// The hint marks the adviser's choice with a ring, plays nothing, and goes at the next click.
TEST_F(Fenetre, Conseil) {
    f->Jeu().joueurDroit = Humain;
    const struct {
        const char* nom;
        Damier position;
        int32_t trait;
    } cas[] = {
        {"an open board, left to move", Position(180, {181, 200}), CoteGauche},
        {"a jump into the left goal, right to move",
         Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}), CoteDroit},
    };
    Chercheur moteur;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Met(c.position);
        f->Jeu().pendule.trait = c.trait;
        const Images avant(*f);
        f->Conseil1->trigger();
        Attend();
        EXPECT_EQ(f->Jeu().position, c.position) << "nothing played";
        EXPECT_EQ(f->Jeu().pendule.trait, c.trait);
        EXPECT_TRUE(f->Historique().Vide());

        // Gusmir's own answer for the side to move, and that it is one of Gusmir's moves: the
        // adviser is the kind the status bar names.
        const Reponse r = moteur.Chercher({c.position, c.trait, Gusmir});
        const std::vector<Damier> coups = SuccesseursLitteraux(c.position, Gusmir, c.trait, 0);
        EXPECT_NE(std::find(coups.begin(), coups.end(), r.choisi), coups.end());
        const int32_t m = CaseAMarquer(c.position, r.choisi, AUCUNE_CASE);
        ASSERT_NE(m, AUCUNE_CASE);
        // The ring: the hint's colour 9 pixels from the centre of the cell or goal.
        const bool but = m == BUT_GAUCHE || m == BUT_DROIT;
        const Bitmap& image = m == BUT_GAUCHE  ? f->ButGauche->Contenu()
                              : m == BUT_DROIT ? f->ButDroit->Contenu()
                                               : f->ImageGoban->Contenu();
        const int cx = but ? 11 : SpriteX(m) + 11, cy = but ? 11 : SpriteY(m) + 11;
        EXPECT_EQ(image.Pixel(cx + 9, cy), CouleurConseil);
        EXPECT_EQ(image.Pixel(cx, cy - 9), CouleurConseil);
        EXPECT_FALSE(Images(*f) == avant);
        EXPECT_TRUE(f->statusBar()->currentMessage().startsWith("Conseil de Gusmir"));

        // A click off the intersections does nothing but take the ring away.
        QTest::mouseClick(f->ImageGoban, Qt::LeftButton, {}, QPoint(477, 477));
        EXPECT_TRUE(Images(*f) == avant);
        EXPECT_EQ(f->Jeu().position, c.position);
    }
}

// While the adviser thinks, the window is busy as for a reply: "Coup" is disabled.
TEST_F(Fenetre, ConseilPendantLaRecherche) {
    Clique(300); // a move to take back
    std::atomic<bool> relache{false}, tenue{false};
    f->MoteurDeLaFenetre().avantRecherche = [&] {
        tenue = true;
        while (!relache)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    f->Conseil1->trigger();
    QTRY_VERIFY(tenue.load());
    EXPECT_TRUE(f->Occupe());
    EXPECT_FALSE(f->AnnulerCoup1->isEnabled());
    EXPECT_FALSE(f->Conseil1->isEnabled());
    relache = true;
    Attend();
    f->MoteurDeLaFenetre().avantRecherche = nullptr;
    EXPECT_TRUE(f->AnnulerCoup1->isEnabled());
    EXPECT_TRUE(f->Conseil1->isEnabled());
}

// After "Lancer la Partie" the status bar says who won and how, as the console's game lines of
// the golden tournament do; it stays until the next action.
TEST_F(Fenetre, BilanDUnePartieEntreMachines) {
    std::ifstream golden(fs::path(BRANDOVEL_GOLDEN) / "tournament.txt");
    std::vector<std::string> lignes;
    for (std::string l; std::getline(golden, l);)
        lignes.push_back(l);
    for (const int numero : {3, 4}) { // a win at the goal, a draw
        SCOPED_TRACE(numero);
        std::istringstream in(lignes.at(numero - 1));
        std::string mot, gauche, droit, raison, coups;
        int n = 0, resultat = 0;
        in >> mot >> n >> gauche >> droit >> mot >> resultat >> raison >> mot >> coups;
        ASSERT_EQ(n, numero);
        const auto type = [](const std::string& nom) {
            return static_cast<int32_t>(std::find(NomsJoueurs, NomsJoueurs + NOMBRE_TYPES, nom) -
                                        NomsJoueurs);
        };
        f->EntreesJoueurs[1][type(gauche)]->trigger();
        f->EntreesJoueurs[2][type(droit)]->trigger();
        Bouton(f->Nouveau);
        Bouton(f->LancerPartie);
        const std::string attendu =
            resultat == 3
                ? "Partie terminee : nulle apres " + coups + " coups"
                : "Partie terminee : " + (resultat == 1 ? gauche : droit) +
                      (resultat == 1 ? " (gauche)" : " (droit)") + " gagne, " +
                      (raison == "ball" ? "balle au but" : "au temps") + ", " + coups + " coups";
        EXPECT_EQ(f->statusBar()->currentMessage().toStdString(), attendu);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(f->AnnulerCoup1->isEnabled()) << "the computers' moves are not taken back";
    }
    Bouton(f->Nouveau);
    EXPECT_TRUE(f->statusBar()->currentMessage().isEmpty());
}

// A results file that cannot be written is said before any game is played.
TEST_F(Fenetre, TournoiSansFichierPossible) {
    const fs::path ici = fs::current_path();
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-ui-sans-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    fs::current_path(dossier);
    fs::remove(dossier); // the working directory is gone: nothing can be written there
    f->ActiverTournoi1->trigger();
    const bool occupe = f->Occupe();
    fs::current_path(ici);
    EXPECT_FALSE(occupe) << "no game started";
    EXPECT_EQ(messages, std::vector<std::string>{"Impossible d'ecrire ResultaTournoi!"});
    EXPECT_EQ(f->Jeu().position, Position(180));
    EXPECT_EQ(f->ScoreGusmir->text(), "0");
}

// The rules are one text: the file the README links to, shown by Aide › Regles du jeu.
TEST_F(Fenetre, ReglesEtAPropos) {
    const fs::path sources = BRANDOVEL_SOURCES;
    const std::string regles = Lit(sources / "docs" / "regles.md");
    ASSERT_NE(regles.find("Les règles de Brandovel"), std::string::npos);
    EXPECT_NE(Lit(sources / "README.md").find("](docs/regles.md)"), std::string::npos);

    f->Regles1->trigger();
    ASSERT_NE(f->DialogueRegles, nullptr);
    EXPECT_TRUE(f->DialogueRegles->isVisible());
    EXPECT_EQ(f->DialogueRegles->windowTitle(), "Regles du jeu");
    auto* texte = f->DialogueRegles->findChild<QTextBrowser*>("TexteRegles");
    ASSERT_NE(texte, nullptr);
    QTextDocument attendu;
    attendu.setMarkdown(QString::fromStdString(regles));
    EXPECT_EQ(texte->toPlainText(), attendu.toPlainText());

    f->APropos1->trigger();
    ASSERT_NE(f->DialogueAPropos, nullptr);
    EXPECT_TRUE(f->DialogueAPropos->isVisible());
    auto* apropos = f->DialogueAPropos->findChild<QLabel*>("TexteAPropos");
    ASSERT_NE(apropos, nullptr);
    for (const char* mot : {"Brandovel " BRANDOVEL_VERSION, "GPL-3.0-or-later", "goban"})
        EXPECT_TRUE(apropos->text().contains(mot)) << mot;
}

// ---- Dense screens: run by CTest at device pixel ratios 1.25, 1.5 and 2 (QT_SCALE_FACTOR,
// with the ratio expected in BRANDOVEL_ECHELLE), and at 1 in the ordinary run ----

namespace {

constexpr QRgb TraitDuGoban = 0xFF2A1E12;

double EchelleAttendue(const TBrandovel& f) {
    const char* e = std::getenv("BRANDOVEL_ECHELLE");
    return e ? std::atof(e) : f.devicePixelRatioF();
}

// The runs of grid-line pixels along a row (or a column) of the board's bitmap: where each
// starts and how wide it is.
std::vector<std::pair<int, int>> Traits(const Bitmap& b, int ou, bool rangee) {
    std::vector<std::pair<int, int>> traits;
    for (int i = 0; i < b.Largeur(); ++i) {
        const bool trait = (rangee ? b.Pixel(i, ou) : b.Pixel(ou, i)) == TraitDuGoban;
        if (!trait) continue;
        if (!traits.empty() && traits.back().first + traits.back().second == i)
            ++traits.back().second;
        else
            traits.push_back({i, 1});
    }
    return traits;
}

bool Gris(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

} // namespace

TEST(Echelle, TraitsEtPierresNets) {
    TBrandovel f;
    const double e = EchelleAttendue(f);
    ASSERT_DOUBLE_EQ(f.devicePixelRatioF(), e);
    const Bitmap& b = f.Vue->BitmapGoban;
    ASSERT_EQ(b.Largeur(), std::lround(480 * e)) << "one bitmap pixel to a screen pixel";

    // Between the first two rows and between the first two columns (no star point, no stone):
    // 19 lines, every one as wide as the others.
    const std::vector<std::pair<int, int>> colonnes = Traits(b, std::lround(27.5 * e), true);
    const std::vector<std::pair<int, int>> rangees = Traits(b, std::lround(27.5 * e), false);
    for (const auto* traits : {&colonnes, &rangees}) {
        ASSERT_EQ(traits->size(), 19u);
        for (const auto& [debut, largeur] : *traits)
            EXPECT_EQ(largeur, std::max(1L, std::lround(e))) << "line at " << debut;
        // 25 pixels of scale 1 apart, to within the rounding of one pixel.
        for (size_t k = 1; k < traits->size(); ++k)
            EXPECT_NEAR((*traits)[k].first - (*traits)[k - 1].first, 25 * e, 1.0);
    }

    // The ball on the centre crossing: its grey disc is round (the same under both mirrors and
    // the diagonal), as large as a disc of 10.5 pixels of scale 1, and nothing around it is
    // half wood, half stone.
    const double cx = colonnes[9].first + colonnes[9].second / 2.0;
    const double cy = rangees[9].first + rangees[9].second / 2.0;
    const int r = static_cast<int>(std::ceil(13 * e));
    int disque = 0;
    for (int dy = -r; dy < r; ++dy)
        for (int dx = -r; dx < r; ++dx) {
            auto gris = [&](int x, int y) {
                return Gris(
                    b.Pixel(static_cast<int>(cx - 0.5) + x, static_cast<int>(cy - 0.5) + y));
            };
            // Pixel (dx, dy) from the centre, its mirrors about the line's middle (a pixel's
            // middle for an odd width, between two pixels for an even one).
            const int mx = (colonnes[9].second % 2 == 0 ? 1 : 0) - dx;
            const int my = (rangees[9].second % 2 == 0 ? 1 : 0) - dy;
            const bool g = gris(dx, dy);
            EXPECT_EQ(g, gris(mx, dy)) << dx << "," << dy;
            EXPECT_EQ(g, gris(dx, my)) << dx << "," << dy;
            EXPECT_EQ(g, gris(dy, dx)) << dx << "," << dy;
            disque += g;
        }
    const double attendu = 3.14159265 * 10.5 * 10.5 * e * e;
    EXPECT_NEAR(disque, attendu, attendu * 0.06);

    // The control paints its bitmap one to one onto the screen's pixels.
    f.AfficherPlateau();
    const QImage vu = f.ImageGoban->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(vu.size(), b.Image().size());
    EXPECT_TRUE(vu == f.ImageGoban->Contenu().Image().convertToFormat(QImage::Format_RGB32));
}

TEST(Echelle, LesClicsTombentSurLaBonneIntersection) {
    TBrandovel f;
    f.show();
    f.JoueurClick(CoteDroit, Humain);
    const double e = EchelleAttendue(f);
    const Bitmap& b = f.Vue->BitmapGoban;
    const std::vector<std::pair<int, int>> colonnes = Traits(b, std::lround(27.5 * e), true);
    const std::vector<std::pair<int, int>> rangees = Traits(b, std::lround(27.5 * e), false);
    ASSERT_EQ(colonnes.size(), 19u);
    ASSERT_EQ(rangees.size(), 19u);
    // A click on the crossing as drawn, and anywhere within 8 pixels (of the window's logical
    // pixels) around it, places the man there; the man is drawn on that crossing.
    const struct {
        int32_t colonne, rangee;
        QPointF ecart;
    } cas[] = {{1, 1, {0, 0}},   {19, 19, {0, 0}},  {4, 7, {8, 8}},  {15, 3, {-8, -8}},
               {7, 16, {8, -8}}, {12, 12, {-8, 8}}, {18, 2, {0, 8}}, {2, 18, {-8, 0}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.colonne) + "," + std::to_string(c.rangee));
        const auto& [x0, lx] = colonnes[c.colonne - 1];
        const auto& [y0, ly] = rangees[c.rangee - 1];
        const QPointF centre((x0 + lx / 2.0) / e, (y0 + ly / 2.0) / e);
        const QPoint point = (centre + c.ecart).toPoint();
        QTest::mousePress(f.ImageGoban, Qt::LeftButton, {}, point);
        QTest::mouseRelease(f.ImageGoban, Qt::LeftButton, {}, point);
        const int32_t cellule = XY(c.colonne, c.rangee);
        EXPECT_EQ(EtatCase(f.Jeu().position, cellule), Pierre);
        const QRgb milieu = f.ImageGoban->Contenu().Pixel(x0 + lx / 2, y0 + ly / 2);
        EXPECT_TRUE(Gris(milieu)) << std::hex << milieu << ": a stone, not wood";
    }
    int hommes = 0;
    for (int32_t i = 0; i < NombreCases; ++i)
        hommes += EtatCase(f.Jeu().position, i) == Pierre;
    EXPECT_EQ(hommes, static_cast<int>(std::size(cas))) << "no click went elsewhere";
}

TEST(Images, LeProgrammeRedessineLesImagesDuDepot) {
    const fs::path dossier =
        fs::temp_directory_path() / ("brandovel-images-" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string commande = std::string(BRANDOVEL_GENERE_IMAGES) + " " + dossier.string();
    ASSERT_EQ(std::system(commande.c_str()), 0);
    int comparees = 0;
    for (const auto& entree : fs::directory_iterator(BRANDOVEL_RESSOURCES)) {
        if (entree.path().extension() != ".png") continue;
        const QImage depot(QString::fromStdString(entree.path().string()));
        const QImage neuve(QString::fromStdString((dossier / entree.path().filename()).string()));
        EXPECT_EQ(depot.convertToFormat(QImage::Format_ARGB32),
                  neuve.convertToFormat(QImage::Format_ARGB32))
            << entree.path().filename();
        ++comparees;
    }
    EXPECT_EQ(comparees, 12);
    fs::remove_all(dossier);
}

// Qt's own dialogs and buttons speak the user's language once its translations are loaded.
// Run a second time by CTest under LANG=fr_FR.UTF-8, where the system locale must be French.
TEST(Traductions, BoutonsDesDialogues) {
    const QLocale systeme = QLocale::system();
    if (std::getenv("BRANDOVEL_LOCALE_FRANCAISE")) {
        ASSERT_EQ(systeme.language(), QLocale::French) << systeme.name().toStdString();
    }
    const QLocale langue =
        systeme.language() == QLocale::French ? systeme : QLocale(QLocale::French, QLocale::France);
    ASSERT_TRUE(InstallerTraductionsQt(*qApp, langue)) << "qt6-translations-l10n is installed";
    QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text().remove('&'), "Annuler");
    EXPECT_EQ(boutons.button(QDialogButtonBox::Save)->text().remove('&'), "Enregistrer");
    // The game's own captions are French already and are not touched.
    TBrandovel f;
    EXPECT_EQ(f.Nouveau->text(), "Nouvelle Partie");
    EXPECT_EQ(f.Fichier1->title(), "Fichier");
    for (QTranslator* t : qApp->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);

    EXPECT_FALSE(InstallerTraductionsQt(*qApp, QLocale(QLocale::English, QLocale::UnitedStates)))
        << "English needs no translation";
}
