/*
 * Builds the window's widgets from constant tables: buttons, images, labels and menus are rows,
 * and loops turn the rows into Qt objects. Where a row carries a pointer to member, the loop
 * stores the new object in that field of ControlesFenetre, which goes back to the caller by value.
 * Qt parents own the objects, so the struct's pointers last no longer than the window. The font
 * comes first, then the controls, then the menus, dialogs and status bar, since later steps use
 * what earlier ones stored.
 */
#include "ControlesFenetre.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <iterator>
#include <span>
#include <string>
#include <type_traits>

#include "ImageControle.h"

namespace {

// One row per push button. `champ` names the field that receives the button, so a new button needs
// a field and a row but no new code in the loop.
struct Bouton {
    QPushButton* ControlesFenetre::*champ;
    const char* legende;
    const char* nom;
    int x, y, largeur, hauteur;
};
constexpr Bouton Boutons[] = {
    {&ControlesFenetre::Nouveau, "Nouvelle Partie", "Nouveau", 40, 8, 97, 25},
    {&ControlesFenetre::LancerPartie, "Lancer la Partie", "LancerPartie", 40, 40, 97, 25},
    {&ControlesFenetre::CoupTermine, "Coup Termine", "CoupTermine", 16, 200, 145, 65},
};

struct Image {
    ImageControle* ControlesFenetre::*champ;
    const char* nom;
    int x, y, cote; // square
};
// The board covers x 208 to 687, and the two small images stand on either side of it: the left one
// ends at 198, the right one starts at 696.
constexpr Image Images[] = {
    {&ControlesFenetre::ImageGoban, "ImageGoban", 208, 8, 480},
    {&ControlesFenetre::ButGauche, "ButGauche", 176, 240, 23},
    {&ControlesFenetre::ButDroit, "ButDroit", 696, 240, 23},
};

// The labels size themselves to their text; those without a field are headings.
struct Etiquette {
    int x, y;
    const char* legende;
    const char* nom;
    QLabel* ControlesFenetre::*champ = nullptr;
};
// The starting names agree with the player entries ConstruireMenus checks, Humain on the left and
// Introspect on the right; change them together.
constexpr Etiquette Etiquettes[] = {
    {8, 104, "Gauche", "Label1"},
    {136, 104, "Droit", "Label5"},
    {8, 128, "Humain", "NomJoueurGauche", &ControlesFenetre::NomJoueurGauche},
    {136, 128, "Introspect", "NomJoueurDroit", &ControlesFenetre::NomJoueurDroit},
    {8, 152, "00:00:00", "TempsGauche", &ControlesFenetre::TempsGauche},
    {72, 152, "Temps", "Temps"},
    {136, 152, "00:00:00", "TempsDroit", &ControlesFenetre::TempsDroit},
    {8, 176, "0", "EvalGauche", &ControlesFenetre::EvalGauche},
    {72, 176, "Evaluation", "Label2"},
    {136, 176, "0", "EvalDroite", &ControlesFenetre::EvalDroite},
};

// The tournament's table: a row of 16 pixels per computer player from y 288, its name under
// one of these headings' names, then its points ("Score" and its name).
constexpr const char* TitresTableau[] = {"Label8",  "Label6",  "Label7", "Label9",
                                         "Label10", "Label11", "Label12"};
static_assert(std::size(TitresTableau) == NOMBRE_TYPES - 1, "a row per computer player");

struct EntreeMenu {
    const char* legende;
    const char* nom;
    QAction* ControlesFenetre::*champ = nullptr; // none: the entry does nothing
    const char* touche = nullptr; // its shortcuts, in Qt's portable text, "; " between them
};
constexpr EntreeMenu EntreesFichier[] = {
    {"Ouvrir Partie", "Ouvrir1"},
    {"Enregistrer Partie", "EnregistrerPartie1"},
    {"Ouvrir Position", "OuvrirPosition1", &ControlesFenetre::OuvrirPosition1},
    {"Enregistrer Position", "EnregistrerPosition1", &ControlesFenetre::EnregistrerPosition1},
    {"Quitter", "Quitter1", &ControlesFenetre::Quitter1},
};
constexpr EntreeMenu EntreesTournoi[] = {
    {"Lancer Tournoi", "ActiverTournoi1", &ControlesFenetre::ActiverTournoi1},
};
constexpr EntreeMenu EntreesParametres[] = {
    {"1 000 Noeuds", "N1000Noeuds1"},
    {"10 000 Noeuds", "N10000Noeuds1"},
    {"100 000 Noeuds", "N100000Noeuds1"},
    {"Alpha-Beta", "AlphaBeta1"},
    {"PN-Search", "PNSearch1"},
    {"0.1 Secondes par Coup", "N01SecondesParCoup1"},
    {"0.5 Secondes par Coup", "N05SecondesparCoup1"},
    {"1 Seconde par Coup", "N1SecondeparCoup1"},
    {"Son", "Son1", &ControlesFenetre::Son1},
};
constexpr EntreeMenu EntreesCoup[] = {
    {"Annuler le coup", "AnnulerCoup1", &ControlesFenetre::AnnulerCoup1, "Ctrl+Z"},
    {"Refaire le coup", "RefaireCoup1", &ControlesFenetre::RefaireCoup1, "Ctrl+Shift+Z; Ctrl+Y"},
    {"Conseil", "Conseil1", &ControlesFenetre::Conseil1, "H"},
};
// Whole games, saved and opened as game records and stepped through; the arrows alone move the
// board's cursor, so the steps take Ctrl.
constexpr EntreeMenu EntreesParties[] = {
    {"Ouvrir une partie", "OuvrirUnePartie1", &ControlesFenetre::OuvrirUnePartie1, "Ctrl+O"},
    {"Enregistrer la partie", "EnregistrerLaPartie1", &ControlesFenetre::EnregistrerLaPartie1,
     "Ctrl+S"},
    {"Premier coup", "PremierCoup1", &ControlesFenetre::PremierCoup1, "Ctrl+Home"},
    {"Coup precedent", "CoupPrecedent1", &ControlesFenetre::CoupPrecedent1, "Ctrl+Left"},
    {"Coup suivant", "CoupSuivant1", &ControlesFenetre::CoupSuivant1, "Ctrl+Right"},
    {"Dernier coup", "DernierCoup1", &ControlesFenetre::DernierCoup1, "Ctrl+End"},
    {"Arreter la partie", "ArreterPartie1", &ControlesFenetre::ArreterPartie1, "Esc"},
};
// Maitre, the project's own player: on either side (choosing a kind in a player menu takes it
// off that side), and its time a move.
constexpr EntreeMenu EntreesMaitre[] = {
    {"Maitre joue a gauche", "MaitreGauche1", &ControlesFenetre::MaitreGauche1},
    {"Maitre joue a droite", "MaitreDroite1", &ControlesFenetre::MaitreDroite1},
};
// These rows stay out of EntreesMaitre because their entries also need a shared group and a number
// of seconds.
constexpr struct {
    const char* legende;
    const char* nom;
    double secondes;
} TempsMaitre[] = {
    {"1 seconde par coup", "MaitreUneSeconde1", 1},
    {"3 secondes par coup", "MaitreTroisSecondes1", 3},
    {"10 secondes par coup", "MaitreDixSecondes1", 10},
};
// ConstruireMenus stores one action per row in MaitreSecondes1, so an extra row would write past
// the array's end.
static_assert(std::size(TempsMaitre) == std::extent_v<decltype(ControlesFenetre::MaitreSecondes1)>);
constexpr EntreeMenu EntreesAide[] = {
    {"Regles du jeu", "Regles1", &ControlesFenetre::Regles1, "F1"},
    {"A propos de Brandovel", "APropos1", &ControlesFenetre::APropos1},
};

// `entrees` only refers to a table above and doesn't copy it; those tables are constants that live
// as long as the program. A player menu leaves it empty and gives `cote` instead.
struct MenuFenetre {
    const char* titre;
    const char* nom;
    std::span<const EntreeMenu> entrees;
    int32_t cote = 0; // a player menu: an entry per kind of the roster, for this side
};
constexpr MenuFenetre Menus[] = {
    {"Fichier", "Fichier1", EntreesFichier},
    {"Joueur Gauche", "JoueurGauche1", {}, CoteGauche},
    {"Joueur Droit", "JoueurDroit1", {}, CoteDroit},
    {"Tournoi", "Tournoi1", EntreesTournoi},
    {"Parametres", "Parametres1", EntreesParametres},
    {"Coup", "Coup1", EntreesCoup},
    {"Parties", "Parties1", EntreesParties},
    {"Maitre", "Maitre1", EntreesMaitre},
    {"Aide", "Aide1", EntreesAide},
};

// The label is sized once, to its first text and the font it has now. No layout manages it, so a
// longer text set later needs another adjustSize to show whole. The legend is read as Latin-1: an
// accented letter stored as UTF-8 would show as two characters.
QLabel* NouvelleEtiquette(QWidget* client, int x, int y, const char* legende,
                          const std::string& nom) {
    auto* l = new QLabel(QString::fromLatin1(legende), client);
    l->setObjectName(QString::fromStdString(nom));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QAction* NouvelleEntree(QMenu* menu, const char* legende, const std::string& nom) {
    QAction* a = menu->addAction(QString::fromLatin1(legende));
    a->setObjectName(QString::fromStdString(nom));
    return a;
}

// Goes through Menus in order, which is also the order on the bar. Fixed entries come from each
// menu's table, player entries from the roster, and Maitre's times are added last, after a
// separator. The check marks are set once the loops have filled the fields they go through.
void ConstruireMenus(QMainWindow& fenetre, ControlesFenetre& c) {
    QMenuBar* barre = fenetre.menuBar();
    barre->setObjectName("MainMenu1");
    for (const MenuFenetre& m : Menus) {
        QMenu* menu = barre->addMenu(QString::fromLatin1(m.titre));
        menu->setObjectName(QString::fromLatin1(m.nom));
        for (const EntreeMenu& e : m.entrees) {
            QAction* a = NouvelleEntree(menu, e.legende, e.nom);
            // One string can hold several shortcuts: "Ctrl+Shift+Z; Ctrl+Y" becomes a list of two,
            // and either triggers the action.
            if (e.touche)
                a->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(e.touche)));
            if (e.champ) c.*e.champ = a;
        }
        // Side 0 marks an ordinary menu, so row 0 of EntreesJoueurs stays null and must not be
        // used.
        if (m.cote == 0) continue;
        for (int32_t type = 0; type < NOMBRE_TYPES; ++type) {
            // The side's number ends the object name, which keeps the same kind distinct in the
            // two player menus, as in Humain1 and Humain2.
            QAction* a = NouvelleEntree(menu, Joueurs[type].legende,
                                        Joueurs[type].entree + std::to_string(m.cote));
            // The entries join no QActionGroup, so Qt doesn't uncheck the others when one is
            // chosen; the code that handles them has to move the mark.
            a->setCheckable(true);
            c.EntreesJoueurs[m.cote][type] = a;
        }
    }
    c.MaitreGauche1->setCheckable(true);
    c.MaitreDroite1->setCheckable(true);
    // Finds the menu by the object name its row in Menus gave it. Renaming that row without
    // changing this line would leave a null pointer here.
    QMenu* maitre = barre->findChild<QMenu*>("Maitre1");
    maitre->addSeparator();
    // The group is exclusive, so one time at most is checked, and the first is checked below as
    // the starting choice.
    auto* temps = new QActionGroup(maitre);
    for (std::size_t i = 0; i < std::size(TempsMaitre); ++i) {
        QAction* a = NouvelleEntree(maitre, TempsMaitre[i].legende, TempsMaitre[i].nom);
        a->setCheckable(true);
        // The action carries its own seconds, so a handler can read them from data() without
        // knowing the row.
        a->setData(TempsMaitre[i].secondes);
        temps->addAction(a);
        c.MaitreSecondes1[i] = a;
    }
    c.MaitreSecondes1[0]->setChecked(true);
    c.EntreesJoueurs[CoteGauche][Humain]->setChecked(true);
    c.EntreesJoueurs[CoteDroit][Introspect]->setChecked(true);
    c.Son1->setCheckable(true); // choosing it turns its check mark over
    c.Son1->setChecked(true);
}

// The dialog is created but not shown, and belongs to the window, so one object serves again each
// time. Opening asks for an existing file, while saving accepts a name that doesn't exist yet.
QFileDialog* NouveauDialogue(QMainWindow& fenetre, const char* nom, QFileDialog::AcceptMode mode,
                             QFileDialog::FileMode fichiers) {
    auto* d = new QFileDialog(&fenetre);
    d->setObjectName(QString::fromLatin1(nom));
    d->setAcceptMode(mode);
    d->setFileMode(fichiers);
    return d;
}

} // namespace

ControlesFenetre ConstruireControles(QMainWindow& fenetre) {
    fenetre.setObjectName("Brandovel");
    fenetre.setWindowTitle("Brandovel");
    QIcon icone;
    icone.addFile(":/images/brandovel-32.png");
    icone.addFile(":/images/brandovel-128.png");
    fenetre.setWindowIcon(icone);
    // Set before any label exists, because NouvelleEtiquette measures its text with the font
    // inherited from the window.
    QFont police("MS Sans Serif");
    police.setStyleHint(QFont::SansSerif);
    police.setPointSize(8);
    fenetre.setFont(police);

    // The braces set every pointer to null, so a field no table fills reads as null and not as
    // garbage.
    ControlesFenetre c{};
    auto* client = new QWidget(&fenetre);
    // Positions in the tables are pixels of this widget. Nothing is laid out by Qt inside it, so a
    // control moved past 750 by 514 would be cut off.
    client->setFixedSize(750, 514);
    fenetre.setCentralWidget(client);

    for (const Bouton& b : Boutons) {
        auto* bouton = new QPushButton(QString::fromLatin1(b.legende), client);
        bouton->setObjectName(QString::fromLatin1(b.nom));
        bouton->setGeometry(b.x, b.y, b.largeur, b.hauteur);
        // A click leaves the keys with the board: a button takes them by Tab only, so that an
        // arrow and Space after a click never press another button.
        bouton->setFocusPolicy(Qt::TabFocus);
        c.*b.champ = bouton;
    }
    // Tab goes Nouveau, CoupTermine, LancerPartie, then the board. Each call places its second
    // widget after its first, so the calls have to follow the chain from its start.
    QWidget::setTabOrder(c.Nouveau, c.CoupTermine);
    QWidget::setTabOrder(c.CoupTermine, c.LancerPartie);

    for (const Image& i : Images) {
        auto* image = new ImageControle(client, i.cote, i.cote);
        image->setObjectName(QString::fromLatin1(i.nom));
        image->move(i.x, i.y);
        c.*i.champ = image;
    }
    // The board takes the keys of its cursor; Tab reaches it after the buttons.
    c.ImageGoban->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(c.LancerPartie, c.ImageGoban);

    for (const Etiquette& e : Etiquettes) {
        QLabel* l = NouvelleEtiquette(client, e.x, e.y, e.legende, e.nom);
        if (e.champ) c.*e.champ = l;
    }
    // Kind 0, Humain, has no row, hence the start at 1 and the k - 1: kind 1 is at y 288, kind 2
    // at 304, and kind 7, the last, at 384.
    for (int32_t k = 1; k < NOMBRE_TYPES; ++k)
        NouvelleEtiquette(client, 8, 288 + 16 * (k - 1), NomsJoueurs[k], TitresTableau[k - 1]);
    // A second pass fills the points column at x 72. Scores[0] stays null, so loops over the
    // scores start at 1 too.
    for (int32_t k = 1; k < NOMBRE_TYPES; ++k)
        c.Scores[k] = NouvelleEtiquette(client, 72, 288 + 16 * (k - 1), "0",
                                        std::string("Score") + NomsJoueurs[k]);

    ConstruireMenus(fenetre, c);

    c.OpenDialog1 =
        NouveauDialogue(fenetre, "OpenDialog1", QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    c.SaveDialog1 =
        NouveauDialogue(fenetre, "SaveDialog1", QFileDialog::AcceptSave, QFileDialog::AnyFile);

    fenetre.statusBar()->setSizeGripEnabled(false);
    c.Etat = new QLabel(&fenetre);
    c.Etat->setObjectName("Etat");
    // The stretch of 1 lets the label take the bar's spare width.
    fenetre.statusBar()->addPermanentWidget(c.Etat, 1);
    // The window keeps the size its board and controls need: stretching it would only add grey.
    fenetre.layout()->setSizeConstraint(QLayout::SetFixedSize);
    fenetre.move(20, 7);
    return c;
}
