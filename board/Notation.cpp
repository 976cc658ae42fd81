/*
 * Writes moves as text, reads them back, and recovers a ball chain from the boards before and
 * after it. ChaineEntre starts the path at the ball's cell and ChercherChaine extends it depth
 * first on copies of the board. LireCoup checks only the form and cell ranges, not whether a move
 * can be played.
 */
#include "Notation.h"

#include <charconv>

#include "Damier.h"

namespace {

constexpr std::string_view NOM_BUT_GAUCHE = "goal-left";
constexpr std::string_view NOM_BUT_DROIT = "goal-right";

// A cell 0..360 written in decimal without sign or leading zero, or a goal's name.
std::optional<int32_t> LireCase(std::string_view t) {
    if (t == NOM_BUT_GAUCHE) return BUT_GAUCHE;
    if (t == NOM_BUT_DROIT) return BUT_DROIT;
    // Three digits at most, so the number cannot overflow; "0" passes, "007" does not.
    if (t.empty() || t.size() > 3 || (t.size() > 1 && t[0] == '0')) return std::nullopt;
    int32_t k = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), k);
    // from_chars takes a minus sign and stops at the first stray character, hence the tests on k
    // and fin.
    if (erreur != std::errc() || fin != t.data() + t.size() || k < 0 || k >= CASES_MAX)
        return std::nullopt;
    return k;
}

// Every man of `apres` is still a man in d: the chain may still lead there.
bool GardeLesHommes(const Damier& d, const Damier& apres) {
    // Jumps only remove men, so a man missing here could never come back and the branch can be
    // dropped.
    for (int32_t k = 0; k < CASES_MAX; ++k)
        if (EtatCase(apres, k) == Pierre && EtatCase(d, k) != Pierre) return false;
    return true;
}

// `chemin` ends on the ball's cell in d. Success leaves the whole path in it, failure leaves it as
// it came. Each jump lifts at least one man, so the recursion ends.
bool ChercherChaine(const Damier& d, const Damier& apres, RegleChaines regle,
                    std::vector<int32_t>& chemin) {
    const int32_t b = chemin.back();
    for (const int32_t s : DirectionsSaut) {
        const int32_t t = SautDansDirection(d, b, s);
        if (t < 0) continue;
        Damier q = d;
        PoserSautVers(q, b, s, t);
        if (!GardeLesHommes(q, apres)) continue;
        chemin.push_back(t);
        // Tested before the stopping rule: a human chain may end on an edge column, but not go on
        // from there.
        if (q == apres) return true;
        if (t < CASES_MAX && !ChaineFinitSur(regle, t) && ChercherChaine(q, apres, regle, chemin))
            return true;
        chemin.pop_back();
    }
    return false;
}

} // namespace

std::optional<CoupNote> ChaineEntre(const Damier& avant, const Damier& apres, RegleChaines regle) {
    const int32_t b = CaseBalle(avant);
    if (!EstIntersection(b)) return std::nullopt;
    CoupNote coup;
    coup.chemin.push_back(b);
    if (!ChercherChaine(avant, apres, regle, coup.chemin)) return std::nullopt;
    return coup;
}

std::string TexteCase(int32_t k) {
    if (k == BUT_GAUCHE) return std::string(NOM_BUT_GAUCHE);
    if (k == BUT_DROIT) return std::string(NOM_BUT_DROIT);
    return std::to_string(k);
}

std::string TexteCoupOuPasse(const CoupNote& coup) {
    return EstPasse(coup) ? std::string(TEXTE_PASSE) : TexteCoup(coup);
}

// A pass would come out as a bare "ball"; TexteCoupOuPasse handles that case first.
std::string TexteCoup(const CoupNote& coup) {
    if (coup.pose >= 0) return "man " + std::to_string(coup.pose);
    std::string texte = "ball";
    for (std::size_t i = 0; i < coup.chemin.size(); ++i)
        texte += (i == 0 ? " " : "-") + TexteCase(coup.chemin[i]);
    return texte;
}

std::optional<CoupNote> LireCoup(std::string_view texte) {
    CoupNote coup;
    if (texte.starts_with("man ")) {
        const std::optional<int32_t> k = LireCase(texte.substr(4));
        // LireCase also accepts goal names, and no man can be placed in a goal.
        if (!k || *k >= CASES_MAX) return std::nullopt;
        coup.pose = *k;
        return coup;
    }
    if (!texte.starts_with("ball ")) return std::nullopt;
    texte.remove_prefix(5);
    // Goal names hold a '-' of their own: cut on '-' only where a cell or a goal name ends.
    while (!texte.empty()) {
        std::size_t longueur = texte.find('-');
        // For "goal-left" the first '-' is at 4, so the length is corrected to 9.
        for (std::string_view but : {NOM_BUT_GAUCHE, NOM_BUT_DROIT})
            if (texte.starts_with(but)) longueur = but.size();
        const std::optional<int32_t> k = LireCase(texte.substr(0, longueur));
        if (!k) return std::nullopt;
        // A goal ends the chain, so nothing may follow it.
        if (!coup.chemin.empty() && coup.chemin.back() >= CASES_MAX) return std::nullopt;
        coup.chemin.push_back(*k);
        if (longueur >= texte.size()) break;
        // Refuses a trailing dash, as in "180-", and characters stuck to a goal's name.
        if (texte[longueur] != '-' || longueur + 1 == texte.size()) return std::nullopt;
        texte.remove_prefix(longueur + 1);
    }
    if (coup.chemin.size() < 2 || coup.chemin.front() >= CASES_MAX) return std::nullopt;
    return coup;
}
