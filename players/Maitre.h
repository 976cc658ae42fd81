#pragma once
// Maitre: a player of the project's own, outside the roster of seven, built for strength. It
// deepens its own search (players/maitre) within a time or node budget, on one or two threads,
// after a short proof over every move (solveur/): a proven win is played at its fastest,
// a proven loss resisted longest.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "CoupsSolveur.h"
#include "Damier.h"
#include "Montre.h"
#include "Requete.h"

// What one completed depth of Maitre's search found, for an analysis.
struct ProfondeurMaitre {
    int32_t profondeur;
    int32_t valeur;       // as AvisMaitre's
    int32_t pliesDecides; // a win or loss in this many plies by the search; else -1
    uint64_t noeuds;      // since the move began, the proof's included
    Damier choisi;        // the position its best move leads to
};

// Called after each completed depth (on the first thread), when given.
using SurProfondeurMaitre = std::function<void(const ProfondeurMaitre&)>;

struct AvisMaitre {
    Reponse reponse{};      // valeur: VICTOIRE won, -VICTOIRE lost, else in hundredths of a column
    int32_t profondeur = 0; // of the last completed search (0: a proof or a win at once decided)
    int32_t pliesDecides = -1; // a win or loss in this many plies, when decided; else -1
    bool prouve = false;       // decided over every move by the proof, not only by the search
};

namespace maitre {
class TableMaitre;
class RechercheMaitre;
} // namespace maitre

class Maitre {
  public:
    explicit Maitre(Montre montre = std::chrono::steady_clock::now);
    ~Maitre();
    Maitre(const Maitre&) = delete;
    Maitre& operator=(const Maitre&) = delete;

    // Maitre's move for `cote` in p. Returns within the budget plus a tenth of it; the flag
    // stops it at once (the answer then says `interrompue`). `reste`: what is left on its side's
    // clock (0: no clock); a move then takes at most a fifteenth of it.
    AvisMaitre Jouer(const Damier& p, int32_t cote, const BudgetMaitre& budget,
                     const std::atomic<bool>* arret = nullptr, double reste = 0,
                     const SurProfondeurMaitre& surProfondeur = {});

  private:
    Montre montre_;
    std::unique_ptr<maitre::TableMaitre> table_;
    std::unique_ptr<maitre::RechercheMaitre> recherches_[2];
};
