#pragma once
// The deepening analysis: one kind's search (its successor rule, its evaluation, its terminal
// tests) run to depth 1, 2, 3... on the fast engine's own search (rapide::Recherche), each depth
// ordered by what the one before left in the one table and by its choice. Its answer at a depth
// is the one the kind's own search gives there: the search is the fast engine's, whose values
// are the literal ones at any depth, and whose root keeps the literal choice.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Damier.h"
#include "Joueurs.h"
#include "Montre.h"
#include "Notation.h"

namespace rapide {
class Recherche;
}

namespace analyse {

// The deepest analysis: the literal search marks maximising nodes up to this depth.
constexpr int32_t PROFONDEUR_ANALYSE_MAX = PROFONDEUR_LIMITE - 1;

// What one completed depth found.
struct Iteration {
    int32_t profondeur = 0;
    int32_t valeur = 0; // for the side analysed, as the kind's search at that depth gives it
    // When valeur is a win or a loss: the first depth that proved it (see Analyseur::Analyser).
    int32_t decideeEn = 0;
    // Set by a check (Limites::verifier): the outcome is proven over every move, `ligne` being
    // the proof's line, this many plies long; 0: the outcome is only the kind's view.
    int32_t pliesProuves = 0;
    uint64_t noeuds = 0;           // since the analysis began
    double secondes = 0;           // since the analysis began, on the analyser's clock
    std::vector<CoupNote> ligne;   // the principal variation, as far as the table gives it
    Damier choisi{};               // the position the best move leads to (the root when none)
    bool coup = false;             // whether there is a best move (a lost root has none)
    uint64_t noeudsProfondeur = 0; // this depth's own
    double secondesProfondeur = 0; // this depth's own, its check included
    // With Limites::variantes K > 1: the next best first moves after the best, at most K - 1,
    // best first (by value, then in generation order), each with its exact value at this depth.
    struct Variante {
        int32_t valeur = 0;
        int32_t decideeEn = 0; // as above, for this first move
        std::vector<CoupNote> ligne;
        Damier choisi{};
    };
    std::vector<Variante> suivantes;
};

// Where a long depth has got to, reported at most once a second of the analyser's clock.
struct Progression {
    int32_t profondeur; // the depth under way
    uint64_t noeuds;    // since the analysis began
    double secondes;    // since the analysis began
};

// How far an analysis goes.
struct Limites {
    int32_t profondeur = PROFONDEUR_ANALYSE_MAX; // the last depth (at most the default)
    const std::atomic<bool>* arret = nullptr;    // the caller's stop flag
    // The time it may take, from its start; zero: no deadline. A depth the deadline interrupts
    // is dropped, and none is begun once it has passed.
    std::chrono::steady_clock::duration duree{};
    // End at the first depth that proves a win or a loss: a deeper search would only find the
    // same outcome again.
    bool arreterSiDecidee = false;
    // Chains end on a landing on column 1 or 19, as a human's clicks make them; otherwise they
    // pass over, as the kind's own moves do (and its search's answers are the kind's).
    bool chainesHumaines = false;
    // Checks each completed depth before it is reported (a decided value against a proof over
    // every move), and may rewrite it. `arretee()` tells when to give up: the caller's flag, or
    // past the first depth the deadline. Returns false when it gave up, leaving the iteration as
    // it was: a depth after the first is then dropped, and the analysis ends.
    std::function<bool(Iteration&, const std::function<bool()>& arretee)> verifier{};
    // The best first moves reported per depth (Iteration::suivantes): each further one costs a
    // search of the root's other moves, each asked whether it beats the last one kept.
    int32_t variantes = 1;
    // Called during a depth once a second of the analyser's clock has passed since the start or
    // the last call.
    std::function<void(const Progression&)> progression{};
};

// The values the first moves were reported with, depth after depth: for a won or lost value,
// the first depth of the run of depths that reported it, a run that a change of value ends (a
// depth that does not report the move says nothing of it).
class ValeursVues {
  public:
    // The first move leading to `choisi` was reported with `valeur` at depth `profondeur`: the
    // first depth of its present value.
    int32_t Voir(const Damier& choisi, int32_t valeur, int32_t profondeur);

  private:
    struct Vue {
        Damier choisi;
        int32_t valeur, depuis;
    };
    std::vector<Vue> vues_;
};

class Analyseur {
  public:
    // `montre`: the clock the time and the deadline are read on.
    explicit Analyseur(Montre montre = std::chrono::steady_clock::now);
    ~Analyseur();
    Analyseur(const Analyseur&) = delete;
    Analyseur& operator=(const Analyseur&) = delete;

    // Deepens from depth 1 within `limites`, calling `rendre` after each completed depth. A
    // depth stopped half way (the flag, the deadline) is dropped and the analysis ends. A won or
    // lost value is reported with the first depth that proved it. The position must be one the
    // fast engine takes (SaitChercherRapide).
    void Analyser(const Damier& p, int32_t cote, int32_t type, const Limites& limites,
                  const std::function<void(const Iteration&)>& rendre);

  private:
    void Variantes(const Damier& p, int32_t nombre, Iteration& it, ValeursVues& vues);

    Montre montre_;
    std::unique_ptr<rapide::Recherche> recherche_;
};

} // namespace analyse
