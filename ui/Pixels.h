#pragma once
// Pixel geometry of the board picture: intersections 25 pixels apart, crossings at
// 15 + 25 * (k - 1), 23 x 23 sprites centred on them.
#include <cstdint>

#include "Geometrie.h"
#include "Partie.h" // AUCUNE_CASE

constexpr int32_t PAS_PIXELS = 25;
constexpr int32_t TAILLE_SPRITE = 23;

// Top-left corner of the sprite of intersection i.
inline int32_t SpriteX(int32_t i) {
    return (Colonne[i] - 1) * PAS_PIXELS + 4;
}
inline int32_t SpriteY(int32_t i) {
    return (Ligne[i] - 1) * PAS_PIXELS + 4;
}

// The intersection whose 25 x 25 square holds the point, or AUCUNE_CASE.
inline int32_t CaseDuPoint(int32_t X, int32_t Y) {
    if (X < 0 || Y < 0) return AUCUNE_CASE;
    const int32_t x = X / PAS_PIXELS + 1;
    const int32_t y = Y / PAS_PIXELS + 1;
    if (x < 1 || x > TailleDamier || y < 1 || y > TailleDamier) return AUCUNE_CASE;
    const int32_t c = CaseXY[x][y];
    if (c < 0 || c >= NombreCases) return AUCUNE_CASE;
    return c;
}
