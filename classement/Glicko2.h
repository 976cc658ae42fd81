#pragma once
// Glicko-2, as Glickman describes it: a rating, its deviation (how far off it may be) and its
// volatility (how much it moves), updated after a rating period from the games of that period.
// Ratings are on any Elo-like scale: only differences enter the formulas.
#include <vector>

namespace classement {

struct Cote {
    double r;     // the rating
    double rd;    // its deviation: the 95 % interval is r +/- 1.96 rd
    double sigma; // the volatility
};

struct Resultat {
    double r;     // the opponent's rating
    double rd;    // and deviation
    double score; // 1 won, 0.5 drawn, 0 lost
};

// Constrains the volatility's change: smaller, steadier (Glickman: 0.3 to 1.2).
constexpr double TAU = 0.5;

// The rating after a period with these games; a period without any only widens the deviation.
Cote Glicko2(const Cote& avant, const std::vector<Resultat>& parties, double tau = TAU);

} // namespace classement
