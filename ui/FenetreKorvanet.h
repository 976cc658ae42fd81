#pragma once
// The main window "Brandovel": board picture, goal pictures, buttons, labels and menus, and the
// handlers that connect them to the game. The window owns its game (Partie) and its engine
// worker; the game logic itself lives outside the toolkit, and the window implements its
// Affichage. Work that needs the engine (a reply, a computer game, the tournament) runs as a
// Deroulement answered by the worker: meanwhile the window paints and drops the user's input,
// and a close request stops it.
#include <QMainWindow>

#include <functional>
#include <memory>

#include "Affichage.h"
#include "Deroulement.h"
#include "HistoriquePartie.h"
#include "MoteurFenetre.h"
#include "Partie.h"
#include "VueDamier.h"

class QAction;
class QDialog;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

class TBrandovel : public QMainWindow, public Affichage {
  public:
    // Builds the controls, loads the pictures (throws std::runtime_error when one is missing)
    // and sets up the first game.
    explicit TBrandovel(QWidget* parent = nullptr);
    ~TBrandovel() override;

    // Affichage
    void DessinerDamier() override;
    void MarquerCase(int32_t c, TypeMarque type, ModeMarque mode) override;
    void AfficherPlateau() override;
    void AfficherTemps() override;
    void AfficherMessage(const char* texte) override;
    void EmettreBip() override;
    void ApresCoupMachine(const CoupMachine& coup) override;
    void AfficherNomsJoueurs() override;
    void AfficherScores(const ResultatsTournoi& resultats) override;
    void DebutPartieTournoi(int32_t numero) override;
    void FinTournoi(const ResultatsTournoi& resultats, bool ecrit) override;

    // The game shown, and whether engine work is under way (input is dropped meanwhile).
    Partie& Jeu() { return partie_; }
    bool Occupe() const { return occupe_; }
    MoteurFenetre& MoteurDeLaFenetre() { return *moteur_; }

    // Handlers
    void IntersectionClickeeSouris(int x, int y);
    void CoupTermineClickBouton();
    void JoueurClick(int32_t cote, int32_t type); // the sixteen player entries
    void Quitter1Click();
    void LancerPartieClickBouton();
    void ActiverTournoiClickMenu();
    void OuvrirPosition1Click();
    void EnregistrerPosition1Click();
    // Beside the game's own menus: taking moves back, a hint, the rules and the about box.
    void AnnulerCoupClick();
    void ConseilClick();
    void ReglesClick();
    void AProposClick();
    const HistoriquePartie& Historique() const { return historique_; }

    // Controls, by the names the game gives them.
    QPushButton* Nouveau;
    QPushButton* LancerPartie;
    QPushButton* CoupTermine;
    ImageControle* ImageGoban;
    ImageControle* ButGauche;
    ImageControle* ButDroit;
    QLabel *Label1, *Label5, *NomJoueurGauche, *NomJoueurDroit, *TempsGauche, *Temps, *TempsDroit,
        *EvalGauche, *Label2, *EvalDroite;
    QLabel *Label8, *Label6, *Label7, *Label9, *Label10, *Label11, *Label12;
    QLabel *ScoreSimplet, *ScoreTulvane, *ScoreDorvel, *ScoreGusmir, *ScoreWelkamp, *ScoreHurnavi,
        *ScoreIntrospect;
    QMenuBar* MainMenu1;
    QMenu *Fichier1, *JoueurGauche1, *JoueurDroit1, *Tournoi1, *Parametres1;
    QAction *Ouvrir1, *EnregistrerPartie1, *OuvrirPosition1, *EnregistrerPosition1, *Quitter1;
    QAction* EntreesJoueurs[3][8]; // [side][kind]: Humain1, Joueur11 … Introspect2
    QAction* ActiverTournoi1;
    QAction *N1000Noeuds1, *N10000Noeuds1, *N100000Noeuds1, *AlphaBeta1, *PNSearch1,
        *N01SecondesParCoup1, *N05SecondesparCoup1, *N1SecondeparCoup1, *Son1;
    QMenu *Coup1, *Aide1;
    QAction *AnnulerCoup1, *Conseil1, *Regles1, *APropos1;
    QDialog* DialogueRegles = nullptr; // made when first asked for
    QDialog* DialogueAPropos = nullptr;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;

    std::unique_ptr<VueDamier> Vue;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    QLabel* Etiquette(int x, int y, const char* texte, const char* nom);
    static void Legende(QLabel* label, const QString& texte);
    QMenu* Menu(const char* titre, const char* nom);
    QAction* Entree(QMenu* menu, const char* texte, const char* nom);
    // Starts engine work: input is dropped until it ends; `etat` goes to the status bar.
    void Lancer(std::unique_ptr<Deroulement> travail, const QString& etat = {});
    void Avancer(); // asks the worker for the next search, or ends the work
    void Terminer();
    // The start of a user action: the hint and the last run's summary go away.
    void Agir();
    // A click on the board or a goal, or "Coup Termine": recorded for taking it back.
    void ActionHumaine(const std::function<std::unique_ptr<Deroulement>()>& action);
    void ActualiserCoup(); // the "Coup" entries enabled when they can act

    Partie partie_;
    HistoriquePartie historique_;
    QString etatFinal_;           // what the status bar says once the run is over
    bool partieMachines_ = false; // the run is a whole game between computers
    std::unique_ptr<MoteurFenetre> moteur_;
    std::unique_ptr<Deroulement> travail_;
    bool occupe_ = false;
    bool dansPrendre_ = false; // an answer is being played (it may show a message box)
    bool ferme_ = false;       // a close request came: no further search
    int32_t partieTournoi_ = 0;
};

// Message boxes and beeps go through Plateforme.h; dialogs through this hook, so tests can
// answer them. It returns the file name chosen, or an empty string when cancelled.
#include <functional>
class QString;
extern std::function<QString(QFileDialog&)> ExecuterDialogue;
