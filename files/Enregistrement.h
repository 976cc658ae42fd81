#pragma once
// Game records: whole games as text, one record after another in a file, a blank line between
// them. A record is a few header lines ("key value"), the starting position as a position file
// (from its top border line to its "!"), then one move per line in the notation of Notation.h,
// or "pass" for a side that had nothing to play. The left side moves first.
//
//   game 1
//   left Gusmir
//   right Introspect
//   date 2026-12-15
//   result 1 ball
//   moves 2
//   (the starting position: a position file, its 21 lines and "!")
//   man 181
//   ball 180-218-goal-right
//
// "game" (the game's number within its match) is optional; the others are required. A game saved
// before its end (the window saves one as it stands) says "result 0 unfinished".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Damier.h"
#include "Notation.h"

struct Enregistrement {
    int32_t partie = 0; // the game's number within its match; 0 when the record has none
    std::string gauche; // the players' names as written
    std::string droit;
    std::string date;            // YYYY-MM-DD
    int32_t resultat{};          // 1 left won, 2 right won, 3 drawn; 0 not over yet
    std::string raison;          // how it ended: ball, time or moves; "unfinished" with 0
    int32_t coups{};             // the number of moves, as the header says
    Damier depart{};             // the starting position
    std::vector<CoupNote> liste; // a pass is a CoupNote with no cell and no chain
};

// The record's text, ended by a line end (no blank line after it).
std::string TexteEnregistrement(const Enregistrement& e);

// A record that does not read: its number in the text (from 1), the line, and why.
struct ErreurLecture {
    int32_t enregistrement;
    int32_t ligne;
    std::string message;
};

// Every record of `texte`, in order; or the first fault found.
struct LectureEnregistrements {
    std::vector<Enregistrement> enregistrements;
    std::optional<ErreurLecture> erreur;
};
LectureEnregistrements LireEnregistrements(std::string_view texte);

// The whole content of the file `nom` (at most `limite` bytes) into `texte`; false with the
// reason in `erreur` when it cannot be read.
bool LireFichierEntier(const char* nom, std::string& texte, std::string& erreur,
                       std::size_t limite = std::size_t{1} << 32);
