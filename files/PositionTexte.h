#pragma once
// The position text file: a drawing of the board, "+ " empty, "@ " ball, "O " man, between two
// border lines, ended by "!". Written byte for byte with LF line ends; read back only when it
// holds a whole 19 x 19 board with exactly one ball, so a bad file never replaces a position.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Damier.h"

// The file's text for d, on the board of the present geometry.
std::string EcritDamierTexte(const Damier& d);

// Writes `texte` to the file `nom` as it stands (LF line ends); false when the file cannot be
// opened or written.
bool EcrireFichierTexte(const char* nom, const std::string& texte);

// Writes d to the file `nom`: 1 when written, 0 (and "Pb EcritDamierNom" on standard output)
// when the file cannot be opened or written.
int32_t EcritDamierNom(const Damier& d, const char* nom);

enum class ResultatLecture {
    Lu,          // the position was adopted
    Introuvable, // the file could not be opened
    Illisible,   // the text is not a whole 19 x 19 position with one ball
};

// Character-by-character reader. Cells are counted per line; anything but "+", "@", "O",
// line feeds and "!" is ignored (carriage returns included). It never stores beyond 19 rows of
// 19 cells and stops at the first fault.
class LecteurPosition {
  public:
    // Feeds one character; false once reading is over (end mark reached or fault found).
    bool Lit(char c);
    // After the last character: true when a valid position was read; `d` then receives it.
    bool Termine(Damier& d, std::string& erreur);

  private:
    bool Faute(std::string message);
    bool FinDeLigne();

    Damier lu_{};
    int32_t cellules_ = 0;       // cells read so far
    int32_t celluleDeLigne_ = 0; // cells on the present line
    int32_t lignes_ = 0;         // completed rows
    int32_t balles_ = 0;
    bool fin_ = false;
    std::string erreur_;
};

// Reads a position text; d is changed only when the result is true.
bool LitDamierTexte(std::string_view texte, Damier& d, std::string& erreur);
// Reads a position from an open stream (for instance standard input).
bool LitDamierFlux(std::FILE* flux, Damier& d, std::string& erreur);
// Reads the file `nom` into d, which changes only on success.
ResultatLecture LitFichierPosition(const char* nom, Damier& d, std::string& erreur);

// The window's reader: 1 when the position was adopted; otherwise 0, d unchanged and the line
// "Pb LitDamierNom" on standard output. `resultat` and `erreur`, when given, tell why.
int32_t LitDamierNom(Damier& d, const char* nom, ResultatLecture* resultat = nullptr,
                     std::string* erreur = nullptr);
