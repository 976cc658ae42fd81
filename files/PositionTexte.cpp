#include "PositionTexte.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string EcritDamierTexte(const Damier& d) {
    std::string t;
    t.reserve(1024);
    t += "/ ";
    for (int32_t k = 0; k < TailleDamier; ++k)
        t += "- ";
    t += "\\\n";
    for (int32_t i = 0; i < NombreCases; ++i) {
        if (BordGauche[i]) t += "| ";
        switch (EtatCase(d, i)) {
        case Balle:
            t += "@ ";
            break;
        case Pierre:
            t += "O ";
            break;
        default:
            t += "+ ";
            break;
        }
        if (BordDroit[i]) t += "| \n";
    }
    t += "\\";
    for (int32_t k = 0; k < TailleDamier; ++k)
        t += "- ";
    t += "/ \n!\n";
    return t;
}

namespace {

// mkstemp makes the file 0600; the file it replaces is an ordinary one (0666 less the umask).
mode_t LireUmask() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

// Creates an empty temporary file in the directory of `nom`; its name goes to `temporaire`.
int CreerTemporaire(const char* nom, std::string& temporaire) {
    temporaire = std::string(nom) + ".XXXXXX";
    const int fd = ::mkstemp(temporaire.data());
    if (fd >= 0) ::fchmod(fd, 0666 & ~LireUmask());
    return fd;
}

// Writes all of `texte` to fd, then closes it; false (errno kept) when any step fails.
bool EcrireEtFermer(int fd, std::string_view texte) {
    std::size_t fait = 0;
    bool ok = true;
    while (ok && fait < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            ok = false;
        } else {
            fait += static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0 && errno != EINVAL) ok = false;
    const int erreur = errno;
    if (::close(fd) != 0) return false;
    errno = erreur;
    return ok;
}

} // namespace

bool EcrireFichierTexte(const char* nom, const std::string& texte) {
    std::string temporaire;
    const int fd = CreerTemporaire(nom, temporaire);
    if (fd < 0) return false;
    if (!EcrireEtFermer(fd, texte) || std::rename(temporaire.c_str(), nom) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.c_str());
        errno = erreur;
        return false;
    }
    return true;
}

bool EssaiEcriture(const char* nom, std::size_t taille) {
    std::string temporaire;
    const int fd = CreerTemporaire(nom, temporaire);
    if (fd < 0) return false;
    const bool ok = EcrireEtFermer(fd, std::string(taille, ' '));
    const int erreur = errno;
    ::unlink(temporaire.c_str());
    errno = erreur;
    return ok;
}

int32_t EcritDamierNom(const Damier& d, const char* nom) {
    if (!EcrireFichierTexte(nom, EcritDamierTexte(d))) {
        std::fputs("Pb EcritDamierNom\n", stdout);
        std::fflush(stdout);
        return 0;
    }
    return 1;
}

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
    if (fin_ || !erreur_.empty()) return false;
    if (++octets_ > TAILLE_MAX_FICHIER)
        return Faute("more than " + std::to_string(TAILLE_MAX_FICHIER / 1024) +
                     " KiB without a whole position: not a position file");
    switch (c) {
    case '+':
    case '@':
    case 'O': {
        if (lignes_ == TAILLE_MAX) return Faute("more than 19 rows of cells");
        if (celluleDeLigne_ == TAILLE_MAX)
            return Faute("row " + std::to_string(lignes_ + 1) + " has more than 19 cells");
        const int32_t k = cellules_;
        if (c == '@') {
            if (++balles_ > 1) return Faute("more than one ball '@'");
            MettreCase(lu_, k, Balle);
            FixeCaseBalle(lu_, k);
        } else if (c == 'O') {
            MettreCase(lu_, k, Pierre);
        }
        ++cellules_;
        ++celluleDeLigne_;
        return true;
    }
    case '\n':
        return FinDeLigne();
    case '!':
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
            erreur_ = cellules_ == 0 ? "no board found (empty or not a position file)"
                                     : "the position ends before its end mark '!'";
        else if (lignes_ != TAILLE_MAX)
            erreur_ = "the board has " + std::to_string(lignes_) + " rows, expected 19";
        else if (balles_ == 0)
            erreur_ = "no ball '@' on the board (a position saved with the ball in a goal: "
                      "that game is over)";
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
    for (int c; (c = std::getc(flux)) != EOF;)
        if (!lecteur.Lit(static_cast<char>(c))) break;
    if (std::ferror(flux)) {
        erreur = "read error";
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
