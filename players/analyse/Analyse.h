#pragma once
// The deepening analysis: one kind's search (its successor rule, its evaluation, its terminal
// tests) run to depth 1, 2, 3... each depth ordered by what the one before left in the table
// and by its best move. Why its answer at a depth is the one the kind's own search gives there:
// - the table is keyed by the position, the remaining depth and whether the node maximises (the
//   ply's parity, which also picks Gusmir's successor rule): a node's value depends on nothing
//   else, so an entry of an earlier depth answers exactly for a node of a later one;
// - entries only answer within the bounds they were searched with, and order moves otherwise:
//   nothing the table holds ever changes a value;
// - the root takes its successors in generation order and keeps the first best one: an earlier
//   successor than the best so far is asked whether it reaches the best value, a later one
//   whether it beats it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Damier.h"
#include "Joueurs.h"
#include "Notation.h"

namespace analyse {

// The deepest analysis: the literal search marks maximising nodes up to this depth.
constexpr int32_t PROFONDEUR_ANALYSE_MAX = PROFONDEUR_LIMITE - 1;

// What one completed depth found.
struct Iteration {
    int32_t profondeur = 0;
    int32_t valeur = 0; // for the side analysed, as the kind's search at that depth gives it
    // When valeur is a win or a loss: the first depth that proved it (see Analyseur::Analyser).
    int32_t decideeEn = 0;
    uint64_t noeuds = 0;         // since the analysis began
    double secondes = 0;         // since the analysis began
    std::vector<CoupNote> ligne; // the principal variation, as far as the table gives it
    Damier choisi{};             // the position the best move leads to (the root when none)
    bool coup = false;           // whether there is a best move (a lost root has none)
};

class Analyseur {
  public:
    Analyseur();
    ~Analyseur();
    Analyseur(const Analyseur&) = delete;
    Analyseur& operator=(const Analyseur&) = delete;

    // Deepens from depth 1 to `profondeurMax` (at most PROFONDEUR_ANALYSE_MAX), calling
    // `rendre` after each completed depth. With a stop flag, a depth stopped half way is dropped
    // and the analysis ends. A won or lost value is reported with the first depth that proved it;
    // with `arreterSiDecidee`, the deepening ends there, as a deeper search would only find the
    // same outcome again. The position must be one the fast engine takes (SaitChercherRapide).
    void Analyser(const Damier& p, int32_t cote, int32_t type, int32_t profondeurMax,
                  const std::atomic<bool>* arret, bool arreterSiDecidee,
                  const std::function<void(const Iteration&)>& rendre);

  private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace analyse
