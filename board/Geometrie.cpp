/*
 * Fills the lookup tables of a square board of side n, whose cells are numbered from 0 row by row.
 * A first pass sets edge flags and coordinates; a second reads those flags to build the neighbour
 * lists, so the passes cannot be swapped.
 */
#include "Geometrie.h"

#include "TableauBorne.h"

int32_t TailleDamier = TAILLE_MAX;
int32_t NombreCases = CASES_MAX;

int32_t BordGauche[CASES_MAX];
int32_t BordDroit[CASES_MAX];
int32_t BordHaut[CASES_MAX];
int32_t BordBas[CASES_MAX];
int32_t Bord[CASES_MAX];
int32_t Colonne[CASES_MAX];
int32_t Ligne[CASES_MAX];
int32_t CaseXY[TAILLE_MAX + 2][TAILLE_MAX + 2];
int32_t VoisinsOrthogonaux[CASES_MAX][5];
int32_t VoisinsDiagonaux[CASES_MAX][5];
int32_t Voisins[CASES_MAX][9];

bool InitialiseGeometrie(int32_t n) {
    // A refused size returns before any table or size is changed.
    if (n < 1 || n > TAILLE_MAX) return false;
    TailleDamier = n;
    NombreCases = n * n;

    for (int32_t i = 0; i < NombreCases; ++i) {
        BordGauche[i] = i % n == 0;
        // With n = 19, cell 18 gives 19 % 19 == 0: right edge, column 19, row 1.
        BordDroit[i] = (i + 1) % n == 0;
        BordHaut[i] = i < n;
        BordBas[i] = i >= NombreCases - n;
        Bord[i] = BordGauche[i] || BordDroit[i] || BordHaut[i] || BordBas[i];
        Colonne[i] = i % n + 1;
        Ligne[i] = i / n + 1;
        CaseXY[Colonne[i]][Ligne[i]] = i;
    }

    for (int32_t i = 0; i < NombreCases; ++i) {
        int32_t* o = VoisinsOrthogonaux[i];
        ViderTableauBorne(o);
        if (!BordDroit[i]) EmpileElementTableauBorne(o, i + 1);
        if (!BordHaut[i]) EmpileElementTableauBorne(o, i - n);
        if (!BordGauche[i]) EmpileElementTableauBorne(o, i - 1);
        if (!BordBas[i]) EmpileElementTableauBorne(o, i + n);

        int32_t* d = VoisinsDiagonaux[i];
        ViderTableauBorne(d);
        if (!BordHaut[i] && !BordGauche[i]) EmpileElementTableauBorne(d, i - n - 1);
        if (!BordHaut[i] && !BordDroit[i]) EmpileElementTableauBorne(d, i - n + 1);
        if (!BordBas[i] && !BordGauche[i]) EmpileElementTableauBorne(d, i + n - 1);
        if (!BordBas[i] && !BordDroit[i]) EmpileElementTableauBorne(d, i + n + 1);

        // Orthogonal neighbours go in before diagonal ones. On a 19-wide board, corner 0 gets 1
        // and 19, then 20.
        ViderTableauBorne(Voisins[i]);
        ConcateneTableauBorne(Voisins[i], o);
        ConcateneTableauBorne(Voisins[i], d);
    }
    return true;
}
