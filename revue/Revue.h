#pragma once
// The review of a whole game: for every position of a record, Maitre's value and best move under
// the rule of the side to move, and the solver's verdict within a small budget; each move then
// classed by what it lost on the readable scale (Echelle.h), and each side summed up. The
// console's `review` and the window's review both run this, so their classes agree.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Damier.h"
#include "Enregistrement.h"
#include "Notation.h"
#include "Requete.h"
#include "Solveur.h"

enum class ClasseCoup { Meilleur, Imprecision, Erreur, Gaffe, GainPerdu, GainManque };
constexpr int32_t NOMBRE_CLASSES = 6;

// best, inaccuracy, mistake, blunder, lost-win, missed-win.
const char* NomClasse(ClasseCoup c);

// What a move may lose of the mover's chance of winning (0..1) and stay in a class: below
// SEUIL_IMPRECISION it is as good as the best.
constexpr double SEUIL_IMPRECISION = 0.05;
constexpr double SEUIL_ERREUR = 0.10;
constexpr double SEUIL_GAFFE = 0.20;

struct ReglagesRevue {
    BudgetMaitre maitre{.secondes = 0.15, .noeuds = 0, .fils = 1};
    // The solver's small budget a position: enough for the short wins a player misses.
    uint64_t noeudsSolveur = 10'000;
    int32_t pliesSolveur = 5;
};

// Maitre's and the solver's word on one position of the game, for the side to move.
struct AvisPosition {
    int32_t cote = CoteGauche;
    Damier position{};
    Damier choisi{};                    // where Maitre's move leads (the position itself when none)
    int32_t gagnant = 0;                // the game is over there: its winner
    int32_t valeur = 0;                 // Maitre's, for the side to move (±VICTOIRE decided)
    int32_t pliesMaitre = -1;           // the win or loss Maitre proved, in plies; else -1
    std::optional<CoupNote> meilleur;   // Maitre's move; none where nothing is to be played
    Verdict verdict = Verdict::Inconnu; // the solver's, for the side to move
    int32_t plies = -1;                 // its length when known
    std::vector<CoupNote> ligne;        // its line, the side to move's first
    uint64_t noeuds = 0;
    bool interrompue = false;
    // Where another move was played: Maitre's move valued for the side to move as the move
    // played is, by a search from the position it leads to.
    bool meilleurJuge = false;
    int32_t valeurMeilleur = 0;
    int32_t pliesMeilleur = -1;
};

struct CoupRevu {
    int32_t numero = 0; // from 1
    int32_t cote = CoteGauche;
    CoupNote joue;
    // From the mover's view: the value of Maitre's best move and that of the move played, each
    // searched from the position it leads to (Maitre's own value of the position before where
    // it is the move played).
    int32_t avant = 0, apres = 0;
    int32_t pliesAvant = -1, pliesApres = -1; // a decided value's length in plies, when known
    double chanceAvant = 0, chanceApres = 0;  // on the readable scale
    double perte = 0;                         // chanceAvant - chanceApres, never below 0
    std::optional<CoupNote> meilleur;         // Maitre's best move
    ClasseCoup classe = ClasseCoup::Meilleur;
    // lost-win and missed-win: the winning move there was; blunder: the other side's reply that
    // wins, when the solver proves one.
    std::optional<CoupNote> coupCle;
};

// Whether the move named with c is the other side's winning reply (else the win that was there).
inline bool EstRiposte(const CoupRevu& c) {
    return c.classe != ClasseCoup::GainPerdu && c.classe != ClasseCoup::GainManque;
}

struct BilanCote {
    std::array<int32_t, NOMBRE_CLASSES> classes{};
    int32_t coups = 0;
    double perteMoyenne = 0; // mean loss of the chance of winning, 0..1
    double precision = 100;  // 100 (1 - perteMoyenne), in percent
};

struct Revue {
    std::vector<AvisPosition> positions; // before each move, then the last position
    std::vector<CoupRevu> coups;
    BilanCote bilans[2]; // left, right
    bool interrompue = false;
};

// The class of a move from the words on the positions before and after it.
CoupRevu ClasserCoup(int32_t numero, const CoupNote& joue, const AvisPosition& avant,
                     const AvisPosition& apres);

// The players of the record, each as a kind (Maitre, a roster kind or Humain); false when
// either is unknown.
bool TypesJoueurs(const Enregistrement& e, int32_t types[3]);

// Reviews the record e, which must replay (RejouerEnregistrement): positions one after another
// on one engine of its own, so a node budget on one thread gives the same review on every run.
// `avancement(fait, total)` after each position; the flag stops it (the review then says
// `interrompue` and holds what was done).
Revue RevoirPartie(const Enregistrement& e, const ReglagesRevue& reglages,
                   const std::atomic<bool>* arret = nullptr,
                   const std::function<void(int32_t, int32_t)>& avancement = {});
