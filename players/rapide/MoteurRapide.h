#pragma once
// The fast engine: the same tree, values and chosen moves as the literal engine, searched with
// make/unmake on a 361-bit set of men, a transposition table, killer moves, a cache of
// evaluations and shortcuts at the plies next to the leaves. An object owns all its state: two
// engines in two threads do not interfere. Its parts live in players/rapide/: the position on
// bits (PositionBits.h), the successor listing (ListeCoups.h), the reach walks (Portees.h), the
// evaluations and their cache (Evaluateur.h), the table (TableTransposition.h) and the search
// (Recherche.h); a long search may share its root with a second thread (RacinePartagee.h).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Requete.h"

namespace rapide {
class Recherche;
class RacinePartagee;
} // namespace rapide

class MoteurRapide {
  public:
    // `fils` 2: a long search also runs on a helper thread of the engine's own, with the same
    // value and move as on one (its node count varies from run to run).
    explicit MoteurRapide(int32_t fils = 1);
    // For tests: the helper joins a search once it has lasted `attente` (0: at once).
    MoteurRapide(int32_t fils, std::chrono::microseconds attente);
    ~MoteurRapide();
    MoteurRapide(const MoteurRapide&) = delete;
    MoteurRapide& operator=(const MoteurRapide&) = delete;

    // For a request SaitChercherRapide (Chercher.h) accepts.
    Reponse Cherche(const Requete& requete);
    // For tests: called on the searching thread as each search sets out, so that a test stops
    // one that is under way without guessing how long it takes to begin.
    void QuandCommence(std::function<void()> commence) { commence_ = std::move(commence); }

    // For tests. The successors of `p` at depth `profondeur` as the fast engine lists them, in
    // order with their place in the full list (duplicates, which it skips, leave gaps).
    struct Successeur {
        int32_t rang;
        Damier position;
        int32_t feuille; // the evaluation the listing gave it (a goal's), or INT32_MIN
    };
    std::vector<Successeur> Liste(const Damier& p, int32_t type, int32_t cote, int32_t profondeur);
    // The kind's evaluation of p for side `cote`, as the fast engine computes it.
    int32_t Evaluation(const Damier& p, int32_t type, int32_t cote);
    // Plays `coups` random successors from p with make/unmake, checking at every step that the
    // position made equals the one the listing describes and that its key is the key of that
    // position; then undoes them all, checking each position on the way back. Empty when all
    // held, else what failed.
    std::string JouerDefaire(const Damier& p, int32_t type, int32_t cote, uint32_t graine,
                             int32_t coups);

  private:
    std::unique_ptr<rapide::Recherche> recherche_;
    std::unique_ptr<rapide::RacinePartagee> partage_; // with two threads
    std::function<void()> commence_;
};
