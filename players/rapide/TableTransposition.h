#pragma once
// The transposition table: a node's value depends only on its position and its depth (the side
// and the kind are fixed for a search), so an entry keyed by both answers for any node it has
// seen, within the bounds it was searched with. Entries last one pass: a search, or all the
// depths of a deepening.
#include <cstdint>
#include <vector>

#include "NatureValeur.h"
#include "PositionBits.h"

namespace rapide {

using commun::Exacte;
using commun::Majorant;
using commun::Minorant;
using commun::Nature;
using commun::RepondFenetre;
using commun::RetenirTueur;

struct Entree {
    uint64_t cle;
    int32_t valeur;
    int32_t meilleur; // rang of the best move, or AUCUN
    uint32_t passe;   // the search that wrote it
    uint8_t profondeur;
    Nature nature;

    // Whether the value stands for the node searched within alpha..beta.
    bool Repond(int32_t alpha, int32_t beta) const {
        return RepondFenetre(nature, valeur, alpha, beta);
    }
};

class TableTransposition {
  public:
    static constexpr uint32_t ENTREES = 1u << 15; // 0.75 MB: one search of the roster's depths

    // `entrees` a power of two.
    explicit TableTransposition(uint32_t entrees = ENTREES)
        : entrees_(entrees), masque_(entrees - 1) {}

    void NouvellePasse() { ++passe_; }

    // The entry this pass wrote for the node, or none. `profondeur` tells the node's depth
    // (Recherche's etage: the ply, or the plies left counted down from PROFONDEUR_LIMITE).
    const Entree* Sonder(uint64_t cleNoeud, int32_t profondeur) const {
        const Entree& entree = entrees_[cleNoeud & masque_];
        if (entree.passe == passe_ && entree.cle == cleNoeud && entree.profondeur == profondeur)
            return &entree;
        return nullptr;
    }

    // A node nearer the root stands for a larger subtree: within a pass it keeps its place
    // against a deeper one.
    void Stocker(uint64_t cleNoeud, int32_t profondeur, int32_t valeur, Nature nature,
                 int32_t rang) {
        Entree& entree = entrees_[cleNoeud & masque_];
        if (entree.passe == passe_ && entree.cle != cleNoeud && entree.profondeur < profondeur)
            return;
        entree = {cleNoeud, valeur, rang, passe_, static_cast<uint8_t>(profondeur), nature};
    }

  private:
    std::vector<Entree> entrees_;
    uint64_t masque_;
    uint32_t passe_ = 0;
};

} // namespace rapide
