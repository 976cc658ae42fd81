#pragma once
// The position text file: a drawing of the board, "+ " empty, "@ " ball, "O " man, between two
// border lines, ended by "!". Written byte for byte with LF line ends; read back only when it
// holds a whole 19 x 19 board with exactly one ball, so a bad file never replaces a position.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "Damier.h"

// The file's text for d, on the board of the present geometry.
std::string EcritDamierTexte(const Damier& d);

// How a file that is replaced gets its new content before it takes the file's name.
enum class MethodeEcriture {
    // An unnamed file in the target's directory (O_TMPFILE), named only once complete: a
    // failure or a kill leaves nothing behind. Where the file system cannot make one, NomFixe.
    Anonyme,
    // The temporary NOM_TEMPORAIRE in the target's directory, renamed over the target; one left
    // by a killed run is removed by the next write in that directory.
    NomFixe,
};

// Short and fixed, so that any name the file system accepts can be written beside it.
constexpr const char* NOM_TEMPORAIRE = ".brandovel-tmp";

// Writes `texte` as it stands (LF line ends) to the file `nom`, every write and the close
// checked. A symbolic link is followed: its target is written and the link stays. A regular
// file (or a new one) is replaced whole, keeping its mode (a new one gets 0666 less the umask);
// a pipe, a device or another special file is written in place, never replaced (opening a pipe
// waits for its reader); a directory is refused (EISDIR). False (errno set) when any step
// fails; a replaced file is then as it was.
bool EcrireFichierTexte(const char* nom, const std::string& texte,
                        MethodeEcriture methode = MethodeEcriture::Anonyme);

// Would EcrireFichierTexte(nom, a text of `taille` bytes) succeed? For a regular or new file, a
// file of that size is written in its directory and dropped (nothing visible is made; `nom`
// is not touched). A pipe or device is not opened (that would end a waiting reader's input or
// act on the device): its write permission is checked. A directory or a socket is refused.
// False with errno set.
bool EssaiEcriture(const char* nom, std::size_t taille,
                   MethodeEcriture methode = MethodeEcriture::Anonyme);

// Does `nom`, its links followed, name a directory, or end with "/" (so that no file can ever be
// written there)?
bool CibleEstDossier(const char* nom);

// Writes d to the file `nom`: 1 when written, 0 (and "Pb EcritDamierNom" on standard output)
// when the file cannot be opened or written.
int32_t EcritDamierNom(const Damier& d, const char* nom);

enum class ResultatLecture {
    Lu,          // the position was adopted
    Introuvable, // the file could not be opened
    Illisible,   // the text is not a whole 19 x 19 position with one ball
};

// A position file is under 1 KB; input longer than this is no position file, and refusing it
// at once keeps endless input (/dev/zero, a pipe) from hanging the reader.
constexpr std::size_t TAILLE_MAX_FICHIER = 64 * 1024;

// Character-by-character reader. Cells are counted per line; anything but "+", "@", "O",
// line feeds and "!" is ignored (carriage returns included). It never stores beyond 19 rows of
// 19 cells, reads at most TAILLE_MAX_FICHIER characters and stops at the first fault.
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
