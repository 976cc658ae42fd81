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
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Arret.h"
#include "Chercher.h"
#include "Evaluateur.h"
#include "ListeCoups.h"
#include "PositionBits.h"

namespace analyse {

// The deepest analysis: the literal search marks maximising nodes up to this depth.
constexpr int32_t PROFONDEUR_ANALYSE_MAX = PROFONDEUR_LIMITE - 1;

// A move as the console writes it: a man placed, or the ball's chain from its cell through each
// landing (the last one a goal, perhaps).
struct CoupEcrit {
    int32_t pose = rapide::AUCUN;  // the man's cell, or AUCUN for a chain
    std::vector<int32_t> parcours; // the ball's cells, its start first; a goal last perhaps
};
std::string TexteCoup(const CoupEcrit& coup);

// What one completed depth found.
struct Iteration {
    int32_t profondeur = 0;
    int32_t valeur = 0; // for the side analysed, as the kind's search at that depth gives it
    // When valeur is a win or a loss: the first depth that proved it (see Analyseur::Analyser).
    int32_t decideeEn = 0;
    uint64_t noeuds = 0;          // since the analysis began
    double secondes = 0;          // since the analysis began
    std::vector<CoupEcrit> ligne; // the principal variation, as far as the table gives it
    Damier choisi{};              // the position the best move leads to (the root when none)
    bool coup = false;            // whether there is a best move (a lost root has none)
};

class Analyseur {
  public:
    Analyseur();

    // Deepens from depth 1 to `profondeurMax` (at most PROFONDEUR_ANALYSE_MAX), calling
    // `rendre` after each completed depth. With a stop flag, a depth stopped half way is dropped
    // and the analysis ends. A won or lost value is reported with the first depth that proved it;
    // with `arreterSiDecidee`, the deepening ends there, as a deeper search would only find the
    // same outcome again. The position must be one the fast engine takes
    // (MoteurRapide::SaitChercher).
    template <typename Rendre>
    void Analyser(const Damier& p, int32_t cote, int32_t type, int32_t profondeurMax,
                  const std::atomic<bool>* arret, bool arreterSiDecidee, Rendre rendre) {
        Commencer(p, cote, type, arret);
        Iteration it;
        for (int32_t d = 1; d <= profondeurMax && d <= PROFONDEUR_ANALYSE_MAX; ++d) {
            if (!Profondeur(d, it)) return;
            rendre(static_cast<const Iteration&>(it));
            if (arreterSiDecidee && it.decideeEn != 0) return;
        }
    }

  private:
    void Commencer(const Damier& p, int32_t cote, int32_t type, const std::atomic<bool>* arret);
    // One depth; false when the stop flag ended it.
    bool Profondeur(int32_t profondeur, Iteration& it);
    int32_t Racine(int32_t profondeur, int32_t& rangChoisi);
    int32_t Noeud(int32_t ply, int32_t restante, int32_t alpha, int32_t beta);
    int32_t Enfant(int32_t ply, int32_t restante, const rapide::Coup& coup,
                   const rapide::Chaine* chaines, int32_t alpha, int32_t beta);
    int32_t Ordonner(int32_t ply, int32_t rangTable);
    bool Perdue() const;
    bool Gagnee() const;
    uint64_t CleNoeud(int32_t ply, int32_t restante) const;
    void Ligne(int32_t profondeur, Iteration& it);
    CoupEcrit Ecrire(const rapide::Coup& coup, const rapide::Chaine* chaines) const;

    struct Entree {
        uint64_t cle = 0;
        int32_t valeur = 0;
        int32_t meilleur = rapide::AUCUN; // rang of the best move
        uint8_t restante = 0;
        uint8_t drapeau = 0;
        bool occupee = false;
    };
    const Entree* Sonder(uint64_t cle, int32_t restante) const;
    void Stocker(uint64_t cle, int32_t restante, int32_t valeur, uint8_t drapeau, int32_t rang);

    struct Niveau {
        rapide::ListeCoups liste;
        int32_t ordre[MAX_SUCCESSEURS];
        uint64_t tueurs[2];
    };

    static constexpr uint32_t TAILLE_TABLE = 1u << 20; // 24 MB: a long analysis fills it

    int32_t cote_ = CoteGauche;
    RegleSuccesseurs regle_ = RegleSuccesseurs::CasesVides;
    Damier racine_{};
    rapide::Position position_;
    rapide::RegleSaut saut_;
    rapide::Arret arret_;
    rapide::Evaluateur evaluateur_{saut_, arret_};
    std::vector<Entree> table_ = std::vector<Entree>(TAILLE_TABLE);
    std::vector<Niveau> niveaux_ = std::vector<Niveau>(PROFONDEUR_LIMITE);
    uint64_t noeuds_ = 0;
    int32_t rangPrecedent_ = rapide::AUCUN; // the best move of the last completed depth
    int32_t decideeEn_ = 0;
    int32_t valeurDecidee_ = 0;
    std::chrono::steady_clock::time_point debut_{};
};

} // namespace analyse
