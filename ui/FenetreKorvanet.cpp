/*
 * Builds the main window and links its controls to the game's rules and to the engine. A handler
 * passes partie_ to a game function, which changes it and may return a Deroulement, a run of
 * searches still to be made. Lancer starts that run, Avancer sends its requests to the engine one
 * at a time and hands each answer back, and Terminer puts the window at rest again. While a run
 * lasts, occupe_ is true and the event filter swallows the user's input, so that partie_ changes
 * only through the run. Text meant to stay after a run goes into etatFinal_, which Terminer shows.
 */
#include "FenetreKorvanet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Conseil.h"
#include "Controleur.h"
#include "PartieMachines.h"
#include "Pixels.h"
#include "Plateforme.h"
#include "PositionTexte.h"
#include "Tournoi.h"
#include "Version.h"

// The file dialogs are run through this variable, so it can be replaced. A replacement must keep
// the convention that an empty string means cancelled.
std::function<QString(QFileDialog&)> ExecuterDialogue = [](QFileDialog& dialogue) {
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
};

namespace {
const char* const FiltrePositions = "Korv files (*.korv)";

// The hint as a run of one search: the adviser's choice goes to `montrer`, nothing is played.
class ConseilFenetre : public Deroulement {
  public:
    ConseilFenetre(const Partie& p, std::function<void(const Reponse&)> montrer)
        : p_(p), montrer_(std::move(montrer)) {}
    // Asks for its search until an answer has come, then says no, which makes Avancer end the run.
    bool Besoin(Requete& r) override {
        if (fait_) return false;
        r = RequeteConseil(p_);
        return true;
    }
    void Prendre(const Reponse& r) override {
        fait_ = true;
        montrer_(r);
    }

  private:
    const Partie& p_;
    std::function<void(const Reponse&)> montrer_;
    bool fait_ = false;
};

QString NomCote(int32_t cote) {
    return cote == CoteGauche ? "gauche" : "droit";
}

// An intersection as the user counts it: column and row from the top left.
QString Lieu(int32_t c) {
    // The goals are tested first: they are named in words and not by column and row.
    if (c == BUT_GAUCHE) return "dans le but gauche";
    if (c == BUT_DROIT) return "dans le but droit";
    return QString("en colonne %1, ligne %2").arg(Colonne[c]).arg(Ligne[c]);
}

// How a game between computers ended, for the status bar.
QString BilanPartie(const Partie& p) {
    const IssuePartie& i = p.issue;
    // Any result other than a win for one of the sides is reported as a draw.
    if (i.resultat != CoteGauche && i.resultat != CoteDroit)
        return QString("Partie terminee : nulle apres %1 coups").arg(i.coups);
    // The three strings are put in together as %1 to %3, which leaves %4 for the number of moves.
    return QString("Partie terminee : %1 (%2) gagne, %3, %4 coups")
        .arg(QString::fromLatin1(NomsJoueurs[p.Joueur(i.resultat)]), NomCote(i.resultat),
             i.raison == RaisonFin::Temps ? "au temps" : "balle au but")
        .arg(i.coups);
}

// The computer's reply shows who is thinking.
QString Reflechit(const Partie& p) {
    // The right player is named if it is a computer, else the left one: with a human on the left
    // and Introspect on the right, "Introspect reflechit...". ActionHumaine builds this text even
    // when no reply follows, and Lancer then drops it.
    return QString("%1 reflechit...")
        .arg(QString::fromLatin1(NomsJoueurs[p.joueurDroit > 0 ? p.joueurDroit : p.joueurGauche]));
}

} // namespace

// A label takes its new text, fits it, and shows it at once.
void TBrandovel::Legende(QLabel* label, const QString& texte) {
    label->setText(texte);
    label->adjustSize();
    label->repaint();
}

// The label becomes a child of the central widget, so setCentralWidget must have been called;
// without a parent it would be a window of its own.
QLabel* TBrandovel::Etiquette(int x, int y, const char* texte, const char* nom) {
    auto* l = new QLabel(QString::fromLatin1(texte), centralWidget());
    l->setObjectName(QString::fromLatin1(nom));
    l->move(x, y);
    l->adjustSize();
    return l;
}

// MainMenu1 must be set before the first call.
QMenu* TBrandovel::Menu(const char* titre, const char* nom) {
    QMenu* m = MainMenu1->addMenu(QString::fromLatin1(titre));
    m->setObjectName(QString::fromLatin1(nom));
    return m;
}

QAction* TBrandovel::Entree(QMenu* menu, const char* texte, const char* nom) {
    QAction* a = menu->addAction(QString::fromLatin1(texte));
    a->setObjectName(QString::fromLatin1(nom));
    return a;
}

// The order matters in places: the central widget comes before the labels, the menu bar before the
// menus, the three pictures before Vue, and the first position and clocks before they are drawn.
// The signals are connected last, when what the handlers use exists.
TBrandovel::TBrandovel(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Brandovel");
    setWindowTitle("Brandovel");
    QIcon icone;
    icone.addFile(":/images/brandovel-32.png");
    icone.addFile(":/images/brandovel-128.png");
    setWindowIcon(icone);
    QFont police("MS Sans Serif");
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(8);
    setFont(police);

    auto* client = new QWidget(this);
    client->setFixedSize(750, 514);
    setCentralWidget(client);

    Nouveau = new QPushButton("Nouvelle Partie", client);
    Nouveau->setObjectName("Nouveau");
    Nouveau->setGeometry(40, 8, 97, 25);
    LancerPartie = new QPushButton("Lancer la Partie", client);
    LancerPartie->setObjectName("LancerPartie");
    LancerPartie->setGeometry(40, 40, 97, 25);
    CoupTermine = new QPushButton("Coup Termine", client);
    CoupTermine->setObjectName("CoupTermine");
    CoupTermine->setGeometry(16, 200, 145, 65);
    setTabOrder(Nouveau, CoupTermine);
    setTabOrder(CoupTermine, LancerPartie);

    // 480 and 23 are the sides of the board and of a sprite at scale 1. The left goal ends at 176
    // + 23 = 199 and the board at 208 + 480 = 688, so each goal stands 8 or 9 pixels away from it.
    ImageGoban = new ImageControle(client, 480, 480);
    ImageGoban->setObjectName("ImageGoban");
    ImageGoban->move(208, 8);
    ButGauche = new ImageControle(client, 23, 23);
    ButGauche->setObjectName("ButGauche");
    ButGauche->move(176, 240);
    ButDroit = new ImageControle(client, 23, 23);
    ButDroit->setObjectName("ButDroit");
    ButDroit->move(696, 240);

    Label1 = Etiquette(8, 104, "Gauche", "Label1");
    Label5 = Etiquette(136, 104, "Droit", "Label5");
    NomJoueurGauche = Etiquette(8, 128, "Humain", "NomJoueurGauche");
    NomJoueurDroit = Etiquette(136, 128, "Introspect", "NomJoueurDroit");
    TempsGauche = Etiquette(8, 152, "00:00:00", "TempsGauche");
    Temps = Etiquette(72, 152, "Temps", "Temps");
    TempsDroit = Etiquette(136, 152, "00:00:00", "TempsDroit");
    EvalGauche = Etiquette(8, 176, "0", "EvalGauche");
    Label2 = Etiquette(72, 176, "Evaluation", "Label2");
    EvalDroite = Etiquette(136, 176, "0", "EvalDroite");
    Label8 = Etiquette(8, 288, "Simplet", "Label8");
    Label6 = Etiquette(8, 304, "Tulvane", "Label6");
    Label7 = Etiquette(8, 320, "Dorvel", "Label7");
    Label9 = Etiquette(8, 336, "Gusmir", "Label9");
    Label10 = Etiquette(8, 352, "Welkamp", "Label10");
    Label11 = Etiquette(8, 368, "Hurnavi", "Label11");
    Label12 = Etiquette(8, 384, "Introspect", "Label12");
    ScoreSimplet = Etiquette(72, 288, "0", "ScoreSimplet");
    ScoreTulvane = Etiquette(72, 304, "0", "ScoreTulvane");
    ScoreDorvel = Etiquette(72, 320, "0", "ScoreDorvel");
    ScoreGusmir = Etiquette(72, 336, "0", "ScoreGusmir");
    ScoreWelkamp = Etiquette(72, 352, "0", "ScoreWelkamp");
    ScoreHurnavi = Etiquette(72, 368, "0", "ScoreHurnavi");
    ScoreIntrospect = Etiquette(72, 384, "0", "ScoreIntrospect");

    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    Fichier1 = Menu("Fichier", "Fichier1");
    Ouvrir1 = Entree(Fichier1, "Ouvrir Partie", "Ouvrir1");
    EnregistrerPartie1 = Entree(Fichier1, "Enregistrer Partie", "EnregistrerPartie1");
    OuvrirPosition1 = Entree(Fichier1, "Ouvrir Position", "OuvrirPosition1");
    EnregistrerPosition1 = Entree(Fichier1, "Enregistrer Position", "EnregistrerPosition1");
    Quitter1 = Entree(Fichier1, "Quitter", "Quitter1");

    JoueurGauche1 = Menu("Joueur Gauche", "JoueurGauche1");
    JoueurDroit1 = Menu("Joueur Droit", "JoueurDroit1");
    for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote)
        for (int32_t type = 0; type < NOMBRE_TYPES; ++type) {
            // The side's number is added to the name, so the same player type has a different
            // object name in each menu.
            const std::string nom = std::string(Joueurs[type].entree) + std::to_string(cote);
            QAction* a = Entree(cote == CoteGauche ? JoueurGauche1 : JoueurDroit1,
                                Joueurs[type].legende, nom.c_str());
            a->setCheckable(true);
            EntreesJoueurs[cote][type] = a;
            connect(a, &QAction::triggered, this, [this, cote, type] { JoueurClick(cote, type); });
        }
    // The table is indexed by the side's own value, which starts above 0, so row 0 has no entries;
    // null keeps it from holding garbage.
    for (QAction*& a : EntreesJoueurs[0])
        a = nullptr;
    // These checks agree with the names the two labels start with. Later JoueurClick keeps one
    // check per side.
    EntreesJoueurs[CoteGauche][Humain]->setChecked(true);
    EntreesJoueurs[CoteDroit][Introspect]->setChecked(true);

    Tournoi1 = Menu("Tournoi", "Tournoi1");
    ActiverTournoi1 = Entree(Tournoi1, "Lancer Tournoi", "ActiverTournoi1");

    Parametres1 = Menu("Parametres", "Parametres1");
    N1000Noeuds1 = Entree(Parametres1, "1 000 Noeuds", "N1000Noeuds1");
    N10000Noeuds1 = Entree(Parametres1, "10 000 Noeuds", "N10000Noeuds1");
    N100000Noeuds1 = Entree(Parametres1, "100 000 Noeuds", "N100000Noeuds1");
    AlphaBeta1 = Entree(Parametres1, "Alpha-Beta", "AlphaBeta1");
    PNSearch1 = Entree(Parametres1, "PN-Search", "PNSearch1");
    N01SecondesParCoup1 = Entree(Parametres1, "0.1 Secondes par Coup", "N01SecondesParCoup1");
    N05SecondesparCoup1 = Entree(Parametres1, "0.5 Secondes par Coup", "N05SecondesparCoup1");
    N1SecondeparCoup1 = Entree(Parametres1, "1 Seconde par Coup", "N1SecondeparCoup1");
    Son1 = Entree(Parametres1, "Son", "Son1");
    Son1->setCheckable(true); // choosing it turns its check mark over; EmettreBip reads it
    Son1->setChecked(true);

    Coup1 = Menu("Coup", "Coup1");
    AnnulerCoup1 = Entree(Coup1, "Annuler le coup", "AnnulerCoup1");
    AnnulerCoup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Conseil1 = Entree(Coup1, "Conseil", "Conseil1");
    Conseil1->setShortcut(QKeySequence(Qt::Key_H));
    Aide1 = Menu("Aide", "Aide1");
    Regles1 = Entree(Aide1, "Regles du jeu", "Regles1");
    Regles1->setShortcut(QKeySequence(Qt::Key_F1));
    APropos1 = Entree(Aide1, "A propos de Brandovel", "APropos1");

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName("SaveDialog1");
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);

    statusBar()->setSizeGripEnabled(false);

    // The first game: pictures, work bitmaps, position, clocks.
    // The board is drawn at the screen's density, so that it stays sharp on a dense screen.
    Vue = std::make_unique<VueDamier>(ImageGoban, ButGauche, ButDroit, devicePixelRatioF());
    // InitialiserHorloges comes before AfficherTemps, which shows the clocks' texts.
    partie_ = Partie{};
    partie_.position = PositionInitiale();
    InitialiserHorloges(partie_.pendule);
    moteur_ = std::make_unique<MoteurFenetre>();
    AfficherTemps();
    DessinerDamier();
    AfficherPlateau();

    ImageGoban->SurSourisEnfoncee = [this](int x, int y) { IntersectionClickeeSouris(x, y); };
    // A click on a goal is a human action like the others and goes through the history, but it
    // starts no search: the empty pointer tells Lancer so.
    ButGauche->SurClic = [this] {
        ActionHumaine([this] {
            ButGaucheClicke(partie_, *this);
            return std::unique_ptr<Deroulement>();
        });
    };
    ButDroit->SurClic = [this] {
        ActionHumaine([this] {
            ButDroitClicke(partie_, *this);
            return std::unique_ptr<Deroulement>();
        });
    };
    connect(Nouveau, &QPushButton::clicked, this, [this] {
        Agir();
        NouveauClick(partie_, *this);
        // Moves of the former game cannot be taken back in the new one.
        historique_.Effacer();
        ActualiserCoup();
    });
    connect(CoupTermine, &QPushButton::clicked, this, [this] { CoupTermineClickBouton(); });
    connect(LancerPartie, &QPushButton::clicked, this, [this] { LancerPartieClickBouton(); });
    connect(Quitter1, &QAction::triggered, this, [this] { Quitter1Click(); });
    connect(ActiverTournoi1, &QAction::triggered, this, [this] { ActiverTournoiClickMenu(); });
    connect(OuvrirPosition1, &QAction::triggered, this, [this] { OuvrirPosition1Click(); });
    connect(EnregistrerPosition1, &QAction::triggered, this,
            [this] { EnregistrerPosition1Click(); });
    connect(AnnulerCoup1, &QAction::triggered, this, [this] { AnnulerCoupClick(); });
    connect(Conseil1, &QAction::triggered, this, [this] { ConseilClick(); });
    connect(Regles1, &QAction::triggered, this, [this] { ReglesClick(); });
    connect(APropos1, &QAction::triggered, this, [this] { AProposClick(); });
    ActualiserCoup();

    // The window keeps the size its board and controls need: stretching it would only add grey.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(20, 7);
}

// The worker goes first: its search is cancelled and its thread ends before any control.
TBrandovel::~TBrandovel() {
    // Should an answer still be delivered while the engine shuts down, the callback in Avancer
    // finds travail_ null and returns at once.
    travail_.reset();
    moteur_.reset();
}

// ---- Affichage ----

void TBrandovel::DessinerDamier() {
    Vue->DessinerDamier(partie_.position);
}
void TBrandovel::MarquerCase(int32_t c, TypeMarque type, ModeMarque mode) {
    Vue->MarquerCase(c, type, mode);
}
void TBrandovel::AfficherPlateau() {
    Vue->AfficherPlateau();
}

void TBrandovel::AfficherTemps() {
    Legende(TempsGauche, QString::fromLatin1(partie_.pendule.gauche.texte));
    Legende(TempsDroit, QString::fromLatin1(partie_.pendule.droite.texte));
    Legende(EvalGauche, QString::number(partie_.evaluationGauche));
    Legende(EvalDroite, QString::number(partie_.evaluationDroite));
}

void TBrandovel::AfficherMessage(const char* texte) {
    // The box takes the user's input even while a computer game runs.
    const bool occupe = std::exchange(occupe_, false);
    AfficherBoiteMessage(this, QString::fromLatin1(texte));
    // Put back as it was instead of set to true: the box is also shown by handlers that run while
    // no work is under way.
    occupe_ = occupe;
}

void TBrandovel::EmettreBip() {
    if (Son1->isChecked()) Bip();
}

void TBrandovel::AfficherNomsJoueurs() {
    Legende(NomJoueurGauche, QString::fromLatin1(NomsJoueurs[partie_.joueurGauche]));
    Legende(NomJoueurDroit, QString::fromLatin1(NomsJoueurs[partie_.joueurDroit]));
}

// The labels stand at their player's number. Entry 0 is empty because the loop, like the points,
// starts at player 1.
void TBrandovel::AfficherScores(const ResultatsTournoi& resultats) {
    QLabel* const labels[8] = {nullptr,     ScoreSimplet, ScoreTulvane, ScoreDorvel,
                               ScoreGusmir, ScoreWelkamp, ScoreHurnavi, ScoreIntrospect};
    for (int32_t k = 1; k <= 7; ++k)
        Legende(labels[k], QString::number(resultats.points[k]));
}

// A number above 0 makes ApresCoupMachine write the tournament's text instead of a single game's;
// Terminer sets it back to 0.
void TBrandovel::DebutPartieTournoi(int32_t numero) {
    partieTournoi_ = numero;
}

// Called while the run is still alive, so the text is kept in etatFinal_: shown now, it would be
// wiped by Terminer.
void TBrandovel::FinTournoi(const ResultatsTournoi& resultats, bool ecrit) {
    if (!ecrit) {
        etatFinal_ = "Tournoi termine : ResultaTournoi non ecrit";
        return;
    }
    // The first by points; ties are named together.
    int32_t meilleurs = 0;
    for (int32_t k = 1; k <= 7; ++k)
        meilleurs = std::max(meilleurs, resultats.points[k]);
    QStringList premiers;
    for (int32_t k = 1; k <= 7; ++k)
        if (resultats.points[k] == meilleurs) premiers << QString::fromLatin1(NomsJoueurs[k]);
    // With Tulvane and Dorvel level at 9, the text ends "Tulvane et Dorvel premiers avec 9
    // points"; a single winner gets "premier".
    etatFinal_ = QString("Tournoi termine : ResultaTournoi ecrit, %1 %2 avec %3 points")
                     .arg(premiers.join(" et "), premiers.size() > 1 ? "premiers" : "premier")
                     .arg(meilleurs);
}

void TBrandovel::ApresCoupMachine(const CoupMachine& coup) {
    // Outside a run the status bar is left alone, as no Terminer would come to clear the text.
    if (!occupe_) return;
    QString etat;
    if (partieTournoi_ > 0)
        etat = QString("Tournoi : partie %1/%2, %3 contre %4, coup %5")
                   .arg(partieTournoi_)
                   .arg(PARTIES_TOURNOI)
                   .arg(NomsJoueurs[partie_.joueurGauche], NomsJoueurs[partie_.joueurDroit])
                   .arg(coup.numero);
    else
        etat = QString("Partie : %1 contre %2, coup %3")
                   .arg(NomsJoueurs[partie_.joueurGauche], NomsJoueurs[partie_.joueurDroit])
                   .arg(coup.numero);
    statusBar()->showMessage(etat);
}

// ---- engine work ----

void TBrandovel::Lancer(std::unique_ptr<Deroulement> travail, const QString& etat) {
    if (!travail) return;
    travail_ = std::move(travail);
    occupe_ = true;
    // Installed on the application, the filter sees the events of every widget, menus and dialogs
    // included, and not just the window's own. Terminer removes it.
    qApp->installEventFilter(this);
    if (!etat.isEmpty()) statusBar()->showMessage(etat);
    ActualiserCoup();
    Avancer();
}

// One step of the run: ask it for a request, send that to the engine, and in the callback hand
// over the answer and step again. The run decides when it is over by returning false from Besoin.
void TBrandovel::Avancer() {
    Requete r{};
    if (!travail_ || !travail_->Besoin(r)) {
        Terminer();
        return;
    }
    moteur_->Chercher(r, [this](const Reponse& reponse) {
        // The run may have been ended by closeEvent since the request was sent; its late answer is
        // then ignored.
        if (!travail_) return;
        // Prendre may show a message box, during which the window can be asked to close. The flag
        // tells closeEvent not to destroy the run while one of its own methods is executing; the
        // test of ferme_ below ends it instead.
        dansPrendre_ = true;
        travail_->Prendre(reponse);
        dansPrendre_ = false;
        if (ferme_) {
            Terminer();
            return;
        }
        Avancer();
    });
}

// Puts the window back at rest, whether the run came to its end or was stopped by a close.
// ActualiserCoup comes last because it reads occupe_.
void TBrandovel::Terminer() {
    travail_.reset();
    qApp->removeEventFilter(this);
    occupe_ = false;
    partieTournoi_ = 0;
    // A game between computers played to its end says how it ended.
    if (partieMachines_ && !ferme_ && !partie_.enCours) etatFinal_ = BilanPartie(partie_);
    partieMachines_ = false;
    // With nothing to say, the message shown during the thinking is removed. etatFinal_ is emptied
    // afterwards, so that it does not come back at the end of the next run.
    if (etatFinal_.isEmpty() || ferme_)
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(etatFinal_);
    etatFinal_.clear();
    ActualiserCoup();
}

// Called at the start of an action, so that the ring of an earlier hint and the last message do
// not outlive the position they speak of.
void TBrandovel::Agir() {
    Vue->EffacerConseil();
    statusBar()->clearMessage();
}

// Common path of the human's moves. Avant and Apres enclose the human's own part alone: the
// computer's reply is only prepared by the action and is played later, from Lancer.
void TBrandovel::ActionHumaine(const std::function<std::unique_ptr<Deroulement>()>& action) {
    Agir();
    historique_.Avant(partie_);
    std::unique_ptr<Deroulement> reponse = action();
    historique_.Apres(partie_);
    // Needed here although Lancer does it too, because Lancer returns early when there is no
    // reply.
    ActualiserCoup();
    Lancer(std::move(reponse), Reflechit(partie_));
}

// Must be called after each change of occupe_ or of the history, since the two menu entries are
// not refreshed by themselves.
void TBrandovel::ActualiserCoup() {
    AnnulerCoup1->setEnabled(!occupe_ && !historique_.Vide());
    Conseil1->setEnabled(!occupe_);
}

// Returning true stops the event before it reaches its target. Only input is held back: painting,
// timers and the close request pass, so the window still redraws and can be closed during a long
// search.
bool TBrandovel::eventFilter(QObject* objet, QEvent* evenement) {
    if (occupe_) {
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        // Shortcuts are listed apart from keys, so that Ctrl+Z or H does not start its menu action
        // in the middle of a run.
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// A close request stops the work under way where it stands: the search is cancelled and
// nothing half done is written.
void TBrandovel::closeEvent(QCloseEvent* evenement) {
    if (travail_) {
        // Set before the search is cancelled, so that Terminer and the callback in Avancer both
        // know that the window is closing and show no final message.
        ferme_ = true;
        moteur_->Annuler();
        if (!dansPrendre_) Terminer(); // else it ends once the answer has been played
    }
    QMainWindow::closeEvent(evenement);
}

// ---- handlers ----

void TBrandovel::IntersectionClickeeSouris(int x, int y) {
    // x and y can be captured by reference because ActionHumaine calls the action before it
    // returns.
    ActionHumaine([&] { return IntersectionClickee(partie_, *this, CaseDuPoint(x, y)); });
}

void TBrandovel::CoupTermineClickBouton() {
    ActionHumaine([&] { return CoupTermineClick(partie_, *this); });
}

// Changes the player of one side in the game under way, without a new game or an entry in the
// history.
void TBrandovel::JoueurClick(int32_t cote, int32_t type) {
    partie_.Joueur(cote) = type;
    AfficherNomsJoueurs();
    // Clicking a checkable entry turns its mark over, so choosing the current player again would
    // leave the side with none; the loop sets all marks afresh. setChecked does not emit
    // triggered, so this handler is not called again.
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        EntreesJoueurs[cote][k]->setChecked(k == type);
}

void TBrandovel::Quitter1Click() {
    // std::exit destroys neither local nor heap objects, so the window's destructor cannot be
    // counted on to end the engine.
    moteur_.reset(); // no thread is left running
    std::exit(0);
}

void TBrandovel::LancerPartieClickBouton() {
    Agir();
    const bool deuxMachines = partie_.joueurGauche > 0 && partie_.joueurDroit > 0;
    std::unique_ptr<Deroulement> travail = LancerPartieClick(partie_, *this);
    // No run was made, so the history stays and the human can still take moves back.
    if (!travail) return;
    historique_.Effacer(); // the computers' moves are not the human's to take back
    // Set before Lancer, which may reach Terminer at once; Terminer reads the flag to report the
    // result, then clears it.
    partieMachines_ = deuxMachines;
    Lancer(std::move(travail));
}

void TBrandovel::ActiverTournoiClickMenu() {
    Agir();
    // 42 games are not played for a results file that cannot be written.
    const char* const fichier = "ResultaTournoi";
    // The length tried is that of the results text with no points in it yet.
    if (!EssaiEcriture(fichier, TexteResultatsTournoi(ResultatsTournoi{}).size())) {
        AfficherMessage("Impossible d'ecrire ResultaTournoi!");
        return;
    }
    // The tournament is played in partie_ itself, so the moves of the human's game can no longer
    // be taken back.
    historique_.Effacer();
    ActualiserCoup();
    Lancer(ActiverTournoi1Click(partie_, *this, fichier));
}

void TBrandovel::AnnulerCoupClick() {
    if (occupe_) return;
    Agir();
    // False when there is nothing to take back; the game is then as it was and needs no redrawing.
    if (!historique_.Annuler(partie_)) return;
    MontrerPartie(partie_, *this);
    // Undoing changes the game directly, with no engine run to refresh the labels, so clocks and
    // evaluations are shown again here.
    AfficherTemps();
    ActualiserCoup();
}

// Searches for a move without playing it. The run reads partie_ by reference, which holds because
// input is blocked until the answer has come.
void TBrandovel::ConseilClick() {
    if (occupe_) return;
    Agir();
    const QString conseiller = QString::fromLatin1(NomsJoueurs[JOUEUR_CONSEIL]);
    if (!partie_.enCours) {
        statusBar()->showMessage("Pas de conseil : la partie est terminee");
        return;
    }
    // The side to move is fixed before the search and copied into the callback, along with the
    // adviser's name, as both locals are gone when the answer arrives.
    const int32_t cote = CoteAuTrait(partie_);
    Lancer(std::make_unique<ConseilFenetre>(
               partie_,
               [this, conseiller, cote](const Reponse& r) {
                   const int32_t c = CaseConseillee(partie_, r);
                   const QString tete =
                       QString("Conseil de %1 pour le joueur %2 : ").arg(conseiller, NomCote(cote));
                   if (c == AUCUNE_CASE) {
                       // Kept for Terminer, which follows right after this callback and would
                       // clear a message shown directly.
                       etatFinal_ = tete + "aucun coup";
                       return;
                   }
                   Vue->MarquerConseil(c);
                   etatFinal_ =
                       tete + (CaseBalle(r.choisi) == c ? "la balle " : "un pion ") + Lieu(c);
               }),
           QString("Conseil : %1 reflechit...").arg(conseiller));
}

// The dialog is made at the first call and kept: closing only hides it, and the window owns it as
// its parent. It is not modal, so the game can go on beside it.
void TBrandovel::ReglesClick() {
    if (!DialogueRegles) {
        DialogueRegles = new QDialog(this);
        DialogueRegles->setObjectName("DialogueRegles");
        DialogueRegles->setWindowTitle("Regles du jeu");
        auto* texte = new QTextBrowser(DialogueRegles);
        texte->setObjectName("TexteRegles");
        QFile fichier(":/docs/regles.md");
        // If the resource cannot be opened, the dialog still appears, with an empty text.
        if (fichier.open(QIODevice::ReadOnly))
            texte->setMarkdown(QString::fromUtf8(fichier.readAll()));
        auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, DialogueRegles);
        connect(boutons, &QDialogButtonBox::rejected, DialogueRegles, &QDialog::reject);
        auto* disposition = new QVBoxLayout(DialogueRegles);
        disposition->addWidget(texte);
        disposition->addWidget(boutons);
        DialogueRegles->resize(560, 520);
    }
    DialogueRegles->show();
    // Brings forward a dialog that was already open behind the window.
    DialogueRegles->raise();
}

// Made once and kept, in the same way as the rules.
void TBrandovel::AProposClick() {
    if (!DialogueAPropos) {
        DialogueAPropos = new QDialog(this);
        DialogueAPropos->setObjectName("DialogueAPropos");
        DialogueAPropos->setWindowTitle("A propos de Brandovel");
        auto* texte = new QLabel(
            QString("<b>Brandovel %1</b><br>%2<br><br>Licence : GPL-3.0-or-later<br>%3")
                .arg(BRANDOVEL_VERSION,
                     "Jeu de strategie a deux : menez la balle a travers le goban en sautant "
                     "par-dessus des lignes de pions.",
                     BRANDOVEL_DATE_VERSION),
            DialogueAPropos);
        texte->setObjectName("TexteAPropos");
        texte->setWordWrap(true);
        auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, DialogueAPropos);
        connect(boutons, &QDialogButtonBox::accepted, DialogueAPropos, &QDialog::accept);
        auto* disposition = new QVBoxLayout(DialogueAPropos);
        disposition->addWidget(texte);
        disposition->addWidget(boutons);
    }
    DialogueAPropos->show();
    DialogueAPropos->raise();
}

void TBrandovel::OuvrirPosition1Click() {
    Agir();
    OpenDialog1->setNameFilter(FiltrePositions);
    OpenDialog1->selectFile("goban.gob");
    const QString nom = ExecuterDialogue(*OpenDialog1);
    if (nom.isEmpty()) return; // cancelled
    // The reader changes the position only when the whole file is a valid one.
    ResultatLecture resultat;
    std::string erreur;
    // encodeName turns the name into the file system's own encoding, which the reader takes as
    // plain characters. The reason for a failure goes to stderr in each case, while the box is
    // shown for Illisible alone.
    if (!LitDamierNom(partie_.position, QFile::encodeName(nom).constData(), &resultat, &erreur)) {
        std::fprintf(stderr, "brandovel: %s: %s\n", qPrintable(nom), erreur.c_str());
        if (resultat == ResultatLecture::Illisible) AfficherMessage("Position illisible!");
        return; // the game goes on unchanged
    }
    // The position is new, so a jump begun on the old board must not carry over, and play resumes
    // even if the former game was over. Players, clocks and evaluations are left as they were.
    partie_.modeSaut = false;
    partie_.sautEffectue = false;
    partie_.enCours = true;
    // The recorded moves belong to the replaced position, and taking one back would bring the old
    // board back.
    historique_.Effacer();
    ActualiserCoup();
    DessinerDamier();
    AfficherPlateau();
}

// Saving only reads the position: the history, the hint and the status bar stay as they are.
void TBrandovel::EnregistrerPosition1Click() {
    SaveDialog1->setNameFilter(FiltrePositions);
    SaveDialog1->selectFile("korvanet.korv");
    // A finished game's ball is in a goal: its file would have no ball and could not be
    // opened again, so it is not written.
    if (!EstIntersection(CaseBalle(partie_.position))) {
        AfficherMessage("Partie terminee: balle dans un but, position non enregistree!");
        return;
    }
    const QString nom = ExecuterDialogue(*SaveDialog1);
    if (nom.isEmpty()) return; // cancelled
    if (!EcritDamierNom(partie_.position, QFile::encodeName(nom).constData()))
        AfficherMessage("Impossible d'ecrire la position!");
}
