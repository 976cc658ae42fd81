#pragma once
// What the window adds to its Maitre menu for the player's rating: Maitre's levels with their
// measured Elo, "Niveau automatique" (the level whose rating is a little above the player's),
// and the dialog of the player's rating. It follows the window's games (SuiviPartie) and keeps
// the rating in the user's configuration directory, written whole after each counted game.
#include <QString>

#include <string>

#include "Classement.h"
#include "NiveauxMaitre.h"
#include "Partie.h"
#include "SuiviPartie.h"

class QAction;
class QMainWindow;
class QMenu;

class ClassementFenetre {
  public:
    // Adds its entries to `menu` and reads the rating file `chemin` (the configuration
    // directory's when empty). A damaged file is set aside and said once, when the window's
    // event loop first runs.
    ClassementFenetre(QMainWindow& fenetre, QMenu& menu, Partie& partie, std::string chemin = {});

    // After every step the window shows: a finished rated game is counted and saved.
    void Observer();
    // Nouvelle Partie: the game under way is left (lost, once a move was played); the next
    // game gets a new seed, and with "Niveau automatique" the level nearest the rating.
    void AvantNouvellePartie();
    void ApresNouvellePartie();
    // The window closes: the game under way is left.
    void Fermeture();

    const classement::Classement& Etat() const { return classement_; }
    const std::string& Chemin() const { return chemin_; }
    // The level "Niveau automatique" picks for a rating: the nearest to it plus a little.
    static int32_t NiveauPour(double cote);
    static QString Legende(int32_t niveau); // "Niveau 3 (≈ 610)"

    QAction* niveaux[NIVEAUX_MAITRE]{};
    QAction* automatique = nullptr;
    QAction* monClassement = nullptr;

  private:
    void Compter(bool compte);
    void ChoisirNiveau(int32_t niveau);
    void NouvelleGraine();

    QMainWindow& fenetre_;
    Partie& partie_;
    std::string chemin_;
    classement::Classement classement_;
    classement::SuiviPartie suivi_;
};
