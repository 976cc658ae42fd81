/*
 * Keeps a player's rating and game history, and moves both to and from a text file of
 * space-separated words: a header line, a rating line, then a line per game. Compter changes a
 * Classement in memory, TexteClassement writes it out as text and LireClassement parses that text
 * back under strict checks. ChargerClassement and EnregistrerClassement add the disk work around
 * these two. Loading also decides what happens to a file that is refused: it is renamed if
 * possible, and the caller goes on with a fresh rating.
 */
#include "Classement.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FichierTexte.h"

namespace classement {

namespace {

constexpr const char* ENTETE = "brandovel-rating 1";
// A history of a game a day for centuries is far below this; a larger file is no rating file.
constexpr std::uintmax_t TAILLE_MAX = 64u << 20;

// from_chars stops at the first character it cannot use, so p == fin is what refuses "1.5x". It
// also accepts "inf" and "nan", which isfinite then turns down.
bool Nombre(const std::string& mot, double& x) {
    const char* fin = mot.data() + mot.size();
    const auto [p, ec] = std::from_chars(mot.data(), fin, x);
    return ec == std::errc{} && p == fin && std::isfinite(x);
}

bool Entier(const std::string& mot, int64_t& x) {
    const char* fin = mot.data() + mot.size();
    const auto [p, ec] = std::from_chars(mot.data(), fin, x);
    return ec == std::errc{} && p == fin;
}

// The bounds are strict at zero because Glicko2 takes the logarithm of sigma squared.
bool CoteValide(const Cote& c) {
    return std::fabs(c.r) < 1e5 && c.rd > 0 && c.rd < 1e4 && c.sigma > 0 && c.sigma < 10;
}

// A name must stay one word: a space inside it would give its game line a tenth word. Bytes above
// 127 fail one of the two tests whether char is signed or not.
bool NomValide(const std::string& nom) {
    if (nom.empty() || nom.size() > 64) return false;
    for (const char ch : nom)
        if (ch <= ' ' || ch > '~') return false;
    return true;
}

// 17 significant digits bring back the same double when read: 0.06 is written
// 0.059999999999999998. The longest result has 24 characters, so 32 are enough.
std::string Ecrit(double x) {
    char t[32];
    std::snprintf(t, sizeof t, "%.17g", x);
    return t;
}

} // namespace

void Classement::Compter(int64_t quand, const std::string& adversaire, double rAdverse,
                         double rdAdverse, double score) {
    // The rating is updated first, since the entry pushed next stores it as the rating after the
    // game.
    cote = Glicko2(cote, {{rAdverse, rdAdverse, score}});
    parties.push_back({quand, adversaire, rAdverse, rdAdverse, score, cote});
}

std::string TexteClassement(const Classement& c) {
    std::string t = std::string(ENTETE) + "\n";
    t += "rating " + Ecrit(c.cote.r) + " " + Ecrit(c.cote.rd) + " " + Ecrit(c.cote.sigma) + "\n";
    for (const PartieClassee& p : c.parties)
        t += "game " + std::to_string(p.quand) + " " + p.adversaire + " " + Ecrit(p.rAdverse) +
             " " + Ecrit(p.rdAdverse) + " " + Ecrit(p.score) + " " + Ecrit(p.apres.r) + " " +
             Ecrit(p.apres.rd) + " " + Ecrit(p.apres.sigma) + "\n";
    return t;
}

bool LireClassement(const std::string& texte, Classement& c, std::string& erreur) {
    // Everything is parsed into this local and moved to c only after the last check, so a refusal
    // at any line leaves the caller's object alone.
    Classement lu;
    std::istringstream flux(texte);
    std::string ligne;
    int32_t numero = 0;
    bool cote = false;
    const auto refus = [&](const char* pourquoi) {
        erreur = "line " + std::to_string(numero) + ": " + pourquoi;
        return false;
    };
    if (texte.find('\0') != std::string::npos) return refus("a NUL byte");
    while (std::getline(flux, ligne)) {
        ++numero;
        std::istringstream mots(ligne);
        std::vector<std::string> m;
        for (std::string w; mots >> w;)
            m.push_back(w);
        if (numero == 1) {
            // The raw line is compared, not its words: a trailing space or carriage return is
            // enough to refuse the file.
            if (ligne != ENTETE) return refus("not a Brandovel rating file");
            continue;
        }
        // The flag cote enforces the order: a second rating line, or a game before the rating,
        // falls through to the refusal below. So does a blank line, which has no words.
        if (m.size() == 4 && m[0] == "rating" && !cote) {
            if (!Nombre(m[1], lu.cote.r) || !Nombre(m[2], lu.cote.rd) ||
                !Nombre(m[3], lu.cote.sigma) || !CoteValide(lu.cote))
                return refus("a bad rating");
            cote = true;
        } else if (m.size() == 9 && m[0] == "game" && cote) {
            PartieClassee p{};
            if (!Entier(m[1], p.quand) || !NomValide(m[2]) || !Nombre(m[3], p.rAdverse) ||
                !Nombre(m[4], p.rdAdverse) || !Nombre(m[5], p.score) || !Nombre(m[6], p.apres.r) ||
                !Nombre(m[7], p.apres.rd) || !Nombre(m[8], p.apres.sigma) || !CoteValide(p.apres) ||
                !(p.score == 0 || p.score == 0.5 || p.score == 1))
                return refus("a bad game");
            p.adversaire = m[2];
            lu.parties.push_back(std::move(p));
        } else {
            return refus("a line of no known kind");
        }
    }
    if (numero == 0) return refus("empty");
    if (!cote) return refus("no rating");
    // getline returns an unfinished last line like any other, and a number cut from 0.059 to 0.05
    // would still parse. The missing newline is the only sign of it.
    if (!texte.empty() && texte.back() != '\n') return refus("cut short");
    c = std::move(lu);
    return true;
}

Chargement ChargerClassement(const std::string& chemin, Classement& c, std::string& message) {
    namespace fs = std::filesystem;
    // Reset before anything else, so each outcome but Lu hands back a new player's rating.
    c = Classement{};
    std::error_code ec;
    const fs::file_status etat = fs::status(chemin, ec);
    if (!fs::exists(etat)) return Chargement::Nouveau;
    std::string erreur;
    bool lu = false;
    if (!fs::is_regular_file(etat)) {
        erreur = "not a regular file";
    } else if (fs::file_size(chemin, ec) > TAILLE_MAX) {
        erreur = "too large for a rating file";
    } else {
        std::ifstream f(chemin, std::ios::binary);
        // A file that cannot be opened has not been judged damaged, so it returns here without
        // being renamed.
        if (!f) {
            message = chemin + ": " + std::strerror(errno);
            return Chargement::Illisible;
        }
        std::ostringstream tout;
        tout << f.rdbuf();
        if (f.bad()) {
            message = chemin + ": could not be read";
            return Chargement::Illisible;
        }
        lu = LireClassement(tout.str(), c, erreur);
    }
    if (lu) return Chargement::Lu;
    // Set aside under a name no write takes, the first one free.
    for (int32_t n = 1; n < 1000; ++n) {
        // The names run .damaged, .damaged-2, up to .damaged-999. The test does not follow links,
        // so a dangling link counts as taken; it is needed because a POSIX rename replaces an
        // existing target.
        const std::string cote = chemin + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        if (fs::exists(fs::symlink_status(cote, ec))) continue;
        fs::rename(chemin, cote, ec);
        if (ec) break;
        message = chemin + ": " + erreur + "; set aside as " + cote;
        return Chargement::Ecarte;
    }
    message = chemin + ": " + erreur + "; could not be set aside" +
              (ec ? ": " + ec.message() : std::string());
    return Chargement::Illisible;
}

bool EnregistrerClassement(const std::string& chemin, const Classement& c, std::string& erreur) {
    std::error_code ec;
    const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
    // A bare file name has no parent directory: the step is skipped and ec stays clear. A
    // directory that already exists is no error either.
    if (!dossier.empty()) std::filesystem::create_directories(dossier, ec);
    if (ec) {
        erreur = dossier.string() + ": " + ec.message();
        return false;
    }
    if (!EcrireFichierTexte(chemin.c_str(), TexteClassement(c))) {
        erreur = chemin + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace classement
