#pragma once
// Maitre's search: iterative deepening over negamax alpha-beta with principal-variation
// windows, a transposition table shared by the threads of one player, killer and history
// ordering, late-move reductions for quiet placements, and a quiescence that follows forward
// chains and answers the other side's threats of a winning chain. The side to move's winning
// chain is seen at every node before any move is made.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "CoupsMaitre.h"
#include "Montre.h"
#include "Signaux.h"
#include "TableMaitre.h"

namespace maitre {

constexpr int32_t GAIN = 1000000; // a won position; minus the plies to the win
constexpr int32_t PLIES_MAX = 64;

// What stops a search: the caller's flag, a deadline on a clock, a node budget.
struct Bornes {
    const std::atomic<bool>* arret = nullptr;
    const Montre* montre = nullptr;
    Instant echeance{};
    Instant douce{};                        // no new depth is begun after it (with the clock)
    uint64_t noeuds = 0;                    // 0: none
    int32_t profondeurMax = 60;             // the last depth to begin
    const std::atomic<bool>* fin = nullptr; // set by the other thread when it is done
    // Each root move's value kept, for a level's choice among them: a later move is searched
    // within `marge` below the best so far (its exact value there, or a bound under it: a move
    // that far behind is as good as never chosen); otherwise only asked whether it beats the best.
    bool toutesValeurs = false;
    int32_t marge = 0;
    // After each completed depth: the depth, the root's value, the position of its best move.
    std::function<void(int32_t, int32_t, const Damier&)> surProfondeur;
};

struct CoupMaitre {
    int32_t pose;   // the cell of a new man, or -1
    int32_t chaine; // the chain's index in the node's list, or -1
    uint64_t delta; // the key change
    int32_t note;   // for ordering
    uint32_t Id() const { return static_cast<uint32_t>(delta >> 42) | 1u; }
};

struct ResultatRecherche {
    int32_t valeur = 0;     // for the side to move at the root
    int32_t profondeur = 0; // the last depth completed
    bool coup = false;      // a move was found
    Damier choisi{};        // the position it leads to
    uint64_t noeuds = 0;
    // With Bornes::toutesValeurs: each root move's value at the last completed depth and the
    // position it leads to (empty when no depth was completed).
    std::vector<int32_t> valeurs;
    std::vector<Damier> suites;
};

class RechercheMaitre {
  public:
    RechercheMaitre(TableMaitre& table, int32_t decalage = 0);

    // Deepens from depth 1 within `bornes`. `decalage` staggers a helper thread's depths.
    ResultatRecherche Chercher(const Damier& p, int32_t cote, RegleChaines regle,
                               const Bornes& bornes);

    uint64_t Noeuds() const { return noeuds_; }

  private:
    struct Etage {
        // Left uninitialised on purpose: the stages are large, and a search fills what it reads
        // (a fresh player's memory is then untouched until a search goes that deep).
        Etage() {}
        Chaines chaines;
        CoupMaitre coups[ETATS_MAX + CASES_MAX];
        int32_t n = 0;
        uint32_t tueurs[2] = {0, 0};
    };

    bool Arreter();
    int32_t Noeud(int32_t profondeur, int32_t alpha, int32_t beta, int32_t ply);
    int32_t Quiescence(int32_t alpha, int32_t beta, int32_t ply, int32_t qply);
    int32_t Evaluer(const Chaines& chaines) const;
    bool Menace(const Chaines& chaines) const;
    // Fills the stage's moves: the chains that do not lose, then the useful placements.
    void Lister(Etage& e, bool poses, bool posesSurMenace);
    void Noter(Etage& e, int32_t ply, uint32_t coupTable);
    static const CoupMaitre& Prendre(Etage& e, int32_t i);
    void Jouer(const Etage& e, const CoupMaitre& c);
    void Defaire(const Etage& e, const CoupMaitre& c, int32_t balle);
    // The side to move and the chain rule are part of a node: the table may serve both rules.
    uint64_t Cle() const {
        return position_.cle ^ (trait_ == CoteDroit ? CLE_TRAIT : 0) ^
               (regle_ == RegleChaines::Humain ? CLE_HUMAIN : 0);
    }

    static constexpr uint64_t CLE_TRAIT = 0xD1B54A32D192ED03ull;
    static constexpr uint64_t CLE_HUMAIN = 0x8CB92BA72F3D8DD7ull;

    TableMaitre& table_;
    int32_t decalage_;
    RegleSaut saut_;
    Position position_;
    int32_t trait_ = CoteGauche;
    RegleChaines regle_ = RegleChaines::Ordinateur;
    Bornes bornes_;
    commun::Signaux signaux_; // those of bornes_
    std::vector<Etage> etages_;
    int32_t histoire_[3][CASES_MAX] = {};
    uint64_t noeuds_ = 0;
    bool arrete_ = false;
    int32_t profondeur_ = 0; // the root's depth under way
};

} // namespace maitre
