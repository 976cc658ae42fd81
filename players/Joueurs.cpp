/*
 * Turns a player's text into a kind and budget, and back. LireJoueur cuts the text at its colons,
 * has TypeDepuisNom resolve the first piece, then reads each further piece as one part of Maitre's
 * budget; one bad piece refuses the whole text. NomDe writes the same notation in a fixed order.
 */
#include "Joueurs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "NiveauxMaitre.h"

// Indexed by kind. If NOMBRE_TYPES grows, add the entry here too: one left out would be null, and
// TypeDepuisNom compares against them all.
const char* const NomsJoueurs[NOMBRE_TYPES] = {
    Joueurs[0].nom, Joueurs[1].nom, Joueurs[2].nom, Joueurs[3].nom,
    Joueurs[4].nom, Joueurs[5].nom, Joueurs[6].nom, Joueurs[7].nom,
};

int32_t TypeDepuisNom(std::string_view texte) {
    const auto pareil = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    // Numbers are compared as text: "3" names Dorvel, but "03" and "+3" name nobody. "8" gives -1,
    // so Maitre answers to its name only.
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        if (pareil(texte, NomsJoueurs[k]) || texte == std::to_string(k)) return k;
    return pareil(texte, NOM_MAITRE) ? TypeMaitre : -1;
}

std::optional<JoueurNomme> LireJoueur(std::string_view texte) {
    const std::size_t deux = texte.find(':');
    JoueurNomme j;
    j.type = TypeDepuisNom(texte.substr(0, deux));
    if (j.type < 0) return std::nullopt;
    if (deux == std::string_view::npos) return j;
    if (j.type != TypeMaitre) return std::nullopt;
    // Parts already read: seconds, nodes, threads, level, seed. A repeated part is refused.
    bool vus[5] = {false, false, false, false, false};
    std::string_view reste = texte.substr(deux + 1);
    // A whole number after a word: "level3", "seed7".
    const auto nombreApres = [](std::string_view partie, std::string_view mot, uint64_t max,
                                uint64_t& n) {
        // Refuses the bare word; below, from_chars refuses signs and overflow, and `p == fin`
        // refuses trailing characters, as in "level3x".
        if (partie.size() <= mot.size() || partie.substr(0, mot.size()) != mot) return false;
        const char* fin = partie.data() + partie.size();
        const auto [p, ec] = std::from_chars(partie.data() + mot.size(), fin, n);
        return ec == std::errc{} && p == fin && n <= max;
    };
    for (;;) {
        const std::size_t fin = reste.find(':');
        const std::string_view partie = reste.substr(0, fin);
        // Also catches the empty piece left by "Maitre:" or a doubled colon, so back() below has a
        // character to read.
        if (partie.size() < 2) return std::nullopt;
        uint64_t nombre = 0;
        // Words come before units because they end in a digit, which the unit branches would
        // refuse.
        if (partie.substr(0, 5) == "level" || partie.substr(0, 4) == "seed") {
            if (nombreApres(partie, "level", NIVEAUX_MAITRE, nombre) && nombre >= 1 && !vus[3]) {
                j.budget.niveau = static_cast<int32_t>(nombre);
                vus[3] = true;
            } else if (nombreApres(partie, "seed", UINT64_MAX, nombre) && !vus[4]) {
                j.budget.graine = nombre;
                vus[4] = true;
            } else {
                return std::nullopt;
            }
            // A level below the top spends its own nodes: no node count beside it.
            if (vus[1] && vus[3]) return std::nullopt;
            if (fin == std::string_view::npos) return j;
            reste = reste.substr(fin + 1);
            continue;
        }
        const char unite = partie.back();
        const char* debut = partie.data();
        const char* bout = partie.data() + partie.size() - 1;
        if (unite == 's' && !vus[0]) {
            double s = 0;
            const auto [p, ec] = std::from_chars(debut, bout, s);
            // from_chars accepts "inf" and "nan"; a NaN would slip through both range comparisons,
            // hence isfinite.
            if (ec != std::errc{} || p != bout || !std::isfinite(s) || s < 0.001 || s > 1e6)
                return std::nullopt;
            j.budget.secondes = s;
            vus[0] = true;
        } else if (unite == 'n' && !vus[1]) {
            uint64_t n = 0;
            const auto [p, ec] = std::from_chars(debut, bout, n);
            if (ec != std::errc{} || p != bout || n < 1 || n > (uint64_t{1} << 40))
                return std::nullopt;
            j.budget.noeuds = n;
            vus[1] = true;
            // The same refusal for the other order: "Maitre:level3:20000n" stops here,
            // "Maitre:20000n:level3" in the branch above.
            if (vus[3]) return std::nullopt;
        } else if (unite == 't' && !vus[2]) {
            int32_t t = 0;
            const auto [p, ec] = std::from_chars(debut, bout, t);
            if (ec != std::errc{} || p != bout || t < 1 || t > 2) return std::nullopt;
            j.budget.fils = t;
            vus[2] = true;
        } else {
            return std::nullopt;
        }
        if (fin == std::string_view::npos) return j;
        reste = reste.substr(fin + 1);
    }
}

std::string NomDe(const JoueurNomme& j) {
    std::string nom = NomJoueur(j.type);
    if (j.type != TypeMaitre) return nom;
    const BudgetMaitre defaut{};
    if (j.budget.secondes != defaut.secondes) {
        // The shortest text that reads back the same seconds: two budgets, two names.
        char t[32];
        // to_chars writes no terminator, so the string is built from the end pointer it returns.
        const auto fin = std::to_chars(t, t + sizeof t, j.budget.secondes).ptr;
        nom += ":" + std::string(t, fin) + "s";
    }
    // Zero means not given and is left out, even for "seed0", which LireJoueur accepts. The order
    // is fixed: "Maitre:level3:2t" comes back as "Maitre:2t:level3".
    if (j.budget.noeuds != 0) nom += ":" + std::to_string(j.budget.noeuds) + "n";
    if (j.budget.fils != 0) nom += ":" + std::to_string(j.budget.fils) + "t";
    if (j.budget.niveau != 0) nom += ":level" + std::to_string(j.budget.niveau);
    if (j.budget.graine != 0) nom += ":seed" + std::to_string(j.budget.graine);
    return nom;
}
