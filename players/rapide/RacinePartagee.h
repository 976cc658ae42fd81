#pragma once
// A long search on two threads: the caller's thread and one helper, kept asleep between
// searches so that a short search pays no thread start. Each has its own Recherche (table,
// evaluator, memories: none of them is shared); both read the caller's listing of the root,
// which nobody changes while they search, and take its successors one at a time from a shared
// counter; the best so far (value, rank) is shared. The answer is the literal
// one: the largest value, and the first successor in generation order that has it.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Recherche.h"

namespace rapide {

class RacinePartagee {
  public:
    RacinePartagee(); // starts the helper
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
    void Boucle(); // the helper's thread
    // Takes successors until none is left or the stop is seen; both threads run it.
    void Travailler(Recherche& recherche, const ListeCoups& liste);

    // Shared, under verrou_.
    std::mutex verrou_;
    std::condition_variable reveil_; // the helper: a search to join, or the end
    std::condition_variable fini_;   // the caller: the helper is done with the search
    Requete requete_{};
    const ListeCoups* liste_ = nullptr; // the caller's listing of the root
    uint64_t demandee_ = 0;             // the number of the last search asked of the helper
    uint64_t faite_ = 0;                // and of the last it is done with (or never joined)
    bool enCours_ = false;              // the helper has joined the search under way
    bool fin_ = false;
    std::vector<int32_t> ordre_; // the successors' ranks in the order they are taken
    size_t suivant_ = 0;         // in ordre_
    int32_t meilleur_ = 0;       // the best value found...
    int32_t rang_ = AUCUN;       // ...and the first successor that has it, or none yet
    bool arrete_ = false;        // one thread saw the stop
    uint64_t noeudsAideFil_ = 0;

    uint64_t noeudsAide_ = 0;         // the caller's thread
    std::unique_ptr<Recherche> aide_; // the helper's thread only
    std::thread fil_;
};

} // namespace rapide
