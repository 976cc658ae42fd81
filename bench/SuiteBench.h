#pragma once
// The fixed suite of positions that `brandovel-cli bench` searches with every player.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Damier.h"

struct PositionBench {
    const char* nom;
    const char* texte; // position file text
};

extern const PositionBench PositionsBench[];
extern const int32_t NombrePositionsBench;
// The solver's positions of known verdict; the name says the side to move: "gauche-..." left,
// "droit-..." right.
extern const PositionBench PositionsSolveurBench[];
extern const int32_t NombrePositionsSolveurBench;

struct BilanBench {
    uint64_t noeuds = 0;         // the fast engine's
    double secondes = 0;         // the fast engine's
    double secondesLitteral = 0; // the literal engine's, on the same searches
    int32_t desaccords = 0;      // searches where the two engines differ
    int32_t recherches = 0;
    uint64_t signature = 0;
    uint64_t noeudsAnalyse = 0; // the deepening analysis's, apart from the fast engine's
    uint64_t noeudsSolveur = 0; // the solver's
    uint64_t signatureMaitre = 0;
    uint64_t noeudsMaitre = 0;
};

// Maitre's part: each suite position for both sides on a node budget (one thread: the same
// answer every run; its values and moves hashed apart from the roster's, with its node count),
// then the nodes per second of one and two threads on a time budget.
constexpr uint64_t NOEUDS_BENCH_MAITRE = 20'000;
constexpr double SECONDES_BENCH_MAITRE = 0.25;
constexpr double SECONDES_COURTES_MAITRE = 0.01; // and twice it, for the node rate
struct BilanMaitre {
    uint64_t signature = 0;
    uint64_t noeuds = 0;
};

bool LanceBenchMaitre(std::FILE* sortie, const Damier* positions, int32_t nombre,
                      BilanMaitre& bilan);

// `bench --review`: first, the window's analysis pane on each suite position, the seconds to its
// first value; then a game of Maitre against itself from the start on NOEUDS_PARTIE_REVUE nodes a
// move, cut to its first COUPS_PARTIE_REVUE moves, reviewed at the review's default budget; one
// line with the moves, the budget and the seconds it took (and per hundred moves). False when
// the review did not go over every move or the line is lost.
constexpr uint64_t NOEUDS_PARTIE_REVUE = 3'000;
constexpr std::size_t COUPS_PARTIE_REVUE = 100;
bool LanceBenchRevue(std::FILE* sortie);

// Searches every position of the suite with every computer player for both sides, with the
// literal engine and with the fast one, printing one line per player (nodes, seconds, the time
// ratio), a total line, the slowest fast search, whether every answer agreed, a line per kind
// the deepening analysis searches one depth beyond its own, a line for the solver's proofs of
// its positions, and the signature (a hash of the values and chosen moves of every part, the
// fast engine's node count, the analysis's, the solver's). False when a suite position does not
// read or the engines disagree.
bool LanceBench(std::FILE* sortie, BilanBench* bilan = nullptr);
