#include "Glicko2.h"

#include <cmath>
#include <numbers>

namespace classement {

namespace {

constexpr double ECHELLE = 173.7178; // 400 / ln 10: from the rating scale to Glicko-2's
constexpr double EPSILON = 0.000001; // the volatility's convergence

double G(double phi) {
    return 1 / std::sqrt(1 + 3 * phi * phi / (std::numbers::pi * std::numbers::pi));
}

double Attendu(double mu, double muj, double phij) {
    return 1 / (1 + std::exp(-G(phij) * (mu - muj)));
}

} // namespace

Cote Glicko2(const Cote& avant, const std::vector<Resultat>& parties, double tau) {
    const double phi = avant.rd / ECHELLE;
    if (parties.empty())
        return {avant.r, ECHELLE * std::sqrt(phi * phi + avant.sigma * avant.sigma), avant.sigma};
    // Step 3 and 4: the estimated variance from the games, and the improvement they show.
    double inverseV = 0, somme = 0;
    for (const Resultat& p : parties) {
        const double muj = (p.r - avant.r) / ECHELLE, phij = p.rd / ECHELLE;
        const double e = Attendu(0, muj, phij), g = G(phij);
        inverseV += g * g * e * (1 - e);
        somme += g * (p.score - e);
    }
    const double v = 1 / inverseV, delta = v * somme;
    // Step 5: the new volatility, by the Illinois algorithm on f.
    const double a = std::log(avant.sigma * avant.sigma);
    const auto f = [&](double x) {
        const double ex = std::exp(x), d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2 * d * d) - (x - a) / (tau * tau);
    };
    double A = a, B;
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        int k = 1;
        while (f(a - k * tau) < 0)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A), fB = f(B);
    while (std::fabs(B - A) > EPSILON) {
        const double C = A + (A - B) * fA / (fB - fA), fC = f(C);
        if (fC * fB <= 0) {
            A = B;
            fA = fB;
        } else {
            fA /= 2;
        }
        B = C;
        fB = fC;
    }
    const double sigma = std::exp(A / 2);
    // Steps 6 to 8: the deviation grown by the volatility, then narrowed by the games.
    const double phiEtoile = std::sqrt(phi * phi + sigma * sigma);
    const double phiApres = 1 / std::sqrt(1 / (phiEtoile * phiEtoile) + 1 / v);
    return {avant.r + ECHELLE * phiApres * phiApres * somme, ECHELLE * phiApres, sigma};
}

} // namespace classement
