#pragma once
// The window's engine: one engine on one thread of its own for as long as the window lives, so
// its caches serve every reply of a game. A search is asked from the window's thread and its
// answer comes back there, through the event loop, while the window goes on painting. A search
// can be cancelled: it stops within milliseconds and its answer is dropped.
//
// Requests and answers cross between the threads under one mutex; a byte written to a pipe
// that the window's event loop watches says an answer is waiting. No toolkit object is shared
// between the threads, so every hand-over is one the ThreadSanitizer build can see.
#include <QSocketNotifier>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Chercher.h"

class MoteurFenetre {
  public:
    // Called on the engine's thread before each search, with that search's stop flag: tests
    // hold a search with it, and a hold ends once the flag is set (a cancel, the window's end).
    using AvantRecherche = std::function<void(const std::atomic<bool>& arret)>;
    // Called on the engine's thread once an answer is waiting, before the window is told: tests
    // replace the request there, the race a search that ends just then would run.
    using ApresRecherche = std::function<void()>;

    explicit MoteurFenetre(AvantRecherche avantRecherche = {}, ApresRecherche apresRecherche = {});
    // Cancels the search under way and waits for the thread to end.
    ~MoteurFenetre();
    MoteurFenetre(const MoteurFenetre&) = delete;
    MoteurFenetre& operator=(const MoteurFenetre&) = delete;

    // Searches `requete`; `suite` receives the answer on the window's thread, unless the search
    // was cancelled or replaced meanwhile.
    void Chercher(const Requete& requete, std::function<void(const Reponse&)> suite);
    // Stops the search under way, if any; its answer never arrives.
    void Annuler();

  private:
    struct Demande {
        Requete requete;
        std::shared_ptr<std::atomic<bool>> arret;
        uint64_t numero;
    };
    struct Resultat {
        Reponse reponse;
        uint64_t numero;
    };

    void Boucle(); // the engine's thread
    void Livrer(); // the window's thread: an answer is waiting

    int tube_[2] = {-1, -1}; // the engine's thread writes a byte when an answer is waiting

    // The window's thread only.
    std::unique_ptr<QSocketNotifier> veille_; // watches the pipe from the window's event loop
    std::function<void(const Reponse&)> suite_;
    std::shared_ptr<std::atomic<bool>> arret_; // the stop flag of the search under way
    uint64_t numero_ = 0;                      // of the last search asked

    // Shared, under verrou_.
    std::mutex verrou_;
    std::condition_variable reveil_;
    std::optional<Demande> demande_;
    std::optional<Resultat> resultat_;
    bool fin_ = false;

    // Given before the thread starts, read by it alone.
    const AvantRecherche avantRecherche_;
    const ApresRecherche apresRecherche_;

    // The engine's thread only. The window's search has the machine to itself: a long one
    // takes both cores.
    Chercheur chercheur_{Moteur::Rapide, 2};
    std::thread fil_;
};
