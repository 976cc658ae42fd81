#pragma once
// The statistics of a match between two players and of a ladder of several: Elo difference,
// its 95 % interval from the pairs, likelihood of superiority, the pentanomial counts and the
// sequential test engine testers run on them, and ratings by maximum likelihood.
//
// A pair is one opening played twice, each player once on each side; its score for the first
// player is 0, 0.25, 0.5, 0.75 or 1. The two games of a pair are not independent (the opening
// favours one side), so the variance is the pairs' own.
#include <array>
#include <cstdint>
#include <vector>

constexpr double Z_95 = 1.959964; // the normal quantile of a two-sided 95 % interval

// The pairs counted by their score for the first player: LL, LD, DD+WL, WD, WW.
struct Pentanomial {
    std::array<int64_t, 5> n{};
    void Ajouter(double scorePaire); // 0, 0.25, 0.5, 0.75 or 1
    int64_t Paires() const { return n[0] + n[1] + n[2] + n[3] + n[4]; }
};

// The Elo difference that a score s (0..1) stands for; -inf at 0, +inf at 1.
double EloDuScore(double s);
// The score that an Elo difference stands for.
double ScoreDeElo(double elo);

struct EstimationElo {
    int64_t paires = 0;
    double score = 0;     // the first player's mean score per game
    double ecartType = 0; // of the mean score, from the pairs
    double elo = 0;       // EloDuScore(score): infinite for all wins or all losses
    double bas = 0,
           haut = 0; // the 95 % interval in Elo (infinite where the score's reaches 0 or 1)
    double los = 0;  // likelihood of superiority, 0..1
};

// The estimate from the pentanomial counts. No pair: everything 0 (score 0.5, LOS 0.5).
EstimationElo EstimerElo(const Pentanomial& p);

// The sequential probability ratio test on pairs: H0 "the difference is elo0", H1 "it is
// elo1" (logistic Elo), the normalised generalised form on the pentanomial mean and variance,
// LLR = (s1 - s0)(2 x - s0 - s1) / (2 var / n). The counts start from one pair's worth spread
// evenly over the five outcomes (0.2 each): the games of these players are deterministic and
// often alike, and without it the first pair, alone, has no variance and would decide.
constexpr double PRIOR_SPRT = 1;
struct SeuilsSprt {
    double bas, haut; // log(beta / (1 - alpha)), log((1 - beta) / alpha)
};
SeuilsSprt SeuilsDuSprt(double alpha, double beta);
double LlrSprt(const Pentanomial& p, double elo0, double elo1);

// Ratings of several players by maximum likelihood over their games (each game scored 1, 0.5
// or 0, the logistic Elo model), the mean of the finite ratings at 0, with 95 % intervals from
// the likelihood's curvature. A player that scored nothing (or everything) has no finite
// maximum: its rating is -inf (+inf) and the others are fitted without it.
struct Classement {
    std::vector<double> elo;
    std::vector<double> demiIntervalle; // half the width of the 95 % interval (0 when infinite)
};
// points[i][j]: what i scored against j over parties[i][j] games (parties symmetric).
Classement ClasserJoueurs(const std::vector<std::vector<double>>& points,
                          const std::vector<std::vector<int64_t>>& parties);
