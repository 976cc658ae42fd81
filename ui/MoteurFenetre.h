#pragma once
// The window's engine: one engine on one thread of its own for as long as the window lives, so
// its caches serve every reply of a game. A search is asked from the window's thread and its
// answer comes back there, as a queued call, while the window goes on painting. A search can
// be cancelled: it stops within milliseconds and its answer is dropped.
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

#include "Chercher.h"

class MoteurFenetre {
  public:
    // Answers are delivered on `destinataire`'s thread, and dropped with it.
    explicit MoteurFenetre(QObject* destinataire);
    // Cancels the search under way and waits for the thread to end.
    ~MoteurFenetre();
    MoteurFenetre(const MoteurFenetre&) = delete;
    MoteurFenetre& operator=(const MoteurFenetre&) = delete;

    // Searches `requete`; `suite` receives the answer on the window's thread, unless the search
    // was cancelled meanwhile.
    void Chercher(const Requete& requete, std::function<void(const Reponse&)> suite);
    // Stops the search under way, if any; its answer never arrives.
    void Annuler();

    // Called on the engine's thread before each search (tests hold a search with it). Set it
    // while no search is under way.
    std::function<void()> avantRecherche;

  private:
    QObject* destinataire_;
    QThread fil_;
    QObject* ouvrier_;    // lives on fil_: the searches run there, one after another
    Chercheur chercheur_; // used on fil_ only
    std::shared_ptr<std::atomic<bool>> arret_; // the stop flag of the last search asked
};
