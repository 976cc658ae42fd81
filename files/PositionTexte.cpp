#include "PositionTexte.h"

#include <cerrno>
#include <cstring>
#include <utility>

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

bool EcrireFichierTexte(const char* nom, const std::string& texte) {
    std::FILE* f = std::fopen(nom, "wb");
    if (!f) return false;
    const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), f) == texte.size();
    return std::fclose(f) == 0 && ecrit;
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
            erreur_ = "no ball '@' on the board";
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
    std::fputs("Pb LitDamierNom\n", stdout);
    std::fflush(stdout);
    return 0;
}
