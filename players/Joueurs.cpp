#include "Joueurs.h"

#include <cctype>
#include <string>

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
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        if (pareil(texte, NomsJoueurs[k]) || texte == std::to_string(k)) return k;
    return -1;
}
