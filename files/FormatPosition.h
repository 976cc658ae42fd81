#pragma once
// The position text file, as the writer draws it and the reader takes it: a drawing of the
// board, one row of cells a line between two border lines, each cell its sign and a space, the
// whole ended by the end mark. Only the signs, the line feeds and the end mark mean anything to
// the reader; the borders are drawing.
#include <cstddef>
#include <cstdint>

#include "Damier.h"

constexpr char SIGNE_VIDE = '+';
constexpr char SIGNE_BALLE = '@';
constexpr char SIGNE_PIERRE = 'O';
constexpr char MARQUE_FIN = '!';

// The sign of a cell in state `etat`: anything but a man or the ball is drawn empty.
constexpr char SigneCase(int32_t etat) {
    return etat == Balle ? SIGNE_BALLE : etat == Pierre ? SIGNE_PIERRE : SIGNE_VIDE;
}

// A position file is under 1 KB; input longer than this is no position file, and refusing it
// at once keeps endless input (/dev/zero, a pipe) from hanging the reader.
constexpr std::size_t TAILLE_MAX_FICHIER = 64 * 1024;
