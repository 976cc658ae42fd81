// Beside the game's own menus: "Coup" (taking moves back, the hint) and "Aide" (the rules, the
// about box).
#include <QDialog>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Conseil.h"
#include "CoupsSolveur.h"
#include "FenetreEssai.h"
#include "Maitre.h"
#include "PartieMachines.h"
#include "Version.h"

using essai::Fenetre;
using essai::Images;
using essai::Lit;
namespace fs = std::filesystem;

// Ctrl+Z takes back the human's placement and the reply: the starting board comes back pixel
// for pixel, with the flags and the trait; the clocks keep the time spent.
TEST_F(Fenetre, AnnulerUnePoseEtSaReponse) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    const Images depart(*f);
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled()) << "nothing to take back yet";
    Clique(300);
    ASSERT_NE(Jeu().position, Position(180, {300}));
    EXPECT_TRUE(Action("AnnulerCoup1").isEnabled());
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Jeu().position, Position(180));
    EXPECT_TRUE(Images(*f) == depart) << "the board, pixel for pixel";
    EXPECT_EQ(Jeu().pendule.trait, CoteGauche);
    EXPECT_TRUE(Jeu().enCours);
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());

    // "Nouvelle Partie" and "Ouvrir Position" start the take-back list afresh: what Ctrl+Z
    // gives back from there is the whole game they replaced (Parties.UnePartieRemplaceeRevient).
    Clique(300);
    const Damier joue = Jeu().position;
    Appuie("Nouveau");
    EXPECT_TRUE(Acces().Historique().Vide());
    Clique(300);
    const essai::DossierTemporaire dossier("brandovel-annuler");
    const fs::path fichier = dossier.chemin / "annuler.korv";
    ASSERT_EQ(EcritDamierNom(Position(100, {5}), fichier.c_str()), 1);
    reponseDialogue = QString::fromStdString(fichier.string());
    Action("OuvrirPosition1").trigger();
    EXPECT_EQ(Jeu().position, Position(100, {5}));
    EXPECT_TRUE(Acces().Historique().Vide());
    // The second game comes back, its move can be taken back, and the first game, which it
    // replaced, is gone.
    Action("AnnulerCoup1").trigger();
    EXPECT_EQ(Jeu().position, joue);
    Action("AnnulerCoup1").trigger();
    EXPECT_EQ(Jeu().position, Position(180));
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());
}

// Ctrl+Shift+Z and Ctrl+Y play again what Ctrl+Z took back: the board pixel for pixel, the
// reply's dot included, and the values shown with it; a new move drops them.
TEST_F(Fenetre, RefaireLeCoup) {
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    EXPECT_FALSE(Action("RefaireCoup1").isEnabled()) << "nothing taken back yet";
    Clique(300);
    Clique(301);
    const Damier joue = Jeu().position;
    const Images apres(*f);
    // The reply's dot: black on a new man, white on the ball.
    const CoupNote& reponse = Acces().Historique().Coups().back().coup;
    const int32_t m = reponse.pose >= 0 ? reponse.pose : reponse.chemin.back();
    ASSERT_EQ(Ecran(SpriteX(m) + 11, SpriteY(m) + 11),
              reponse.pose >= 0 ? 0xFF000000u : 0xFFFFFFFFu);
    const QString valeur = Texte("EvalDroite");
    for (const QKeyCombination refaire :
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, QKeyCombination(Qt::CTRL | Qt::Key_Y)}) {
        QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NE(Jeu().position, joue);
        EXPECT_TRUE(Action("RefaireCoup1").isEnabled());
        QTest::keyClick(f.get(), refaire.key(), refaire.keyboardModifiers());
        EXPECT_EQ(Jeu().position, joue);
        EXPECT_TRUE(Images(*f) == apres) << "the board, pixel for pixel";
        EXPECT_EQ(Texte("EvalDroite"), valeur);
        EXPECT_EQ(Jeu().pendule.trait, CoteGauche);
        EXPECT_FALSE(Action("RefaireCoup1").isEnabled());
    }
    // Two back, then a new move: nothing left to play again.
    Action("AnnulerCoup1").trigger();
    Action("AnnulerCoup1").trigger();
    EXPECT_EQ(Jeu().position, Position(180));
    Action("RefaireCoup1").trigger();
    EXPECT_NE(Jeu().position, Position(180));
    EXPECT_TRUE(Action("RefaireCoup1").isEnabled());
    Clique(5);
    EXPECT_FALSE(Action("RefaireCoup1").isEnabled());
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
        Appuie("Nouveau");
        Met(c.position);
        messages.clear();
        for (int32_t clic : c.clics)
            Clique(clic);
        EXPECT_EQ(Jeu().enCours, !c.fini);
        EXPECT_EQ(messages.size(), c.fini ? 1u : 0u);
        Action("AnnulerCoup1").trigger();
        // Back to the ball selected before its first jump: the triangle on the ball, a dot on
        // its destination.
        EXPECT_EQ(Jeu().position, c.position);
        EXPECT_TRUE(Jeu().enCours);
        EXPECT_TRUE(Jeu().modeSaut);
        EXPECT_FALSE(Jeu().sautEffectue);
        EXPECT_EQ(Ecran(SpriteX(180) + 11, SpriteY(180) + 12), 0xFFFFFFFFu) << "triangle";
        const int32_t saut = c.clics[1];
        EXPECT_EQ(Ecran(SpriteX(saut) + 11, SpriteY(saut) + 11), 0xFFFFFFFFu) << "dot";
        EXPECT_TRUE(Acces().Historique().Vide()) << "nothing more of this game";
        // The jump can be made again.
        Clique(saut);
        EXPECT_EQ(CaseBalle(Jeu().position), saut);
    }
}

// The hint marks the adviser's choice with a ring, plays nothing, and goes at the next click.
TEST_F(Fenetre, Conseil) {
    Jeu().joueurDroit = Humain;
    const struct {
        const char* nom;
        Damier position;
        int32_t trait;
        int32_t gain; // the fastest win the hint shows; else -1
    } cas[] = {
        {"an open board, left to move", Position(180, {181, 200}), CoteGauche, -1},
        {"a jump into the left goal, right to move",
         Position(180, {171, 172, 173, 174, 175, 176, 177, 178, 179}), CoteDroit, BUT_GAUCHE},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Met(c.position);
        Jeu().pendule.trait = c.trait;
        const Images avant(*f);
        Action("Conseil1").trigger();
        Attend();
        EXPECT_EQ(Jeu().position, c.position) << "nothing played";
        EXPECT_EQ(Jeu().pendule.trait, c.trait);
        EXPECT_TRUE(Acces().Historique().Vide());

        // The ring, the hint's colour 9 pixels from the centre of a cell or goal, on one place
        // alone: the winning goal, or where the next click plays a move (an empty intersection,
        // or a destination of the ball).
        std::vector<int32_t> anneaux;
        for (int32_t m = 0; m <= BUT_DROIT; ++m) {
            const bool but = m == BUT_GAUCHE || m == BUT_DROIT;
            const Bitmap& image = m == BUT_GAUCHE  ? Image("ButGauche").Contenu()
                                  : m == BUT_DROIT ? Image("ButDroit").Contenu()
                                                   : Image("ImageGoban").Contenu();
            const int cx = but ? 11 : SpriteX(m) + 11, cy = but ? 11 : SpriteY(m) + 11;
            if (image.Pixel(cx + 9, cy) == CouleurConseil &&
                image.Pixel(cx, cy - 9) == CouleurConseil)
                anneaux.push_back(m);
        }
        ASSERT_EQ(anneaux.size(), 1u);
        const int32_t m = anneaux.front();
        if (c.gain >= 0) {
            // A jump: the ring on the ball, the click to make first; the goal numbered 1.
            EXPECT_EQ(m, CaseBalle(c.position));
            const Bitmap& but = Image(c.gain == BUT_GAUCHE ? "ButGauche" : "ButDroit").Contenu();
            EXPECT_EQ(but.Pixel(11 + 5, 11), CouleurConseil);
        } else {
            // A man on an empty intersection, or the ball, where a chain begins.
            EXPECT_TRUE(m == CaseBalle(c.position) ||
                        (m < CASES_MAX && EtatCase(c.position, m) == Vide))
                << m;
        }
        EXPECT_FALSE(Images(*f) == avant);
        EXPECT_TRUE(Etat().startsWith("Conseil de Maitre"));
        EXPECT_EQ(Etat().endsWith(", gain immediat"), c.gain >= 0);

        // A click off the intersections does nothing but take the ring away.
        QTest::mouseClick(&Image("ImageGoban"), Qt::LeftButton, {}, QPoint(477, 477));
        EXPECT_TRUE(Images(*f) == avant);
        EXPECT_EQ(Jeu().position, c.position);
    }
}

namespace {

// The hint worked out on the calling thread, the adviser's searches answered by `moteur`.
Conseil ConseilDirect(const Partie& p, Chercheur& moteur) {
    Conseiller conseiller(p);
    Requete r{};
    while (conseiller.Besoin(r))
        conseiller.Prendre(moteur.Chercher(r));
    return conseiller.Resultat();
}

} // namespace

// The hint is for the side the next click moves: after a computer game of odd length the
// clocks charge the right side, yet the human on the left clicks next.
TEST_F(Fenetre, ConseilPourLeJoueurQuiClique) {
    Jeu().joueurDroit = Introspect;
    Jeu().pendule.trait = CoteDroit;
    Action("Conseil1").trigger();
    Attend();
    EXPECT_TRUE(Etat().startsWith("Conseil de Maitre pour le joueur gauche : "))
        << Etat().toStdString();

    Jeu().joueurGauche = Introspect;
    Jeu().joueurDroit = Humain;
    Jeu().pendule.trait = CoteGauche;
    Action("Conseil1").trigger();
    Attend();
    EXPECT_TRUE(Etat().startsWith("Conseil de Maitre pour le joueur droit : "))
        << Etat().toStdString();
}

// In the middle of a jump sequence the hint goes on with the chain or ends it, and the click it
// shows is one the board takes.
TEST_F(Fenetre, ConseilPendantUneSuiteDeSauts) {
    Jeu().joueurDroit = Humain;
    const struct {
        const char* nom;
        Damier position;
        const char* texte; // the hint's text after its head, when it is known
    } cas[] = {
        {"the chain goes on to column 19 and wins",
         Position(180, {181, 183, 184, 185, 186, 187, 188}),
         "la balle en colonne 19, ligne 10, gain immediat"},
        {"a chain that may go on or end", Position(180, {181, 183, 100, 300, 301}), nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Appuie("Nouveau");
        Met(c.position);
        Clique(180);
        Clique(182);
        ASSERT_TRUE(Jeu().modeSaut && Jeu().sautEffectue);
        const Damier milieu = Jeu().position;
        Action("Conseil1").trigger();
        Attend();
        const QString etat = Etat();
        const QString tete = "Conseil de Maitre pour le joueur gauche : ";
        ASSERT_TRUE(etat.startsWith(tete)) << etat.toStdString();
        const QString coup = etat.mid(tete.size());
        if (c.texte) {
            EXPECT_EQ(coup.toStdString(), c.texte);
        }
        EXPECT_FALSE(coup.startsWith("un pion")) << "never a man mid-sequence";
        EXPECT_EQ(Jeu().position, milieu) << "nothing played";
        if (coup.startsWith("Coup Termine")) continue;
        // The hint's ring is on one of the ball's destinations: clicking there jumps.
        ASSERT_TRUE(coup.startsWith("la balle en colonne ")) << coup.toStdString();
        int32_t marque = AUCUNE_CASE;
        for (int32_t j = 1; j <= Jeu().destinations[0]; ++j) {
            const int32_t d = Jeu().destinations[j];
            if (Image("ImageGoban").Contenu().Pixel(SpriteX(d) + 20, SpriteY(d) + 11) ==
                CouleurConseil)
                marque = d;
        }
        ASSERT_NE(marque, AUCUNE_CASE) << "the ring on a destination";
        messages.clear();
        Clique(marque);
        EXPECT_TRUE(messages.empty() || messages.front() == "Le joueur gauche a gagne!");
        EXPECT_EQ(CaseBalle(Jeu().position), marque);
    }
}

// The computer kinds' chains may pass over column 1 or 19 (Gusmir's best move here does); a
// human's ends there. The hint is a move a human can make, and not the landing on column 1 that
// loses at once.
TEST(Conseil, UnCoupQueLHumainPeutJouer) {
    // The ball on column 3, row 10: diagonally over a man it lands on column 1 (the right side
    // wins), from there back to column 3, then along row 14 to column 19 (the left side wins).
    std::vector<int32_t> hommes{191, 229};
    for (int32_t c = 250; c <= 264; ++c)
        hommes.push_back(c);
    Partie p;
    p.joueurDroit = Introspect;
    p.position = Position(173, {});
    for (int32_t h : hommes)
        PoserPierre(p.position, h);
    Chercheur moteur;
    const Reponse gusmir = moteur.Chercher({p.position, CoteGauche, Gusmir});
    const CoupsSolveur humains = ListerCoupsSolveur(p.position);
    const auto humain = [&](const Damier& d) {
        return std::any_of(humains.successeurs.begin(), humains.successeurs.end(),
                           [&](const SuccesseurSolveur& s) { return s.d == d; });
    };
    ASSERT_FALSE(humain(gusmir.choisi)) << "Gusmir's chain passes over column 1";
    const Conseil c = ConseilDirect(p, moteur);
    EXPECT_TRUE(humain(c.choisi));
    EXPECT_NE(Gagnant(c.choisi), CoteDroit);
    EXPECT_NE(c.sorte, SorteConseil::Aucun);
}

// While the adviser thinks, the window is busy as for a reply: "Coup" is disabled.
TEST_F(Fenetre, ConseilPendantLaRecherche) {
    Clique(300); // a move to take back
    loquet->Armer();
    Action("Conseil1").trigger();
    ASSERT_TRUE(essai::Attendre([&] { return loquet->tenue.load(); }));
    EXPECT_TRUE(Occupe());
    EXPECT_FALSE(Action("AnnulerCoup1").isEnabled());
    EXPECT_FALSE(Action("Conseil1").isEnabled());
    loquet->Relacher();
    Attend();
    EXPECT_TRUE(Action("AnnulerCoup1").isEnabled());
    EXPECT_TRUE(Action("Conseil1").isEnabled());
}

// The rules are one text: the file the README links to, shown by Aide › Regles du jeu.
TEST_F(Fenetre, ReglesEtAPropos) {
    const fs::path sources = BRANDOVEL_SOURCES;
    const std::string regles = Lit(sources / "docs" / "regles.md");
    ASSERT_NE(regles.find("Les règles de Brandovel"), std::string::npos);
    EXPECT_NE(Lit(sources / "README.md").find("](docs/regles.md)"), std::string::npos);

    EXPECT_EQ(f->findChild<QDialog*>("DialogueRegles"), nullptr) << "made when first asked for";
    Action("Regles1").trigger();
    const QDialog& regle = Controle<QDialog>("DialogueRegles");
    EXPECT_TRUE(regle.isVisible());
    EXPECT_EQ(regle.windowTitle(), "Regles du jeu");
    auto* texte = regle.findChild<QTextBrowser*>("TexteRegles");
    ASSERT_NE(texte, nullptr);
    QTextDocument attendu;
    attendu.setMarkdown(QString::fromStdString(regles));
    EXPECT_EQ(texte->toPlainText(), attendu.toPlainText());

    Action("APropos1").trigger();
    const QDialog& apropos = Controle<QDialog>("DialogueAPropos");
    EXPECT_TRUE(apropos.isVisible());
    auto* etiquette = apropos.findChild<QLabel*>("TexteAPropos");
    ASSERT_NE(etiquette, nullptr);
    for (const char* mot : {"Brandovel " BRANDOVEL_VERSION, "GPL-3.0-or-later", "goban"})
        EXPECT_TRUE(etiquette->text().contains(mot)) << mot;
}

// Maitre's menu: it takes a side (the side's player menu then checks no kind), its time a move
// goes to its requests, it answers a human's move on the window's worker, and choosing a kind
// in the player menu takes it off that side.
TEST_F(Fenetre, MaitreDansSonMenu) {
    Action("MaitreTroisSecondes1").trigger();
    EXPECT_EQ(Jeu().budgetMaitre.secondes, 3);
    Action("MaitreUneSeconde1").trigger();
    EXPECT_EQ(Jeu().budgetMaitre.secondes, 1);
    EXPECT_FALSE(Action("MaitreTroisSecondes1").isChecked());

    Action("MaitreDroite1").trigger();
    EXPECT_EQ(Jeu().joueurDroit, TypeMaitre);
    EXPECT_TRUE(Action("MaitreDroite1").isChecked());
    EXPECT_FALSE(Action("Introspect2").isChecked());
    EXPECT_EQ(Label("NomJoueurDroit").text(), "Maitre");
    EXPECT_EQ(DemandeCoup(Jeu(), CoteDroit).maitre.secondes, 1);

    const Damier avant = Jeu().position;
    Clique(181);
    Attend();
    EXPECT_NE(Jeu().position, avant);
    EXPECT_EQ(Jeu().pendule.trait, CoteGauche) << "Maitre has answered";
    Damier pose = avant;
    PoserPierre(pose, 181);
    const CoupsSolveur coups = ListerCoupsSolveur(pose, LIMITE_CHAINES, RegleChaines::Ordinateur);
    EXPECT_TRUE(std::any_of(coups.successeurs.begin(), coups.successeurs.end(),
                            [&](const SuccesseurSolveur& s) { return s.d == Jeu().position; }));

    Action("Introspect2").trigger();
    EXPECT_EQ(Jeu().joueurDroit, Introspect);
    EXPECT_FALSE(Action("MaitreDroite1").isChecked());
    Action("MaitreGauche1").trigger();
    Action("MaitreGauche1").trigger(); // off again: a human plays there
    EXPECT_EQ(Jeu().joueurGauche, Humain);
    EXPECT_TRUE(Action("Humain1").isChecked());
}

// Maitre's time a move against a human is the time chosen, however long the human has thought
// (the clock Maitre's side carries then holds that thinking too); between computers a move
// takes at most a fifteenth of what is left on its side's clock. Maitre plays the window's
// request on a clock that moves a millisecond at each reading.
TEST_F(Fenetre, TempsDeMaitreContreUnHumain) {
    Action("MaitreDroite1").trigger();
    Action("MaitreDixSecondes1").trigger();
    const struct {
        const char* nom;
        int32_t gauche;
        double reste;   // what the request says is left on the right clock
        double minimum; // the move's seconds on the fake clock, at least
        double maximum; // and at most
    } cas[] = {
        {"against a human", Humain, 0, 5, 11},
        {"against a computer", Introspect, 30, 1, 2.2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EntreeJoueur(CoteGauche, c.gauche).trigger();
        Jeu().pendule.droite.minutes = 4; // 4:30 on the right clock
        Jeu().pendule.droite.secondes = 30;
        Met(Position(180, {181}));
        const Requete r = DemandeCoup(Jeu(), CoteDroit);
        EXPECT_EQ(r.type, TypeMaitre);
        EXPECT_EQ(r.maitre.secondes, 10);
        EXPECT_EQ(r.reste, c.reste);

        auto t = std::make_shared<Instant>();
        const Instant debut = *t;
        Maitre maitre([t] { return *t += std::chrono::milliseconds(1); });
        maitre.Jouer(r.position, CoteDroit, r.maitre, nullptr, r.reste);
        const double secondes = std::chrono::duration<double>(*t - debut).count();
        EXPECT_GE(secondes, c.minimum);
        EXPECT_LE(secondes, c.maximum);
    }
}

namespace {

// The ring, or a landing's numbered disc, on cell or goal m as the board shows it.
bool Anneau(const Bitmap& image, int cx, int cy) {
    return image.Pixel(cx + 9, cy) == CouleurConseil && image.Pixel(cx, cy - 9) == CouleurConseil;
}
bool Pastille(const Bitmap& image, int cx, int cy) {
    return image.Pixel(cx + 5, cy) == CouleurConseil && image.Pixel(cx - 5, cy) == CouleurConseil;
}

// Four jumps along row 10 to column 19: the one winning move.
const Damier ChaineDeQuatre = Position(180, {181, 183, 185, 187, 188});
const std::vector<int32_t> CheminDeQuatre{180, 182, 184, 186, 189};

} // namespace

// A hint for a chain shows what to click first (the ring on the ball), then the path (its
// landings numbered), and the status bar names the whole chain. After each click of the chain
// the ring goes on to the next landing.
TEST_F(Fenetre, ConseilDUneChaine) {
    Jeu().joueurDroit = Humain;
    Met(ChaineDeQuatre);
    Action("Conseil1").trigger();
    Attend();
    EXPECT_EQ(Etat().toStdString(), "Conseil de Maitre pour le joueur gauche : la balle en "
                                    "colonne 19, ligne 10 en 4 sauts : balle "
                                    "180-182-184-186-189, gain immediat");
    const auto centre = [](int32_t c) { return QPoint(SpriteX(c) + 11, SpriteY(c) + 11); };
    for (std::size_t prochain = 0; prochain < CheminDeQuatre.size(); ++prochain) {
        SCOPED_TRACE(prochain);
        const Bitmap& plateau = Image("ImageGoban").Contenu();
        for (std::size_t k = 0; k < CheminDeQuatre.size(); ++k) {
            const QPoint p = centre(CheminDeQuatre[k]);
            EXPECT_EQ(Anneau(plateau, p.x(), p.y()), k == prochain) << k;
            EXPECT_EQ(Pastille(plateau, p.x(), p.y()), k >= std::max<std::size_t>(prochain, 1))
                << k;
        }
        EXPECT_TRUE(Etat().endsWith("balle 180-182-184-186-189, gain immediat"));
        messages.clear();
        Clique(CheminDeQuatre[prochain]);
        EXPECT_EQ(CaseBalle(Jeu().position), CheminDeQuatre[prochain]);
        EXPECT_TRUE(Jeu().modeSaut || prochain + 1 == CheminDeQuatre.size());
    }
    EXPECT_FALSE(Jeu().enCours);
    EXPECT_EQ(messages, std::vector<std::string>{"Le joueur gauche a gagne!"});
}

// A click on any of the hint's marks plays the chain up to there, never a man: on the last
// landing, the whole chain.
TEST_F(Fenetre, ConseilUnClicSurSesMarquesSuitLaChaine) {
    Jeu().joueurDroit = Humain;
    for (std::size_t k = 1; k < CheminDeQuatre.size(); ++k) {
        const int32_t c = CheminDeQuatre[k];
        SCOPED_TRACE(c);
        Appuie("Nouveau");
        Met(ChaineDeQuatre);
        Action("Conseil1").trigger();
        Attend();
        Clique(c);
        EXPECT_EQ(CaseBalle(Jeu().position), c);
        EXPECT_EQ(Jeu().enCours, k + 1 < CheminDeQuatre.size());
        // The men jumped over, all on row 10 left of c, go; no man comes.
        for (int32_t i = 0; i < NombreCases; ++i)
            EXPECT_EQ(EtatCase(Jeu().position, i) == Pierre,
                      EtatCase(ChaineDeQuatre, i) == Pierre && i > c)
                << i;
        if (k + 1 < CheminDeQuatre.size()) {
            // The rest of the chain is still shown, its next landing ringed.
            const int32_t suite = CheminDeQuatre[k + 1];
            EXPECT_TRUE(
                Anneau(Image("ImageGoban").Contenu(), SpriteX(suite) + 11, SpriteY(suite) + 11));
        }
    }
    // Off the chain, a click is a click: the hint goes and the man is placed.
    Appuie("Nouveau");
    Met(ChaineDeQuatre);
    Action("Conseil1").trigger();
    Attend();
    Clique(5);
    EXPECT_EQ(EtatCase(Jeu().position, 5), Pierre);
    EXPECT_FALSE(Acces().Vue().ConseilAffiche());
}

// Where every move loses, the hint says so rather than look like a good move.
TEST_F(Fenetre, ConseilQuandToutPerd) {
    Jeu().joueurDroit = Humain;
    // The ball on column 3 before three men of column 2: whatever the left side plays, a jump
    // lands on column 1 or goes into the left goal.
    Met(Position(XY(3, 10), {XY(2, 9), XY(2, 10), XY(2, 11)}));
    Action("Conseil1").trigger();
    Attend();
    EXPECT_TRUE(Etat().contains(", toutes les reponses perdent")) << Etat().toStdString();
    EXPECT_FALSE(Etat().contains("gain")) << Etat().toStdString();
}
