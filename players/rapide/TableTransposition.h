#pragma once
// The transposition table: a node's value depends only on its position and its depth (the side
// and the kind are fixed for a search), so an entry keyed by both answers for any node it has
// seen, within the bounds it was searched with. Entries last one search: each search is a pass.
#include <cstdint>
#include <vector>

#include "PositionBits.h"

namespace rapide {

enum Drapeau : uint8_t { Exacte, Minorant, Majorant };

struct Entree {
    uint64_t cle;
    int32_t valeur;
    int32_t meilleur; // rang of the best move, or AUCUN
    uint32_t passe;   // the search that wrote it
    uint8_t profondeur;
    uint8_t drapeau;

    // Whether the value stands for the node searched within alpha..beta.
    bool Repond(int32_t alpha, int32_t beta) const {
        return drapeau == Exacte || (drapeau == Minorant && valeur >= beta) ||
               (drapeau == Majorant && valeur <= alpha);
    }
};

class TableTransposition {
  public:
    void NouvellePasse() { ++passe_; }

    // The entry this search wrote for the node, or none.
    const Entree* Sonder(uint64_t cleNoeud, int32_t profondeur) const {
        const Entree& entree = entrees_[cleNoeud & (TAILLE - 1)];
        if (entree.passe == passe_ && entree.cle == cleNoeud && entree.profondeur == profondeur)
            return &entree;
        return nullptr;
    }

    // A node nearer the root stands for a larger subtree: within a search it keeps its place
    // against a deeper one.
    void Stocker(uint64_t cleNoeud, int32_t profondeur, int32_t valeur, uint8_t drapeau,
                 int32_t rang) {
        Entree& entree = entrees_[cleNoeud & (TAILLE - 1)];
        if (entree.passe == passe_ && entree.cle != cleNoeud && entree.profondeur < profondeur)
            return;
        entree = {cleNoeud, valeur, rang, passe_, static_cast<uint8_t>(profondeur), drapeau};
    }

  private:
    static constexpr uint32_t TAILLE = 1u << 15; // 0.75 MB
    std::vector<Entree> entrees_ = std::vector<Entree>(TAILLE);
    uint32_t passe_ = 0;
};

} // namespace rapide
