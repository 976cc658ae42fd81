#pragma once
// The board's geometry: every other module names an intersection by one index
// i = (y - 1) * 19 + (x - 1) and reads edges, coordinates and neighbours from these tables.
// The board has one size, so the tables are constants the compiler works out: nothing to build
// at start, nothing a thread could see half written, and no other size for a table to follow
// while the jump steps, the goals and the winning columns stay those of the 19 x 19 board.
#include <cstdint>

#include "TableauBorne.h"

inline constexpr int32_t TailleDamier = 19;                         // intersections per row
inline constexpr int32_t NombreCases = TailleDamier * TailleDamier; // 361

// The same two numbers, under the names the arrays indexed by a cell are declared with.
constexpr int32_t TAILLE_MAX = TailleDamier;
constexpr int32_t CASES_MAX = NombreCases;

// Every table in one value, so that one constant expression fills them all.
struct TablesGeometrie {
    int32_t bordGauche[CASES_MAX];
    int32_t bordDroit[CASES_MAX];
    int32_t bordHaut[CASES_MAX];
    int32_t bordBas[CASES_MAX];
    int32_t bord[CASES_MAX];
    int32_t colonne[CASES_MAX];
    int32_t ligne[CASES_MAX];
    int32_t caseXY[TAILLE_MAX + 2][TAILLE_MAX + 2];
    int32_t voisinsOrthogonaux[CASES_MAX][5];
    int32_t voisinsDiagonaux[CASES_MAX][5];
    int32_t voisins[CASES_MAX][9];
};

consteval TablesGeometrie ConstruireGeometrie() {
    constexpr int32_t n = TailleDamier;
    TablesGeometrie t{};
    for (int32_t i = 0; i < NombreCases; ++i) {
        t.bordGauche[i] = i % n == 0;
        t.bordDroit[i] = (i + 1) % n == 0;
        t.bordHaut[i] = i < n;
        t.bordBas[i] = i >= NombreCases - n;
        t.bord[i] = t.bordGauche[i] || t.bordDroit[i] || t.bordHaut[i] || t.bordBas[i];
        t.colonne[i] = i % n + 1;
        t.ligne[i] = i / n + 1;
        t.caseXY[t.colonne[i]][t.ligne[i]] = i;
    }
    for (int32_t i = 0; i < NombreCases; ++i) {
        const bool droit = t.bordDroit[i], haut = t.bordHaut[i];
        const bool gauche = t.bordGauche[i], bas = t.bordBas[i];

        int32_t* o = t.voisinsOrthogonaux[i];
        ViderTableauBorne(o);
        if (!droit) EmpileElementTableauBorne(o, i + 1);
        if (!haut) EmpileElementTableauBorne(o, i - n);
        if (!gauche) EmpileElementTableauBorne(o, i - 1);
        if (!bas) EmpileElementTableauBorne(o, i + n);

        int32_t* d = t.voisinsDiagonaux[i];
        ViderTableauBorne(d);
        if (!haut && !gauche) EmpileElementTableauBorne(d, i - n - 1);
        if (!haut && !droit) EmpileElementTableauBorne(d, i - n + 1);
        if (!bas && !gauche) EmpileElementTableauBorne(d, i + n - 1);
        if (!bas && !droit) EmpileElementTableauBorne(d, i + n + 1);

        ViderTableauBorne(t.voisins[i]);
        ConcateneTableauBorne(t.voisins[i], o);
        ConcateneTableauBorne(t.voisins[i], d);
    }
    return t;
}

inline constexpr TablesGeometrie Geometrie = ConstruireGeometrie();

using TableParCase = int32_t[CASES_MAX];

// 1 on column 1, column 19, row 1, row 19, any of the four.
inline constexpr const TableParCase& BordGauche = Geometrie.bordGauche;
inline constexpr const TableParCase& BordDroit = Geometrie.bordDroit;
inline constexpr const TableParCase& BordHaut = Geometrie.bordHaut;
inline constexpr const TableParCase& BordBas = Geometrie.bordBas;
inline constexpr const TableParCase& Bord = Geometrie.bord;
inline constexpr const TableParCase& Colonne = Geometrie.colonne; // 1..19 from the left
inline constexpr const TableParCase& Ligne = Geometrie.ligne;     // 1..19 from the top

// CaseXY[x][y]: index of column x, row y. One spare line on each side holds 0, so callers
// keep coordinates within 1..19 before looking them up.
inline constexpr const int32_t (&CaseXY)[TAILLE_MAX + 2][TAILLE_MAX + 2] = Geometrie.caseXY;

// Neighbour lists (bounded lists: count then entries). Their order decides the order of the
// computer players' placements, so it must not change.
// right, up, left, down:
inline constexpr const int32_t (&VoisinsOrthogonaux)[CASES_MAX][5] = Geometrie.voisinsOrthogonaux;
// up-left, up-right, down-left, down-right:
inline constexpr const int32_t (&VoisinsDiagonaux)[CASES_MAX][5] = Geometrie.voisinsDiagonaux;
// the orthogonal ones, then the diagonal ones:
inline constexpr const int32_t (&Voisins)[CASES_MAX][9] = Geometrie.voisins;

// Index steps of the eight jump directions on the 19-wide board: right, left, down, up,
// down-right, up-left, down-left, up-right.
inline constexpr int32_t DirectionsSaut[8] = {+1, -1, +19, -19, +20, -20, +18, -18};
