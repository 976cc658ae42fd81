#pragma once
// Positions as text files (FormatPosition.h): written here, read by LecturePosition.h, saved
// through the one text-file writer of FichierTexte.h. This header brings all three.
#include <cstdint>
#include <string>

#include "Damier.h"
#include "FichierTexte.h"
#include "FormatPosition.h"
#include "LecturePosition.h"

// The file's text for d, on the board of the present geometry, byte for byte with LF line ends.
// A ball in a goal is on no cell: its file has no ball and does not read back.
std::string EcritDamierTexte(const Damier& d);

// Writes d to the file `nom`: 1 when written, 0 (and "Pb EcritDamierNom" on standard output)
// when the file cannot be opened or written.
int32_t EcritDamierNom(const Damier& d, const char* nom);
