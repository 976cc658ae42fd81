/*
 * Turns match results into ratings with pure functions that share no state. Pairs are tallied into
 * five bins; the estimate and the sequential test both reduce those bins to a mean and a variance,
 * and pass between score and Elo with one pair of inverse functions. The ladder first sets aside
 * players without a finite rating, then iterates the others' strengths, centres them and inverts
 * an information matrix for their intervals. Each of these stages relies on the one before it.
 */
#include "Statistiques.h"

#include <cmath>
#include <limits>

namespace {

constexpr double INFINI = std::numeric_limits<double>::infinity();

// The pairs' mean and (population) variance of their scores.
void Moments(const std::array<double, 5>& n, double& moyenne, double& variance) {
    // The total must be above 0, since both results are divided by it; callers deal with the case
    // of no pair first. Counts {0, 0, 1, 1, 0} give a mean of 0.625 and a variance of 0.015625.
    double total = 0, somme = 0;
    for (int32_t k = 0; k < 5; ++k) {
        total += n[k];
        somme += n[k] * 0.25 * k;
    }
    moyenne = somme / total;
    variance = 0;
    for (int32_t k = 0; k < 5; ++k)
        variance += n[k] * (0.25 * k - moyenne) * (0.25 * k - moyenne);
    variance /= total;
}

} // namespace

void Pentanomial::Ajouter(double scorePaire) {
    // Rounding gives the bin whatever the last bits of the score: 0.75 * 4 goes to bin 3. A score
    // above 1 is counted in the last bin.
    const auto k = static_cast<std::size_t>(std::lround(scorePaire * 4));
    ++n[k < 5 ? k : 4];
}

double EloDuScore(double s) {
    // Interval bounds can fall outside 0..1, where the formula would divide by zero or take the
    // logarithm of a number that is not positive. Inside, 0.75 gives 1 / 0.75 - 1 = 1/3 and so
    // about +191 Elo.
    if (s <= 0) return -INFINI;
    if (s >= 1) return INFINI;
    return -400 * std::log10(1 / s - 1);
}

double ScoreDeElo(double elo) {
    return 1 / (1 + std::pow(10.0, -elo / 400));
}

EstimationElo EstimerElo(const Pentanomial& p) {
    EstimationElo e;
    e.paires = p.Paires();
    if (e.paires == 0) {
        e.score = 0.5;
        e.los = 0.5;
        return e;
    }
    std::array<double, 5> n{};
    for (int32_t k = 0; k < 5; ++k)
        n[k] = static_cast<double>(p.n[k]);
    double variance = 0;
    Moments(n, e.score, variance);
    e.ecartType = std::sqrt(variance / static_cast<double>(e.paires));
    e.elo = EloDuScore(e.score);
    // The interval is symmetric in score and only then converted, so in Elo its two halves
    // generally differ in width.
    e.bas = EloDuScore(e.score - Z_95 * e.ecartType);
    e.haut = EloDuScore(e.score + Z_95 * e.ecartType);
    // The deviation is 0 when all pairs fall in one bin. The normal law would then divide by zero,
    // so the side of 0.5 on which the score lies decides alone.
    if (e.ecartType > 0)
        e.los = 0.5 * (1 + std::erf((e.score - 0.5) / (e.ecartType * std::sqrt(2.0))));
    else
        e.los = e.score > 0.5 ? 1 : e.score < 0.5 ? 0 : 0.5;
    return e;
}

SeuilsSprt SeuilsDuSprt(double alpha, double beta) {
    // With alpha = beta = 0.05 the bounds are log(0.05 / 0.95) = -2.944 and +2.944.
    return {std::log(beta / (1 - alpha)), std::log((1 - beta) / alpha)};
}

double LlrSprt(const Pentanomial& p, double elo0, double elo1) {
    // Without this the prior alone, whose mean is 0.5, would already lean to one side whenever s0
    // and s1 are not symmetric about 0.5.
    if (p.Paires() == 0) return 0;
    std::array<double, 5> n{};
    // One pair won twice becomes {0.2, 0.2, 0.2, 0.2, 1.2}: mean 0.75 and variance 0.125 instead
    // of 1 and 0.
    for (int32_t k = 0; k < 5; ++k)
        n[k] = static_cast<double>(p.n[k]) + PRIOR_SPRT / 5;
    double moyenne = 0, variance = 0;
    Moments(n, moyenne, variance);
    const double s0 = ScoreDeElo(elo0);
    const double s1 = ScoreDeElo(elo1);
    // With elo1 above elo0, the sign tells on which side of the midpoint of s0 and s1 the mean
    // lies. The number of pairs includes the prior, like the counts behind the variance.
    return (s1 - s0) * (2 * moyenne - s0 - s1) /
           (2 * variance / (static_cast<double>(p.Paires()) + PRIOR_SPRT));
}

Classement ClasserJoueurs(const std::vector<std::vector<double>>& points,
                          const std::vector<std::vector<int64_t>>& parties) {
    const std::size_t n = points.size();
    Classement c;
    c.elo.assign(n, 0);
    c.demiIntervalle.assign(n, 0);
    std::vector<char> fini(n, 1);
    // A player that scored nothing or everything against the finite ones has no finite rating;
    // each one taken out can make another such, so until none is left.
    for (bool change = true; change;) {
        change = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!fini[i]) continue;
            double marque = 0, jouees = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i && fini[j]) {
                    marque += points[i][j];
                    jouees += static_cast<double>(parties[i][j]);
                }
            // A removal counts at once for the players after it. If A always beats B and C, and B
            // always beats C, A goes out, then B; C has no finite opponent left, so it stays, at
            // 0.
            if (jouees > 0 && (marque <= 0 || marque >= jouees)) {
                fini[i] = 0;
                c.elo[i] = marque <= 0 ? -INFINI : INFINI;
                change = true;
            }
        }
    }
    // Minorisation-maximisation (Hunter): each strength from the score it made.
    std::vector<double> force(n, 1);
    // Strengths are updated in place, so later players already use the new ones. For 3 points to 1
    // over 4 games, the first pass gives 4 / 2 = 2, 3 / 2 = 1.5, then 4 / 2.5 = 1.6, 1 / 1.6 =
    // 0.625; the ratio goes on towards 3.
    for (int32_t tour = 0; tour < 100000; ++tour) {
        double ecart = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!fini[i]) continue;
            double marque = 0, denominateur = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i && fini[j] && parties[i][j] > 0) {
                    marque += points[i][j];
                    denominateur += static_cast<double>(parties[i][j]) / (force[i] + force[j]);
                }
            if (denominateur <= 0) continue;
            const double nouvelle = marque / denominateur;
            ecart = std::max(ecart, std::fabs(std::log(nouvelle / force[i])));
            force[i] = nouvelle;
        }
        if (ecart < 1e-13) break;
    }
    std::vector<std::size_t> finis;
    for (std::size_t i = 0; i < n; ++i)
        if (fini[i]) finis.push_back(i);
    const std::size_t m = finis.size();
    // Only an empty table ends here: the last finite player has no finite opponent and is never
    // taken out.
    if (m == 0) return c;
    double moyenne = 0;
    for (std::size_t i : finis) {
        c.elo[i] = 400 * std::log10(force[i]);
        moyenne += c.elo[i];
    }
    moyenne /= static_cast<double>(m);
    for (std::size_t i : finis)
        c.elo[i] -= moyenne;
    // The covariance of the centred ratings: the pseudo-inverse of the information matrix (a
    // Laplacian, whose null space is the common shift), (L + J/m)^-1 - J/m.
    const double k = std::log(10.0) / 400;
    std::vector<std::vector<double>> a(m, std::vector<double>(2 * m, 0));
    for (std::size_t x = 0; x < m; ++x) {
        for (std::size_t y = 0; y < m; ++y) {
            if (x == y) continue;
            const std::size_t i = finis[x], j = finis[y];
            const double p = ScoreDeElo(c.elo[i] - c.elo[j]);
            const double info = static_cast<double>(parties[i][j]) * k * k * p * (1 - p);
            a[x][x] += info;
            a[x][y] -= info;
        }
        for (std::size_t y = 0; y < m; ++y)
            a[x][y] += 1.0 / static_cast<double>(m);
        a[x][m + x] = 1;
    }
    // Gauss-Jordan with partial pivoting.
    for (std::size_t col = 0; col < m; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < m; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        std::swap(a[col], a[pivot]);
        const double d = a[col][col];
        if (std::fabs(d) < 1e-300) return c; // disconnected: no interval
        for (double& v : a[col])
            v /= d;
        // The column is cleared above the pivot as well as below, so the right half ends as the
        // inverse without back substitution.
        for (std::size_t r = 0; r < m; ++r) {
            if (r == col || a[r][col] == 0) continue;
            const double f = a[r][col];
            for (std::size_t q = 0; q < 2 * m; ++q)
                a[r][q] -= f * a[col][q];
        }
    }
    for (std::size_t x = 0; x < m; ++x) {
        // Rounding can bring the difference slightly below 0, as for a lone player, whose exact
        // value is 1 - 1 = 0; hence the floor before the square root.
        const double variance = a[x][m + x] - 1.0 / static_cast<double>(m);
        c.demiIntervalle[finis[x]] = Z_95 * std::sqrt(std::max(0.0, variance));
    }
    return c;
}
