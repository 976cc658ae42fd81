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
#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// More moves than any game can last (a side's clock runs out first): a header's count above it
// is refused.
constexpr int32_t COUPS_MAX_ENREGISTREMENT = 100000;
// No line of a record comes near this: the longest chain names fewer than 200 cells.
constexpr std::size_t LONGUEUR_MAX_LIGNE = 4096;

// Reads records one after another from a stream or a text, never holding more than one record
// and one line: a record file may hold tens of thousands of games. A NUL byte or a line longer
// than LONGUEUR_MAX_LIGNE stops the reading at once as a fault of that line, so that no input
// (a device, a binary file) is read on and on.
class LecteurEnregistrements {
  public:
    explicit LecteurEnregistrements(std::FILE* flux) : flux_(flux) {}
    explicit LecteurEnregistrements(std::string_view texte) : texte_(texte) {}

    // The next record in `e`: true; false at the end of the input or at the first fault.
    bool Suivant(Enregistrement& e);
    const std::optional<ErreurLecture>& Erreur() const { return erreur_; }
    // The bytes up to the end of the last record read, its last line end included.
    uint64_t FinDuDernier() const { return finDuDernier_; }
    // Did the last record read end with a line end? One cut by a kill may not.
    bool DernierTermine() const { return dernierTermine_; }
    // Is the input over after the line where reading stopped (a fault then is of a record cut at
    // the end of its file)?
    bool AuBout();

  private:
    struct Ligne {
        std::string texte; // without its line end (nor a carriage return before it)
        bool terminee = false;
    };
    bool LireLigne(Ligne& l);
    const Ligne* Regarder();
    bool Avancer(); // the line Regarder showed becomes the present one
    bool Faute(std::string message);

    std::FILE* flux_ = nullptr;
    std::string_view texte_;
    std::optional<Ligne> attente_; // read ahead, not yet taken
    Ligne courante_;
    bool fin_ = false; // nothing more to read
    int32_t numero_ = 0;
    int32_t lus_ = 0; // records read
    uint64_t octets_ = 0;
    uint64_t octetsAttente_ = 0; // the bytes once the line ahead is taken
    uint64_t finDuDernier_ = 0;
    bool dernierTermine_ = true;
    std::optional<ErreurLecture> erreur_;
};

// Every record of `texte`, in order; or the first fault found.
struct LectureEnregistrements {
    std::vector<Enregistrement> enregistrements;
    std::optional<ErreurLecture> erreur;
};
LectureEnregistrements LireEnregistrements(std::string_view texte);

// Records appended one by one to a file or to standard output ("-"), each written whole and
// checked as soon as it is given: a run killed between two leaves only whole records.
class EcrivainEnregistrements {
  public:
    EcrivainEnregistrements() = default;
    ~EcrivainEnregistrements();
    EcrivainEnregistrements(const EcrivainEnregistrements&) = delete;
    EcrivainEnregistrements& operator=(const EcrivainEnregistrements&) = delete;

    // Opens `nom` emptied, or (`garder` bytes) cut to its first `garder` bytes to append after
    // them. False with errno set.
    bool Ouvrir(const std::string& nom, uint64_t garder = 0);
    // Appends e, a blank line before it when the file holds something. False (errno set) once a
    // write has failed.
    bool Ajouter(const Enregistrement& e);
    // Flushes to the disk and closes; false (errno set) when any step failed since Ouvrir.
    bool Fermer();

  private:
    int fd_ = -1;
    bool sortie_ = false; // standard output, not closed here
    bool vide_ = true;
    bool ok_ = true;
    int erreur_ = 0;
};

// The whole content of the file `nom` (at most `limite` bytes) into `texte`; false with the
// reason in `erreur` when it cannot be read.
bool LireFichierEntier(const char* nom, std::string& texte, std::string& erreur,
                       std::size_t limite = std::size_t{1} << 32);
