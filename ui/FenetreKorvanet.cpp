#include "FenetreKorvanet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Controleur.h"
#include "PartieMachines.h"
#include "Pixels.h"
#include "Plateforme.h"
#include "PositionTexte.h"
#include "Tournoi.h"

std::function<QString(QFileDialog&)> ExecuterDialogue = [](QFileDialog& dialogue) {
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().constFirst();
};

namespace {
const char* const FiltrePositions = "Korv files (*.korv)";

} // namespace

// A label takes its new text, fits it, and shows it at once.
void TBrandovel::Legende(QLabel* label, const QString& texte) {
    label->setText(texte);
    label->adjustSize();
    label->repaint();
}

QLabel* TBrandovel::Etiquette(int x, int y, const char* texte, const char* nom) {
    auto* l = new QLabel(QString::fromLatin1(texte), centralWidget());
    l->setObjectName(QString::fromLatin1(nom));
    l->move(x, y);
    l->adjustSize();
    return l;
}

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
            const std::string nom = std::string(Joueurs[type].entree) + std::to_string(cote);
            QAction* a = Entree(cote == CoteGauche ? JoueurGauche1 : JoueurDroit1,
                                Joueurs[type].legende, nom.c_str());
            a->setCheckable(true);
            EntreesJoueurs[cote][type] = a;
            connect(a, &QAction::triggered, this, [this, cote, type] { JoueurClick(cote, type); });
        }
    for (QAction*& a : EntreesJoueurs[0])
        a = nullptr;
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

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName("SaveDialog1");
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);

    statusBar()->setSizeGripEnabled(false);

    // The first game: pictures, work bitmaps, geometry, position, clocks.
    Vue = std::make_unique<VueDamier>(ImageGoban, ButGauche, ButDroit);
    InitialiseGeometrie(19);
    partie_ = Partie{};
    partie_.position = PositionInitiale();
    InitialiserHorloges(partie_.pendule);
    moteur_ = std::make_unique<MoteurFenetre>();
    AfficherTemps();
    DessinerDamier();
    AfficherPlateau();

    ImageGoban->SurSourisEnfoncee = [this](int x, int y) { IntersectionClickeeSouris(x, y); };
    ButGauche->SurClic = [this] { ButGaucheClicke(partie_, *this); };
    ButDroit->SurClic = [this] { ButDroitClicke(partie_, *this); };
    connect(Nouveau, &QPushButton::clicked, this, [this] { NouveauClick(partie_, *this); });
    connect(CoupTermine, &QPushButton::clicked, this, [this] { CoupTermineClickBouton(); });
    connect(LancerPartie, &QPushButton::clicked, this, [this] { LancerPartieClickBouton(); });
    connect(Quitter1, &QAction::triggered, this, [this] { Quitter1Click(); });
    connect(ActiverTournoi1, &QAction::triggered, this, [this] { ActiverTournoiClickMenu(); });
    connect(OuvrirPosition1, &QAction::triggered, this, [this] { OuvrirPosition1Click(); });
    connect(EnregistrerPosition1, &QAction::triggered, this,
            [this] { EnregistrerPosition1Click(); });

    // The window keeps the size its board and controls need: stretching it would only add grey.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(20, 7);
}

// The worker goes first: its search is cancelled and its thread ends before any control.
TBrandovel::~TBrandovel() {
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
    occupe_ = occupe;
}

void TBrandovel::EmettreBip() {
    if (Son1->isChecked()) Bip();
}

void TBrandovel::AfficherNomsJoueurs() {
    Legende(NomJoueurGauche, QString::fromLatin1(NomsJoueurs[partie_.joueurGauche]));
    Legende(NomJoueurDroit, QString::fromLatin1(NomsJoueurs[partie_.joueurDroit]));
}

void TBrandovel::AfficherScores(const ResultatsTournoi& resultats) {
    QLabel* const labels[8] = {nullptr,     ScoreSimplet, ScoreTulvane, ScoreDorvel,
                               ScoreGusmir, ScoreWelkamp, ScoreHurnavi, ScoreIntrospect};
    for (int32_t k = 1; k <= 7; ++k)
        Legende(labels[k], QString::number(resultats.points[k]));
}

void TBrandovel::DebutPartieTournoi(int32_t numero) {
    partieTournoi_ = numero;
}

void TBrandovel::ApresCoupMachine(const CoupMachine& coup) {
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
    qApp->installEventFilter(this);
    if (!etat.isEmpty()) statusBar()->showMessage(etat);
    Avancer();
}

void TBrandovel::Avancer() {
    Requete r{};
    if (!travail_ || !travail_->Besoin(r)) {
        Terminer();
        return;
    }
    moteur_->Chercher(r, [this](const Reponse& reponse) {
        if (!travail_) return;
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

void TBrandovel::Terminer() {
    travail_.reset();
    qApp->removeEventFilter(this);
    occupe_ = false;
    partieTournoi_ = 0;
    statusBar()->clearMessage();
}

bool TBrandovel::eventFilter(QObject* objet, QEvent* evenement) {
    if (occupe_) {
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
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
        ferme_ = true;
        moteur_->Annuler();
        if (!dansPrendre_) Terminer(); // else it ends once the answer has been played
    }
    QMainWindow::closeEvent(evenement);
}

// ---- handlers ----

// The computer's reply shows who is thinking.
static QString Reflechit(const Partie& p) {
    return QString("%1 reflechit...")
        .arg(QString::fromLatin1(NomsJoueurs[p.joueurDroit > 0 ? p.joueurDroit : p.joueurGauche]));
}

void TBrandovel::IntersectionClickeeSouris(int x, int y) {
    Lancer(IntersectionClickee(partie_, *this, CaseDuPoint(x, y)), Reflechit(partie_));
}

void TBrandovel::CoupTermineClickBouton() {
    Lancer(CoupTermineClick(partie_, *this), Reflechit(partie_));
}

void TBrandovel::JoueurClick(int32_t cote, int32_t type) {
    partie_.Joueur(cote) = type;
    AfficherNomsJoueurs();
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        EntreesJoueurs[cote][k]->setChecked(k == type);
}

void TBrandovel::Quitter1Click() {
    moteur_.reset(); // no thread is left running
    std::exit(0);
}

void TBrandovel::LancerPartieClickBouton() {
    Lancer(LancerPartieClick(partie_, *this));
}

void TBrandovel::ActiverTournoiClickMenu() {
    Lancer(ActiverTournoi1Click(partie_, *this));
}

void TBrandovel::OuvrirPosition1Click() {
    OpenDialog1->setNameFilter(FiltrePositions);
    OpenDialog1->selectFile("goban.gob");
    const QString nom = ExecuterDialogue(*OpenDialog1);
    if (nom.isEmpty()) return; // cancelled
    // The reader changes the position only when the whole file is a valid one.
    ResultatLecture resultat;
    std::string erreur;
    if (!LitDamierNom(partie_.position, QFile::encodeName(nom).constData(), &resultat, &erreur)) {
        std::fprintf(stderr, "brandovel: %s: %s\n", qPrintable(nom), erreur.c_str());
        if (resultat == ResultatLecture::Illisible) AfficherMessage("Position illisible!");
        return; // the game goes on unchanged
    }
    partie_.modeSaut = false;
    partie_.sautEffectue = false;
    partie_.enCours = true;
    DessinerDamier();
    AfficherPlateau();
}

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
