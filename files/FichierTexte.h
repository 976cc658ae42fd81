#pragma once
// The one writer of text files: positions, and the tournament's results file. A file is
// replaced whole or not at all; what a name stands for decides how it is written.
#include <cstddef>
#include <string>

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
