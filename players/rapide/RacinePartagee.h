#pragma once
// A long search on two threads: the caller's thread and one helper, kept asleep between
// searches so that a short search pays no thread start, and called into a search only once it
// has lasted. Each has its own Recherche (table, evaluator, memories: none of them is shared);
// both read the caller's listing of the root, which nobody changes while they search, and take
// its successors one at a time from shared counters; the best so far (value, rank) is shared.
// A thread with no root successor to take helps the other with the successors of the
// first-level node it is searching (one successor may hold most of the work): it reads that
// thread's listing of them, which is not changed until the node ends. The answer is the
// literal one: the largest value, and the first successor in generation order that has it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Recherche.h"

namespace rapide {

class RacinePartagee {
  public:
    // Measured on the bench's positions, the machine busy elsewhere: a helper woken at once
    // made searches of a millisecond up to twice as slow; called after 2 ms, they keep their
    // one-thread times.
    static constexpr std::chrono::microseconds ATTENTE_AIDE{2000};

    // Told of each root successor a thread takes (`moi` 0 the caller, 1 the helper; `i` its
    // index in the listing), on that thread, outside the lock: tests count them. Called once per
    // root successor, never within a search.
    using Prise = std::function<void(int32_t moi, int32_t i)>;

    // Starts the helper, asleep until a search has lasted `attente`: a short search pays it
    // nothing.
    explicit RacinePartagee(std::chrono::microseconds attente = ATTENTE_AIDE, Prise prise = {});
    ~RacinePartagee();
    RacinePartagee(const RacinePartagee&) = delete;
    RacinePartagee& operator=(const RacinePartagee&) = delete;

    // Whether the helper is worth waking for this request, whose root has `successeurs`.
    static bool Merite(const Requete& requete, int32_t successeurs);

    // The root's choice for `requete`, `principale` (prepared for it, on the caller's thread)
    // searching with the helper; none when the search is not worth a second thread.
    std::optional<Recherche::Choix> Racines(Recherche& principale, const ListeCoups& liste,
                                            const Requete& requete);
    // The nodes the helper searched in the last search.
    uint64_t NoeudsAide() const { return noeudsAide_; }

  private:
    // A first-level node whose successors its owner shares while it searches them: the other
    // thread, with no root successor to take, takes some of them.
    struct NoeudOuvert {
        bool ouvert = false;
        int32_t i = 0;                     // the root successor
        const ListeCoups* liste = nullptr; // its successors, the owner's listing...
        const int32_t* ordre = nullptr;    // ...in the owner's order
        int32_t nombre = 0, suivant = 0;
        int32_t alpha = 0, beta = 0;
        int32_t meilleur = VICTOIRE; // the least value found, fail-soft
        int32_t rang = AUCUN;        // of the successor that has it
        int32_t aides = 0;           // successors the other thread is searching
    };

    void Appeler();
    void Boucle(); // the helper's thread
    // Takes root successors until none is left or the stop is seen, then helps the other
    // thread; both threads run it, `moi` 0 the caller, 1 the helper.
    void Travailler(int32_t moi, AccesAide& recherche, const ListeCoups& liste);
    // The value of root successor i within alpha..beta, fail-soft, its node shared.
    int32_t Successeur(int32_t moi, AccesAide& recherche, const ListeCoups& liste, int32_t i,
                       int32_t alpha, int32_t beta);
    void Aider(int32_t moi, AccesAide& recherche, const ListeCoups& liste);
    bool AideUtile(int32_t moi) const;
    void AiderUneFois(int32_t moi, AccesAide& recherche, const ListeCoups& liste,
                      std::unique_lock<std::mutex>& verrou);
    // Takes a successor's answer into its node.
    static void Retenir(NoeudOuvert& noeud, int32_t v, int32_t rang);

    // Shared, under verrou_.
    std::mutex verrou_;
    std::condition_variable reveil_; // the helper: a search to join, or the end
    std::condition_variable fini_;   // the caller: the helper is done with the search
    std::condition_variable change_; // a node opened, an answer came in, a thread ran out
    Requete requete_{};
    const ListeCoups* liste_ = nullptr; // the caller's listing of the root
    uint64_t demandee_ = 0;             // the number of the last search asked of the helper
    uint64_t faite_ = 0;                // and of the last it is done with (or never joined)
    std::chrono::steady_clock::time_point debut_; // of the search under way
    bool appele_ = false;                         // the helper was called into it...
    bool enCours_ = false;                        // ...and has joined it
    bool fin_ = false;
    std::vector<int32_t> ordre_; // the successors' ranks in the order they are taken
    size_t suivant_ = 0;         // the caller's next in ordre_...
    size_t dernier_ = 0;         // ...and past the last left: the helper may take them backwards
    int32_t meilleur_ = 0;       // the best value found...
    int32_t rang_ = AUCUN;       // ...and the first successor that has it, or none yet
    bool arrete_ = false;        // one thread saw the stop
    int32_t actifs_ = 0;         // threads still taking root successors
    NoeudOuvert ouverts_[2];     // each thread's
    uint64_t noeudsAideFil_ = 0;

    const std::chrono::microseconds attente_;
    const Prise prise_;
    uint64_t noeudsAide_ = 0;         // the caller's thread
    std::unique_ptr<Recherche> aide_; // the helper's thread only
    std::thread fil_;
};

} // namespace rapide
