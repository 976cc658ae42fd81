#pragma once
// Proves a forced win or a forced loss for the side to move with depth-first proof-number
// search (df-pn) over the uncapped move lists of CoupsSolveur.h.
//
// Each question is "can the attacker force the ball onto its winning column or goal within P
// plies, whatever the other side does?". A node at the ply limit that is not won is a disproof
// for the attacker, and so is a node whose moves cannot be listed (too many chains) or that has
// no move at all: a disproof only means "not shown", and it is never reported as a result. A
// position with no move cannot arise in play (a full board always leaves a jump into a goal);
// it is taken as won by neither side.
//
// The verdict asks the two questions in turn with growing P: the side to move wins within 1, 3,
// 5... plies, the other side wins against every move within 2, 4, 6...; the first proof gives
// the shortest forced win (or loss) found. Search nodes are keyed by position, side to move,
// attacker and plies left, so the table serves every question and every depth.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CoupsSolveur.h"
#include "Damier.h"

enum class Verdict { Gain, Perte, Inconnu };

// What ended a search without a verdict: the nodes of the budget, the time (asked by the caller),
// every depth up to pliesMax tried, or an interruption asked by the caller.
enum class Arret { Aucun, Noeuds, Temps, Plies, Interrompu };

struct ReglagesSolveur {
    uint64_t noeudsMax = 10'000'000; // nodes expanded before giving up
    int32_t pliesMax = 9;            // 1..PLIES_LIMITE
    // At most 2^22 entries, two to a 64-byte line: 128 MiB; fewer for a small budget.
    int32_t bitsTable = 22;
    int32_t limiteChaines = LIMITE_CHAINES;
    RegleChaines chaines = RegleChaines::Humain;
    // Nodes between two calls of the progress callback, a power of two: a caller with a short
    // deadline asks for a closer watch.
    uint32_t pasAvancement = 256;
};

struct ResultatPreuve {
    Verdict verdict = Verdict::Inconnu;
    int32_t plies = -1; // length of the forced win or loss; -1 when unknown
    // The winner's moves, and for the loser each time the reply that holds out longest.
    std::vector<CoupNote> ligne;
    uint64_t noeuds = 0;         // nodes expanded until the verdict
    uint64_t incomplets = 0;     // nodes left unproven because their chains could not all be listed
    Arret arret = Arret::Aucun;  // why an unknown is unknown
    int32_t pliesSansPreuve = 0; // the depths tried in full with nothing shown
};

struct Avancement {
    uint64_t noeuds;
    int32_t plies; // the depth being tried
};

// A node's proof and disproof numbers; `distance`: plies to the win in the proof found.
struct ValeurNoeud {
    uint32_t pn;
    uint32_t dn;
    uint32_t distance;
};

class Solveur {
  public:
    explicit Solveur(const ReglagesSolveur& reglages = {});

    // The verdict for `cote` to move in d.
    ResultatPreuve Resoudre(const Damier& d, int32_t cote);

    // When `cote`, to move in d, forces a win within `plies`: its winning move (the shortest in
    // the proof). Answers from the table, searching again what it no longer holds, within
    // another noeudsMax nodes. Nothing when no such win is shown.
    std::optional<SuccesseurSolveur> Reponse(const Damier& d, int32_t cote, int32_t plies);

    // Called every 256 nodes; the callback may ask the search to stop with Arreter.
    void SurAvancement(std::function<void(const Avancement&)> rappel) {
        avancement_ = std::move(rappel);
    }
    // Ends the proof in progress at its next node, as unknown for `raison`. Once a proof is
    // found its line is still drawn, unless `raison` is Interrompu.
    void Arreter(Arret raison) { demande_ = raison; }

    std::size_t OctetsTable() const { return seaux_ * sizeof(Seau); }

  private:
    struct EntreeTable {
        uint64_t cle = 0; // 0: empty
        uint32_t pn = 0;
        uint32_t dn = 0;
        uint32_t travail = 0; // nodes spent under this one: the cheapest is replaced first
        uint32_t distance = 0;
    };
    // The entries a key may take, on one cache line: a lookup costs one memory read.
    struct alignas(64) Seau {
        EntreeTable e[2];
    };
    struct Fils {
        uint64_t cle; // of the position alone
        ValeurNoeud v;
        int32_t pose;  // the new man's cell, or -1
        int32_t etape; // the chain position in the node's `etapes`, or -1
    };
    // The work space of the node being expanded at one ply from the root.
    struct Cadre {
        std::vector<Fils> fils;
        std::vector<EtapeChaine> etapes;
        IndexEtapes index;
    };

    uint64_t CleNoeud(uint64_t cleDamier, int32_t trait, int32_t reste) const;
    const EntreeTable* Lire(uint64_t cle) const;
    void Precharger(uint64_t cle) const;
    void Ecrire(uint64_t cle, const ValeurNoeud& v, uint64_t travail);

    ValeurNoeud Mid(const Damier& d, uint64_t cle, int32_t trait, int32_t reste, std::size_t ply,
                    uint32_t seuilPn, uint32_t seuilDn, bool developper);
    // Searches d to the end as the root, listing its moves even when the table knows it, and
    // leaves them in the first frame.
    ValeurNoeud Developper(const Damier& d, int32_t trait, int32_t reste);
    // The best listed move of the root: the attacker's shortest win, the defender's longest
    // resistance. -1 when none is proven.
    int32_t Choix(bool attaquantAuTrait) const;
    SuccesseurSolveur FilsDeRacine(const Damier& d, int32_t i) const;
    std::vector<CoupNote> Variante(Damier d, int32_t trait, int32_t reste);

    ReglagesSolveur reglages_;
    struct Liberer {
        void operator()(Seau* s) const;
    };
    std::unique_ptr<Seau[], Liberer> table_;
    std::size_t seaux_ = 0; // a power of two
    std::vector<Cadre> cadres_;
    int32_t attaquant_ = CoteGauche;
    int32_t pliesCourants_ = 0;
    uint64_t noeuds_ = 0;
    uint64_t limite_ = 0; // noeuds_ at which the present search gives up
    uint64_t incomplets_ = 0;
    bool abandon_ = false;
    bool enLigne_ = false;
    Arret demande_ = Arret::Aucun;
    std::function<void(const Avancement&)> avancement_;
};
