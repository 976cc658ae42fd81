#pragma once
// The menu "Analyse", after the window's others: Maitre's live analysis of the position on the
// board in a dock pane, and the review of the whole game (revue/) in a dialog with its graph, its
// list of moves and "Rejouer d'ici". It watches the window's game rather than being told of each
// change, so every way the position changes (a move, a take-back, a redo, stepping through a
// game, a position opened) is followed alike.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "AnalyseMaitre.h"
#include "Damier.h"
#include "Notation.h"
#include "Revue.h"

class QAction;
class QCheckBox;
class QDockWidget;
class QLabel;
class QProgressBar;
class QString;
class QTimer;
class QWidget;
class TBrandovel;
class MarquesPlateau;
class DialogueRevue;
class PanneauDock;

// The pane's thread: one analysis at a time, the one under way stopped at once by a new one.
// Its reports wait in a box the window's thread empties (Prendre): only the last one counts.
class FilAnalyse {
  public:
    // Generations count on from `depuis`: what an earlier thread found is never taken for this
    // one's.
    explicit FilAnalyse(MoteurAnalyse moteur, uint64_t depuis = 0);
    ~FilAnalyse(); // stops the analysis and waits for the thread
    FilAnalyse(const FilAnalyse&) = delete;
    FilAnalyse& operator=(const FilAnalyse&) = delete;

    // Stops what runs and analyses this instead; returns its generation.
    uint64_t Analyser(const Damier& d, int32_t cote, RegleChaines regle);
    void Arreter(); // stops what runs; nothing follows
    // The last report since the last call, with its generation.
    std::optional<std::pair<uint64_t, LectureAnalyse>> Prendre();

  private:
    struct Demande {
        Damier d;
        int32_t cote;
        RegleChaines regle;
        uint64_t generation;
    };
    void Boucle();

    MoteurAnalyse moteur_;
    std::mutex verrou_;
    std::condition_variable reveil_;
    std::optional<Demande> demande_;
    std::optional<std::pair<uint64_t, LectureAnalyse>> rapport_;
    std::atomic<bool> arret_{false};
    bool fin_ = false;
    uint64_t generation_ = 0;
    std::thread fil_;
};

class AnalyseFenetre {
  public:
    explicit AnalyseFenetre(TBrandovel& fenetre, MoteurAnalyse moteur = MoteurAnalyseMaitre());
    ~AnalyseFenetre();
    AnalyseFenetre(const AnalyseFenetre&) = delete;
    AnalyseFenetre& operator=(const AnalyseFenetre&) = delete;

    // Shows what the analysis found, and looks at the window's game: a new position starts a
    // new analysis (the last one stopped at once), engine work in the window pauses it. A
    // timer calls it; tests call it themselves.
    void Suivre();
    // The engine behind the pane, for tests; stops what runs.
    void RemplacerMoteur(MoteurAnalyse moteur);
    // The window's close: everything stops at once.
    void Fermer();

    QDockWidget* Panneau() const;
    DialogueRevue* DialogueDeRevue() const { return revue_; }
    // Opens the review of the game on the board with these settings (the menu uses the
    // defaults).
    void RevoirLaPartie(const ReglagesRevue& reglages = {});

  private:
    void Montrer(uint64_t generation, const LectureAnalyse& l);
    void Effacer(const QString& etat);
    // The review's hooks into the window.
    void AllerAuCoup(std::size_t k);
    void RejouerDIci(std::size_t k);

    TBrandovel& f_;
    MoteurAnalyse moteur_;
    std::unique_ptr<FilAnalyse> fil_;
    PanneauDock* panneau_ = nullptr;
    QLabel* valeur_ = nullptr;
    QProgressBar* barre_ = nullptr;
    QLabel* mesure_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* ligne_ = nullptr;
    QCheckBox* marquer_ = nullptr;
    QAction* montrer_ = nullptr;
    QTimer* regard_ = nullptr;
    MarquesPlateau* marques_ = nullptr;
    DialogueRevue* revue_ = nullptr;
    // What the pane analyses: the position and its side to move, and its generation.
    std::optional<std::pair<Damier, int32_t>> vu_;
    uint64_t generation_ = 0;
    bool enPause_ = false;
    int32_t coteVu_ = CoteGauche;
};
