#include "Notation.h"

#include <charconv>

#include "Damier.h"

namespace {

std::string NomCase(int32_t k) {
    if (k == BUT_GAUCHE) return "goal-left";
    if (k == BUT_DROIT) return "goal-right";
    return std::to_string(k);
}

// A cell 0..360 written in decimal without sign or leading zero, or a goal's name.
std::optional<int32_t> LireCase(std::string_view t) {
    if (t == "goal-left") return BUT_GAUCHE;
    if (t == "goal-right") return BUT_DROIT;
    if (t.empty() || t.size() > 3 || (t.size() > 1 && t[0] == '0')) return std::nullopt;
    int32_t k = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), k);
    if (erreur != std::errc() || fin != t.data() + t.size() || k < 0 || k >= CASES_MAX)
        return std::nullopt;
    return k;
}

} // namespace

std::string TexteCoup(const CoupNote& coup) {
    if (coup.pose >= 0) return "man " + std::to_string(coup.pose);
    std::string texte = "ball";
    for (std::size_t i = 0; i < coup.chemin.size(); ++i)
        texte += (i == 0 ? " " : "-") + NomCase(coup.chemin[i]);
    return texte;
}

std::optional<CoupNote> LireCoup(std::string_view texte) {
    CoupNote coup;
    if (texte.starts_with("man ")) {
        const std::optional<int32_t> k = LireCase(texte.substr(4));
        if (!k || *k >= CASES_MAX) return std::nullopt;
        coup.pose = *k;
        return coup;
    }
    if (!texte.starts_with("ball ")) return std::nullopt;
    texte.remove_prefix(5);
    // Goal names hold a '-' of their own: cut on '-' only where a cell or a goal name ends.
    while (!texte.empty()) {
        std::size_t longueur = texte.find('-');
        for (std::string_view but : {std::string_view("goal-left"), std::string_view("goal-right")})
            if (texte.starts_with(but)) longueur = but.size();
        const std::optional<int32_t> k = LireCase(texte.substr(0, longueur));
        if (!k) return std::nullopt;
        if (!coup.chemin.empty() && coup.chemin.back() >= CASES_MAX) return std::nullopt;
        coup.chemin.push_back(*k);
        if (longueur >= texte.size()) break;
        if (texte[longueur] != '-' || longueur + 1 == texte.size()) return std::nullopt;
        texte.remove_prefix(longueur + 1);
    }
    if (coup.chemin.size() < 2 || coup.chemin.front() >= CASES_MAX) return std::nullopt;
    return coup;
}
