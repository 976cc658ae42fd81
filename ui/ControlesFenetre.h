#pragma once
// The window's builder: every control and menu of the window "Brandovel", laid out in pixels at
// 96 dots per inch, each with the object name and caption the game gives it. It hands back the
// controls the window speaks to after construction; the others (headings, the menus
// themselves, entries without an action) are left to their parents. Only the window uses it.
#include "Damier.h"
#include "Joueurs.h"

class ImageControle;
class QAction;
class QFileDialog;
class QLabel;
class QMainWindow;
class QPushButton;

struct ControlesFenetre {
    QPushButton* Nouveau;
    QPushButton* LancerPartie;
    QPushButton* CoupTermine;
    ImageControle* ImageGoban;
    ImageControle* ButGauche;
    ImageControle* ButDroit;
    QLabel* NomJoueurGauche;
    QLabel* NomJoueurDroit;
    QLabel* TempsGauche;
    QLabel* TempsDroit;
    QLabel* EvalGauche;
    QLabel* EvalDroite;
    // The status bar's own part: results and who thinks. A permanent widget, so the menus'
    // tips, shown as the bar's temporary messages, never cover it.
    QLabel* Etat;
    QLabel* Scores[NOMBRE_TYPES]; // [kind]: ScoreSimplet … ScoreIntrospect; none for Humain
    QAction* EntreesJoueurs[3][NOMBRE_TYPES]; // [side][kind]: Humain1, Joueur11 … Introspect2
    QAction* OuvrirPosition1;
    QAction* EnregistrerPosition1;
    QAction* Quitter1;
    QAction* ActiverTournoi1;
    QAction* Son1;
    QAction* AnnulerCoup1;
    QAction* RefaireCoup1;
    QAction* Conseil1;
    QAction* OuvrirUnePartie1; // whole games: a menu of their own
    QAction* EnregistrerLaPartie1;
    QAction* PremierCoup1;
    QAction* CoupPrecedent1;
    QAction* CoupSuivant1;
    QAction* DernierCoup1;
    QAction* ArreterPartie1; // stops a game between computers where it stands
    QAction* MaitreGauche1;  // Maitre: a menu of its own, beside the roster's
    QAction* MaitreDroite1;
    QAction* MaitreSecondes1[3]; // its time a move: 1, 3 or 10 seconds
    QAction* Regles1;
    QAction* APropos1;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;
};

// Builds the controls into `fenetre` (its central widget, menu bar and status bar), connected
// to nothing yet; the player entries of Humain1 and Introspect2 and "Son" are checked.
ControlesFenetre ConstruireControles(QMainWindow& fenetre);
