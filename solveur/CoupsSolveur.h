#pragma once
// Every move of the side to move, uncapped, each distinct resulting position once: the move list
// a proof can rest on (the computer players keep only the first 1000 successors).
//
// A move is a man on an empty intersection, or a chain of jumps of the ball stopped after any of
// its jumps. A chain ends by itself on a jump into a goal. Under the human's rule it ends too on a
// landing on column 1 or 19: the game is then over, as in play at the board. Under the computer
// players' rule it may pass over column 1 or 19 and go on, as their own move lists do; stopped
// there, it ends the game all the same. A jump into a goal that several lines lead to is
// made along the first of the row, the diagonal towards row 1 and the one towards row 19, as a
// player's click on the goal makes it.
//
// The names carry "Solveur": the engines have move lists and keys of their own (from the same
// generator, Cles.h).
#include <cstdint>
#include <vector>

#include "Cles.h"
#include "Damier.h"
#include "Notation.h"

struct SuccesseurSolveur {
    Damier d;
    CoupNote coup; // as the console writes it (Notation.h)
};

// More distinct chain positions than this and a node's moves are not listed: the node stays
// unproven. About 3.5 MiB of positions per node being expanded.
constexpr int32_t LIMITE_CHAINES = 1 << 15;

struct CoupsSolveur {
    std::vector<SuccesseurSolveur> successeurs; // the chains, then the placements in cell order
    bool complete = true; // false: the chains passed the limit, the list is partial
};

// The moves of the side to move in d, whose ball stands on an intersection.
CoupsSolveur ListerCoupsSolveur(const Damier& d, int32_t limiteChaines = LIMITE_CHAINES,
                                RegleChaines regle = RegleChaines::Humain);

// ---- for the solver: the same chains with their keys, without building move texts ----

// Random 64-bit codes of the cell contents, the side to move, the side trying to win and the
// plies left: the key of a search node is the XOR of its codes.
constexpr int32_t PLIES_LIMITE = 30;
struct ClesSolveur {
    uint64_t homme[CASES_MAX];
    uint64_t balle[BUT_DROIT + 1]; // intersections, then the two goals
    uint64_t trait[3];
    uint64_t attaquant[3];
    uint64_t reste[PLIES_LIMITE + 1];
};

constexpr ClesSolveur FabriquerClesSolveur() {
    ClesSolveur c{};
    uint64_t x = 0x4272616E646F76ull;
    TirerCles(c.homme, x);
    TirerCles(c.balle, x);
    TirerCles(c.trait, x);
    TirerCles(c.attaquant, x);
    TirerCles(c.reste, x);
    return c;
}

inline constexpr ClesSolveur CLES_SOLVEUR = FabriquerClesSolveur();

// The key of the position alone (men and ball).
uint64_t CleSolveur(const Damier& d);

// One position a chain reaches: the position, its key, the step it came from (-1: the start)
// and the cell the ball landed on (or the goal).
struct EtapeChaine {
    Damier d;
    uint64_t cle;
    int32_t parent;
    int32_t arrivee;
};

// Finds the chain positions already met, by key and then by content. Reused from node to node.
class IndexEtapes {
  public:
    void Vider();
    // The index of a position equal to d in `etapes`, or -1.
    int32_t Trouver(const std::vector<EtapeChaine>& etapes, const Damier& d, uint64_t cle) const;
    // Records the last position of `etapes`.
    void Noter(const std::vector<EtapeChaine>& etapes);

  private:
    void Placer(uint64_t cle, int32_t j);
    std::vector<int32_t> cases_ = std::vector<int32_t>(64, -1);
    std::size_t occupees_ = 0;
};

// Lists in `etapes` every distinct position that a chain of the ball of d (key `cle`) can be
// stopped in. False when more than `limite` were found: `etapes` then holds only some of them.
bool EnumererChaines(const Damier& d, uint64_t cle, std::vector<EtapeChaine>& etapes,
                     IndexEtapes& index, int32_t limite, RegleChaines regle = RegleChaines::Humain);

// The chain that led to etapes[i].
CoupNote CheminEtape(const std::vector<EtapeChaine>& etapes, int32_t i, int32_t depart);
