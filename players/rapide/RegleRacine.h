#pragma once
// The root's choice, as the literal search makes it: the successor of the largest value, the
// first in generation order among equals (the first one when every one is lost). Successors may
// be searched in any order, by one thread or two: given the best so far, an earlier successor is
// asked only whether it reaches the best value (ties go to it), a later one only whether it beats
// it, and either is searched on for its exact value only when it does. The best only grows, as
// (value, then the earlier index), so every answer stays true while it grows: a successor proven
// below it, or not above it and after it, is out of the choice for good.
#include <cstdint>
#include <optional>

#include "Joueurs.h"
#include "PositionBits.h"

namespace rapide {

// Whether successor i worth v goes before successor j worth w in the root's choice: the larger
// value, then the earlier in generation order.
constexpr bool Precede(int32_t v, int32_t i, int32_t w, int32_t j) {
    return v > w || (v == w && i < j);
}

// The best successor so far: its value and its index in the root's listing (AUCUN: none yet).
struct ChoixRacine {
    int32_t valeur = -VICTOIRE;
    int32_t indice = AUCUN;

    // Whether successor i, worth v and proven a candidate, is the new best.
    bool Remplace(int32_t v, int32_t i) const {
        return indice == AUCUN || Precede(v, i, valeur, indice);
    }
    // Whether a successor after it could still replace it: nothing beats a win.
    bool Depassable() const { return valeur < VICTOIRE; }
};

// The question successor i is asked given the best so far, and its answer: its exact value when
// it may be the choice, none when it cannot be. `exacte()` searches it for its exact value;
// `fenetre(alpha, beta)` within alpha..beta, fail-soft, asked first on a null window at alpha
// (whether it passes alpha at all). A stopped search's answer means nothing.
template <typename Exacte, typename Fenetre>
std::optional<int32_t> Demander(int32_t i, const ChoixRacine& choix, Exacte exacte,
                                Fenetre fenetre) {
    if (choix.indice == AUCUN || (i < choix.indice && choix.valeur == -VICTOIRE)) return exacte();
    if (i < choix.indice) {
        const int32_t v = fenetre(choix.valeur - 1, VICTOIRE);
        if (v >= choix.valeur) return v;
        return std::nullopt;
    }
    if (!choix.Depassable()) return std::nullopt;
    const int32_t v = fenetre(choix.valeur, VICTOIRE);
    if (v > choix.valeur) return v;
    return std::nullopt;
}

// The choice among the `nombre` successors of a root, searched by one thread: `premier` first
// (the likely choice, whose value bounds the others'), then the rest in generation order.
// `exacte(i)`, `fenetre(i, alpha, beta)` as Demander's; `arretee()` whether the stop was seen,
// which ends the choice (it then means nothing).
template <typename Exacte, typename Fenetre, typename Arretee>
ChoixRacine ChoisirRacine(int32_t nombre, int32_t premier, Exacte exacte, Fenetre fenetre,
                          Arretee arretee) {
    ChoixRacine choix;
    for (int32_t q = -1; q < nombre; ++q) {
        const int32_t i = q < 0 ? premier : q;
        if (q >= 0 && i == premier) continue;
        const std::optional<int32_t> v = Demander(
            i, choix, [&] { return exacte(i); },
            [&](int32_t alpha, int32_t beta) { return fenetre(i, alpha, beta); });
        if (arretee()) break;
        if (v) choix = {*v, i};
    }
    return choix;
}

} // namespace rapide
