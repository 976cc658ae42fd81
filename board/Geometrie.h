#pragma once
// The board's geometry: every other module names an intersection by one index
// i = (y - 1) * N + (x - 1) and reads edges, coordinates and neighbours from these tables.
#include <cstdint>

constexpr int32_t TAILLE_MAX = 19;
constexpr int32_t CASES_MAX = TAILLE_MAX * TAILLE_MAX; // 361

extern int32_t TailleDamier; // N
extern int32_t NombreCases;  // N * N

extern int32_t BordGauche[CASES_MAX];
extern int32_t BordDroit[CASES_MAX];
extern int32_t BordHaut[CASES_MAX];
extern int32_t BordBas[CASES_MAX];
extern int32_t Bord[CASES_MAX];
extern int32_t Colonne[CASES_MAX]; // 1..N from the left
extern int32_t Ligne[CASES_MAX];   // 1..N from the top

// CaseXY[x][y]: index of column x, row y. One spare line on each side holds 0, so callers
// keep coordinates within 1..N before looking them up.
extern int32_t CaseXY[TAILLE_MAX + 2][TAILLE_MAX + 2];

// Neighbour lists (bounded lists: count then entries). Their order decides the order of the
// computer players' placements, so it must not change.
extern int32_t VoisinsOrthogonaux[CASES_MAX][5]; // right, up, left, down
extern int32_t VoisinsDiagonaux[CASES_MAX][5];   // up-left, up-right, down-left, down-right
extern int32_t Voisins[CASES_MAX][9];            // orthogonal ones, then diagonal ones

// Index steps of the eight jump directions on the 19-wide board:
// right, left, down, up, down-right, up-left, down-left, up-right.
inline constexpr int32_t DirectionsSaut[8] = {+1, -1, +19, -19, +20, -20, +18, -18};

// Builds the tables for an N x N board. Returns false, changing nothing, for N outside 1..19.
bool InitialiseGeometrie(int32_t n);
