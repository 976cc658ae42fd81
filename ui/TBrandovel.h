#pragma once
// The main window "Brandovel": board picture, goal pictures, buttons, labels and menus, and the
// handlers that connect them to the game. The window owns its game (Partie) and its engine
// worker; the game logic itself lives outside the toolkit, and the window implements its
// Affichage. Work that needs the engine (a reply, a computer game, the tournament) runs as a
// Deroulement answered by the worker: meanwhile the window paints and drops the user's input,
// and a close request stops it.
//
// Its controls are built by ControlesFenetre.cpp; its handlers are in TBrandovelCommandes.cpp.
// Tests reach it through AccesFenetre.h and the controls' object names.
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Affichage.h"
#include "ClassementFenetre.h"
#include "ControlesFenetre.h"
#include "Deroulement.h"
#include "HistoriquePartie.h"
#include "MoteurFenetre.h"
#include "Partie.h"
#include "VueDamier.h"

class QDialog;
class QFileDialog;
class AnalyseFenetre;

class TBrandovel : public QMainWindow, public Affichage {
  public:
    // Builds the controls, loads the pictures (throws std::runtime_error when one is missing)
    // and sets up the first game. `avantRecherche` goes to the engine worker.
    explicit TBrandovel(MoteurFenetre::AvantRecherche avantRecherche = {},
                        QWidget* parent = nullptr);
    ~TBrandovel() override;

    // Affichage: what the controller and the runs ask of the window.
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

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

  private:
    friend class AccesFenetre;
    friend class AnalyseFenetre; // the menu "Analyse": it watches the game and steps it

    void Relier(); // every control and menu entry to its handler

    // Handlers, by the names the game gives them.
    void IntersectionClickeeSouris(int x, int y);
    void CaseClickee(int32_t c); // a click on intersection c (AUCUNE_CASE: off them)
    // The board's keyboard cursor: the arrows move it over the intersections and, past column 1
    // or 19, onto a goal; Enter or Space clicks where it stands; Escape ends a jump sequence as
    // "Coup Termine" does. True when the key was one of these.
    bool ToucheClavier(int touche);
    void MontrerCurseur();
    void ButClicke(void (*clic)(Partie&, Affichage&));
    void ButClicke(int32_t but); // BUT_GAUCHE or BUT_DROIT
    // A click at c (a cell or a goal) on the hinted chain still to be clicked: the chain's
    // clicks up to c, in turn, as the user would make them; the rest stays shown. False when c
    // is not on it (the hint then goes as at any click).
    bool SuivreConseil(int32_t c);
    void MontrerChaineConseil();
    void NouveauClickBouton();
    void CoupTermineClickBouton();
    void JoueurClick(int32_t cote, int32_t type); // the sixteen player entries, and Maitre's
    void Quitter1Click();
    void LancerPartieClickBouton();
    void ActiverTournoiClickMenu();
    void OuvrirPosition1Click();
    void EnregistrerPosition1Click();
    // Beside the game's own menus: taking moves back, a hint, the rules and the about box.
    void AnnulerCoupClick();
    void RefaireCoupClick();
    // Whole games: saved and opened as game records, stepped through move by move.
    void OuvrirPartieClick();
    void EnregistrerPartieClick();
    void AllerAuCoup(std::size_t k);
    void ConseilClick();
    // Stops the game between computers under way: its position stays, to play on or save.
    void ArreterPartieClick();
    // While a game between computers runs, what still reaches the window: Escape (which stops
    // it, unless it closes an open menu) and the mouse on the menu bar and on the menu that
    // holds "Arreter la partie". Sets `garder` when the event goes on to its object.
    bool PendantPartieMachines(QObject* objet, QEvent* evenement, bool& garder);
    void ReglesClick();
    void AProposClick();

    // Starts engine work: input is dropped until it ends; `etat` goes to the status bar. The
    // moves of a run that `noter` go to the game's record; the others (the tournament's
    // games) do not, and the record starts afresh once it ends.
    void Lancer(std::unique_ptr<Deroulement> travail, const QString& etat = {}, bool noter = true);
    void Avancer(); // asks the worker for the next search, or ends the work
    void Terminer();
    void Etat(const QString& texte); // the status bar's own part
    // The start of a user action: the hint and the last run's summary go away.
    void Agir();
    // A click on the board or a goal, or "Coup Termine": recorded for taking it back.
    void ActionHumaine(const std::function<std::unique_ptr<Deroulement>()>& action);
    void ActualiserCoup(); // the "Coup" entries enabled when they can act
    // Before an action that puts another game in place of the one shown ("Nouvelle Partie",
    // "Ouvrir Position", a game opened, a computer game, the tournament): a game with moves or
    // a position of its own is kept, and "Annuler le coup" brings it back once the game that
    // replaced it has nothing left to take back.
    void GarderPartie();
    void ReprendrePartie();

    // A mark as the board drew it: drawn again, it gives back the same pixels.
    struct MarqueDessinee {
        int32_t c;
        TypeMarque type;
        ModeMarque mode;
    };

    ControlesFenetre c_;
    std::unique_ptr<VueDamier> vue_;
    QDialog* dialogueRegles_ = nullptr; // made when first asked for
    QDialog* dialogueAPropos_ = nullptr;

    Partie partie_;
    HistoriquePartie historique_;
    std::unique_ptr<ClassementFenetre> classement_; // Maitre's levels and the player's rating
    QString etatFinal_;                             // what the status bar says once the run is over
    bool partieMachines_ = false;                   // the run is a whole game between computers
    bool noter_ = true;                             // the run's moves go to the game's record
    std::unique_ptr<MoteurFenetre> moteur_;
    std::unique_ptr<Deroulement> travail_;
    bool occupe_ = false;
    bool dansPrendre_ = false; // an answer is being played (it may show a message box)
    bool ferme_ = false;       // a close request came during this run: no further search
    bool arrete_ = false;      // the game between computers was stopped, the window open
    int32_t partieTournoi_ = 0;
    int32_t curseurColonne_ = 10; // 0 and TailleDamier + 1: the left and right goals
    int32_t curseurLigne_ = 10;
    bool curseurVisible_ = false;         // shown from the first key, hidden by a mouse click
    std::vector<MarqueDessinee> marques_; // the marks drawn since the board was last drawn
    // The marks the board showed before each take-back that can be played again, the latest
    // last: playing it again shows the board as it was, the reply's dot included.
    std::vector<std::vector<MarqueDessinee>> marquesRefaire_;
    struct PartieRemplacee {
        Partie partie;
        HistoriquePartie historique;
    };
    std::optional<PartieRemplacee> remplacee_; // the last game another one replaced
    // The hinted chain (the ball's cell, then each landing) and the index of its next click:
    // 0 while the ball is to be selected. Empty when no chain is shown.
    std::vector<int32_t> cheminConseil_;
    std::size_t prochainConseil_ = 0;
    QString texteConseil_;
    std::unique_ptr<AnalyseFenetre> analyse_;
};

// Message boxes and beeps go through Plateforme.h; dialogs through this hook, so tests can
// answer them. It returns the file name chosen, or an empty string when cancelled.
extern std::function<QString(QFileDialog&)> ExecuterDialogue;
