#include "Joueurs.h"

const char* const NomsJoueurs[NOMBRE_TYPES] = {
    Joueurs[0].nom, Joueurs[1].nom, Joueurs[2].nom, Joueurs[3].nom,
    Joueurs[4].nom, Joueurs[5].nom, Joueurs[6].nom, Joueurs[7].nom,
};
