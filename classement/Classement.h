#pragma once
// The player's rating, game after game: each game a human finishes against a rated opponent is
// a rating period of its own (Glicko2.h), kept with the rating it led to so that the history can
// be drawn. Kept in a text file of its own, replaced whole at each game; a file that cannot be
// read is set aside under another name, never lost and never read half.
#include <cstdint>
#include <string>
#include <vector>

#include "Glicko2.h"

namespace classement {

// Where a new player starts: the scale's mean, with a wide deviation.
inline constexpr Cote COTE_INITIALE{0, 350, 0.06};

struct PartieClassee {
    int64_t quand;          // seconds since 1970
    std::string adversaire; // as the console names it ("Gusmir", "Maitre:level3")
    double rAdverse, rdAdverse;
    double score; // 1, 0.5 or 0
    Cote apres;   // the player's rating after the game
};

struct Classement {
    Cote cote = COTE_INITIALE;
    std::vector<PartieClassee> parties;

    // Counts a game: the rating moves by Glicko-2 and the game joins the history.
    void Compter(int64_t quand, const std::string& adversaire, double rAdverse, double rdAdverse,
                 double score);
};

// The file's text, and back. Reading refuses anything but a whole, well-formed file (the
// reason in `erreur`) and then leaves `c` as it was.
std::string TexteClassement(const Classement& c);
bool LireClassement(const std::string& texte, Classement& c, std::string& erreur);

enum class Chargement {
    Nouveau, // no file yet: a new player
    Lu,
    Ecarte,    // damaged or foreign: renamed, a new player starts (`message` says where it went)
    Illisible, // could not even be opened or set aside (`message` says why): a new player, the
               // file untouched
};

// Reads the file `chemin`. A file that does not read is renamed to `chemin`.damaged (or
// .damaged-2, -3, ... when taken) so that no later write replaces it.
Chargement ChargerClassement(const std::string& chemin, Classement& c, std::string& message);

// Writes the file whole through the project's writer, making its directory first. False with
// the reason in `erreur`; the file is then as it was.
bool EnregistrerClassement(const std::string& chemin, const Classement& c, std::string& erreur);

} // namespace classement
