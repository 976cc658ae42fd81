#pragma once
// The position reader (FormatPosition.h): a position is adopted only when the text holds a
// whole 19 x 19 board with exactly one ball, so a bad file never replaces a position.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Damier.h"
#include "FormatPosition.h"

enum class ResultatLecture {
    Lu,          // the position was adopted
    Introuvable, // the file could not be opened
    Illisible,   // the text is not a whole 19 x 19 position with one ball
};

// Character-by-character reader. Cells are counted per line; anything but the cells' signs,
// line feeds and the end mark is ignored (carriage returns included). It never stores beyond 19
// rows of 19 cells, reads at most TAILLE_MAX_FICHIER characters and stops at the first fault.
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
    std::size_t octets_ = 0; // characters read
    bool fin_ = false;
    std::string erreur_;
};

// Reads a position text; d is changed only when the result is true.
bool LitDamierTexte(std::string_view texte, Damier& d, std::string& erreur);
// Reads a position from an open stream (for instance standard input).
bool LitDamierFlux(std::FILE* flux, Damier& d, std::string& erreur);
// Reads the file `nom` into d, which changes only on success.
ResultatLecture LitFichierPosition(const char* nom, Damier& d, std::string& erreur);

// The window's reader: 1 when the position was adopted; otherwise 0 and d unchanged. Only a
// file that cannot be opened writes the line "Pb LitDamierNom" on standard output; a refused
// file has its own message. `resultat` and `erreur`, when given, tell why.
int32_t LitDamierNom(Damier& d, const char* nom, ResultatLecture* resultat = nullptr,
                     std::string* erreur = nullptr);
