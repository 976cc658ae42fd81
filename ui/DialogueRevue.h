#pragma once
// "Revoir la partie": the review of the game (revue/) on a thread of its own, with a progress
// bar and a cancel button; then the graph of the left side's chance of winning over the game,
// each side's mistakes marked, a click stepping the board there; the list of moves with their
// classes, the better move shown as a ring; and "Rejouer d'ici".
#include <QDialog>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Enregistrement.h"
#include "Revue.h"

class QChartView;
class QLineSeries;
class QListWidget;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QTimer;

class DialogueRevue : public QDialog {
  public:
    explicit DialogueRevue(QWidget* parent);
    ~DialogueRevue() override; // stops the review and waits for its thread

    // Reviews e (the window's game) from the start; a review under way is stopped first.
    void Lancer(const Enregistrement& e, const ReglagesRevue& reglages);
    // Stops the review under way at once; what it did is dropped.
    void Arreter();

    bool EnCours() const { return fil_.joinable() && !fini_; }
    // The finished review, or null while it runs or once cancelled.
    const ::Revue* Resultat() const { return resultat_.get(); }
    // The left side's chance of winning, in percent, after each move (0: the start).
    QLineSeries* Courbe() const { return courbe_; }
    QListWidget* Liste() const { return liste_; }

    // The window's hooks: show the game after its first k moves; play on from there against
    // Maitre; a ring on cell c.
    std::function<void(std::size_t)> Aller;
    std::function<void(std::size_t)> Rejouer;
    std::function<void(int32_t)> Anneau;

    // What a click on the graph at move x does (tests call it as the chart does).
    void CliquerGraphe(double x);

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void Regarder(); // the review's progress and result, taken on the window's thread
    void Montrer();
    void Choisir(int rang);

    QProgressBar* progres_;
    QPushButton* annuler_;
    QChartView* vue_;
    QLineSeries* courbe_;
    QScatterSeries* erreurs_;
    QScatterSeries* gaffes_;
    QListWidget* liste_;
    QPushButton* rejouer_;

    QTimer* regard_;

    std::thread fil_;
    std::atomic<bool> arret_{false};
    std::atomic<bool> fini_{false};
    std::atomic<int32_t> fait_{0};
    std::mutex verrou_;
    std::unique_ptr<::Revue> pret_; // the thread's result, under verrou_
    std::unique_ptr<::Revue> resultat_;
};
