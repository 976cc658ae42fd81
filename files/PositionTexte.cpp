/*
 * Draws a board as text in memory, then hands it whole to the file writer.
 */
#include "PositionTexte.h"

#include <cstdio>

std::string EcritDamierTexte(const Damier& d) {
    std::string t;
    // Enough for 19 x 19: 19 rows of 43 characters, two borders of 42 and 2 for the end make 903.
    t.reserve(1024);
    t += "/ ";
    for (int32_t k = 0; k < TailleDamier; ++k)
        t += "- ";
    t += "\\\n";
    for (int32_t i = 0; i < NombreCases; ++i) {
        if (BordGauche[i]) t += "| ";
        t += SigneCase(EtatCase(d, i));
        t += ' ';
        if (BordDroit[i]) t += "| \n";
    }
    t += "\\";
    for (int32_t k = 0; k < TailleDamier; ++k)
        t += "- ";
    t += "/ \n";
    t += MARQUE_FIN;
    t += '\n';
    return t;
}

int32_t EcritDamierNom(const Damier& d, const char* nom) {
    if (!EcrireFichierTexte(nom, EcritDamierTexte(d))) {
        std::fputs("Pb EcritDamierNom\n", stdout);
        std::fflush(stdout);
        return 0;
    }
    return 1;
}
