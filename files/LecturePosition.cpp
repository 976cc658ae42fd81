/*
 * Turns a drawn board back into a position by feeding characters one at a time to a reader that
 * fills its own private board. A text in memory and an open stream go through the same loop: feed
 * until the reader refuses a character, then ask it for the verdict. The caller's board is
 * assigned at that last step alone, so a fault midway leaves it untouched. The file functions add
 * opening, closing and a result code.
 */
#include "LecturePosition.h"

#include <cerrno>
#include <cstring>
#include <utility>

bool LecteurPosition::Faute(std::string message) {
    erreur_ = std::move(message);
    return false;
}

bool LecteurPosition::FinDeLigne() {
    if (celluleDeLigne_ == 0) return true; // border lines and blank lines hold no cell
    if (celluleDeLigne_ != TAILLE_MAX)
        return Faute("row " + std::to_string(lignes_ + 1) + " has " +
                     std::to_string(celluleDeLigne_) + " cells, expected 19");
    ++lignes_;
    celluleDeLigne_ = 0;
    return true;
}

bool LecteurPosition::Lit(char c) {
    // Refusing input after a fault keeps the first message; bytes after the end mark are neither
    // counted nor checked.
    if (fin_ || !erreur_.empty()) return false;
    if (++octets_ > TAILLE_MAX_FICHIER)
        return Faute("more than " + std::to_string(TAILLE_MAX_FICHIER / 1024) +
                     " KiB without a whole position: not a position file");
    switch (c) {
    case SIGNE_VIDE:
    case SIGNE_BALLE:
    case SIGNE_PIERRE: {
        if (lignes_ == TAILLE_MAX) return Faute("more than 19 rows of cells");
        if (celluleDeLigne_ == TAILLE_MAX)
            return Faute("row " + std::to_string(lignes_ + 1) + " has more than 19 cells");
        // Completed rows hold exactly 19 cells, so this running count equals 19 * lignes_ +
        // celluleDeLigne_: the third cell of the second row is 19 + 2 = 21. The two checks above
        // keep it at 360 or less.
        const int32_t k = cellules_;
        if (c == SIGNE_BALLE) {
            if (++balles_ > 1)
                return Faute(std::string("more than one ball '") + SIGNE_BALLE + "'");
            MettreCase(lu_, k, Balle);
            FixeCaseBalle(lu_, k);
        } else if (c == SIGNE_PIERRE) {
            MettreCase(lu_, k, Pierre);
        }
        ++cellules_;
        ++celluleDeLigne_;
        return true;
    }
    case '\n':
        return FinDeLigne();
    case MARQUE_FIN:
        // The last row may lack its line feed: 19 cells then the mark still count as a row, while
        // 7 cells are a fault.
        if (!FinDeLigne()) return false;
        fin_ = true;
        return false;
    default:
        return true;
    }
}

bool LecteurPosition::Termine(Damier& d, std::string& erreur) {
    if (erreur_.empty()) {
        if (!fin_)
            erreur_ = cellules_ == 0 ? std::string("no board found (empty or not a position file)")
                                     : std::string("the position ends before its end mark '") +
                                           MARQUE_FIN + "'";
        else if (lignes_ != TAILLE_MAX)
            erreur_ = "the board has " + std::to_string(lignes_) + " rows, expected 19";
        else if (balles_ == 0)
            erreur_ = std::string("no ball '") + SIGNE_BALLE +
                      "' on the board (a position saved with the ball in a goal: that game is "
                      "over)";
    }
    if (!erreur_.empty()) {
        erreur = erreur_;
        return false;
    }
    d = lu_;
    return true;
}

bool LitDamierTexte(std::string_view texte, Damier& d, std::string& erreur) {
    LecteurPosition lecteur;
    for (const char c : texte)
        if (!lecteur.Lit(c)) break;
    return lecteur.Termine(d, erreur);
}

bool LitDamierFlux(std::FILE* flux, Damier& d, std::string& erreur) {
    LecteurPosition lecteur;
    // An int, so that the byte 0xFF stays distinct from EOF.
    for (int c; (c = std::getc(flux)) != EOF;)
        if (!lecteur.Lit(static_cast<char>(c))) break;
    // Tested before Termine, which would blame a cut-off read on a missing end mark.
    if (std::ferror(flux)) {
        erreur = std::string("read error: ") + std::strerror(errno); // a directory, a device
        return false;
    }
    return lecteur.Termine(d, erreur);
}

ResultatLecture LitFichierPosition(const char* nom, Damier& d, std::string& erreur) {
    std::FILE* f = std::fopen(nom, "rb");
    if (!f) {
        erreur = std::string("cannot open: ") + std::strerror(errno);
        return ResultatLecture::Introuvable;
    }
    const bool ok = LitDamierFlux(f, d, erreur);
    std::fclose(f);
    return ok ? ResultatLecture::Lu : ResultatLecture::Illisible;
}

int32_t LitDamierNom(Damier& d, const char* nom, ResultatLecture* resultat, std::string* erreur) {
    // Starts empty, so a success clears the caller's old message.
    std::string e;
    const ResultatLecture r = LitFichierPosition(nom, d, e);
    if (resultat) *resultat = r;
    if (erreur) *erreur = e;
    if (r == ResultatLecture::Lu) return 1;
    if (r == ResultatLecture::Introuvable) {
        std::fputs("Pb LitDamierNom\n", stdout);
        std::fflush(stdout);
    }
    return 0;
}
