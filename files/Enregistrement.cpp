/*
 * Turns games into text records and back, and adds records to a file one whole record at a time.
 * Reading rests on a single line of look-ahead: LireLigne fetches a line from the stream or the
 * text, Regarder shows it without taking it, Avancer takes it and moves the line and byte counts,
 * and Suivant builds a record from these steps. The first fault stays in erreur_ and makes each
 * later Suivant fail. The writer must be opened before Ajouter; it too remembers its first
 * failure, and Fermer reports it again.
 */
#include "Enregistrement.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "LecturePosition.h"
#include "PositionTexte.h"

// The count written is e.coups, not the length of e.liste: the two must agree, or Suivant refuses
// the text.
std::string TexteEnregistrement(const Enregistrement& e) {
    std::string t;
    // Suivant refuses a game number below 1, so a 0 has to leave the line out.
    if (e.partie > 0) t += "game " + std::to_string(e.partie) + "\n";
    t += "left " + e.gauche + "\nright " + e.droit + "\ndate " + e.date + "\nresult " +
         std::to_string(e.resultat) + " " + e.raison + "\nmoves " + std::to_string(e.coups) + "\n";
    t += EcritDamierTexte(e.depart);
    for (const CoupNote& c : e.liste)
        t += TexteCoupOuPasse(c) + "\n";
    return t;
}

namespace {

// The whole text must be the number: "12" gives 12, while "", "12x", "+12" and a value too large
// for int32_t give nothing. A minus sign is accepted, so the callers check the range.
std::optional<int32_t> Entier(std::string_view t) {
    int32_t v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size()) return std::nullopt;
    return v;
}

bool Blanche(std::string_view l) {
    return l.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

// Keeps the first fault only, so a later, vaguer one cannot hide the cause. With two records read,
// the fault is of record 3. The false returned lets callers write "return Faute(...)".
bool LecteurEnregistrements::Faute(std::string message) {
    // A fault before any line is taken (a border first) is said at the first line.
    if (!erreur_) erreur_ = ErreurLecture{lus_ + 1, std::max(numero_, 1), std::move(message)};
    return false;
}

// One line from the input; false at its end or at a fault (erreur_ set, numbered as the line it
// is in).
bool LecteurEnregistrements::LireLigne(Ligne& l) {
    l.texte.clear();
    l.terminee = false;
    if (fin_) return false;
    auto trop = [&] {
        ++numero_;
        return Faute("a line longer than " + std::to_string(LONGUEUR_MAX_LIGNE) +
                     " bytes: not a game record");
    };
    auto nul = [&] {
        ++numero_;
        return Faute("a NUL byte: not a game record");
    };
    bool lu = false;
    if (flux_) {
        for (int c; (c = std::getc(flux_)) != EOF;) {
            lu = true;
            ++octetsAttente_;
            if (c == '\n') {
                l.terminee = true;
                break;
            }
            if (c == '\0') return nul();
            // Checked before the byte is added: a line of exactly LONGUEUR_MAX_LIGNE bytes passes,
            // one byte more is refused. A carriage return counts here, since it is dropped only at
            // the end.
            if (l.texte.size() == LONGUEUR_MAX_LIGNE) return trop();
            l.texte += static_cast<char>(c);
        }
        if (std::ferror(flux_)) {
            ++numero_;
            return Faute(std::string("read error: ") + std::strerror(errno));
        }
    } else {
        const std::size_t fin = texte_.find('\n');
        const std::string_view t = texte_.substr(0, fin);
        // After a final line end the text is empty and lu is false, so no extra empty line is
        // given.
        lu = !texte_.empty();
        l.terminee = fin != std::string_view::npos;
        // The line is removed and counted even when it is refused just below, so that AuBout then
        // looks at what follows it.
        texte_.remove_prefix(l.terminee ? fin + 1 : texte_.size());
        octetsAttente_ += t.size() + (l.terminee ? 1 : 0);
        if (t.size() > LONGUEUR_MAX_LIGNE) return trop();
        if (t.find('\0') != std::string_view::npos) return nul();
        l.texte = t;
    }
    // A last line without a line end is still given; the next call then stops at once.
    if (!l.terminee) fin_ = true;
    if (!lu) return false;
    if (!l.texte.empty() && l.texte.back() == '\r') l.texte.pop_back();
    return true;
}

// Asking again shows the same line without reading. The pointer holds until Avancer empties
// attente_; a null one means the end or a fault, and erreur_ tells which.
const LecteurEnregistrements::Ligne* LecteurEnregistrements::Regarder() {
    if (!attente_ && !erreur_) {
        Ligne l;
        const int32_t avant = numero_;
        if (LireLigne(l)) attente_ = std::move(l);
        // A fault is said at its own line; a line only looked at is not counted yet.
        if (!erreur_) numero_ = avant;
    }
    return attente_ ? &*attente_ : nullptr;
}

bool LecteurEnregistrements::Avancer() {
    if (!Regarder()) return false;
    courante_ = std::move(*attente_);
    attente_.reset();
    ++numero_;
    octets_ = octetsAttente_;
    return true;
}

// LireLigne is also false for a line it refuses, so the byte count decides: if it grew, there was
// more input. A good line found here is kept in attente_ for the next reading.
bool LecteurEnregistrements::AuBout() {
    if (attente_) return false;
    // Past a fault too: any byte left, even one that does not read, is more input.
    const uint64_t avant = octetsAttente_;
    Ligne l;
    const int32_t numero = numero_;
    const bool ligne = LireLigne(l);
    numero_ = numero;
    if (ligne) attente_ = std::move(l);
    return !ligne && octetsAttente_ == avant;
}

// e is emptied first and filled as lines are read, so after false it may hold part of a record.
bool LecteurEnregistrements::Suivant(Enregistrement& e) {
    if (erreur_) return false;
    e = Enregistrement{};
    for (const Ligne* l; (l = Regarder()) && Blanche(l->texte);)
        Avancer();
    if (erreur_ || !Regarder()) return false;
    // Indexed by k. The five required keys come first, so the check after the header stops before
    // "game", which is optional.
    bool vus[6] = {}; // left right date result moves game
    // The header, up to the position's top border.
    for (const Ligne* suivante; (suivante = Regarder()) && !suivante->texte.starts_with("/");) {
        Avancer();
        // l, cle and valeur look into courante_ and hold only until the next Avancer.
        const std::string_view l = courante_.texte;
        const std::size_t espace = l.find(' ');
        const std::string_view cle = l.substr(0, espace);
        const std::string_view valeur =
            espace == std::string_view::npos ? std::string_view() : l.substr(espace + 1);
        int32_t k = -1;
        if (cle == "left") {
            k = 0;
            e.gauche = valeur;
        } else if (cle == "right") {
            k = 1;
            e.droit = valeur;
        } else if (cle == "date") {
            k = 2;
            e.date = valeur;
        } else if (cle == "result") {
            k = 3;
            const std::size_t sep = valeur.find(' ');
            const std::optional<int32_t> r = Entier(valeur.substr(0, sep));
            e.raison = sep == std::string_view::npos ? "" : valeur.substr(sep + 1);
            const bool fini = e.raison == "ball" || e.raison == "time" || e.raison == "moves";
            // 0 and "unfinished" must come together: "0 ball", "3 unfinished" and a bare "1" are
            // all refused, "1 ball" passes.
            if (!r || *r < 0 || *r > 3 || (*r == 0) != (e.raison == "unfinished") ||
                (*r > 0 && !fini))
                return Faute("the result must be 1, 2 or 3 and ball, time or moves, or 0 "
                             "unfinished");
            e.resultat = *r;
        } else if (cle == "moves") {
            k = 4;
            const std::optional<int32_t> n = Entier(valeur);
            if (!n || *n < 0 || *n > COUPS_MAX_ENREGISTREMENT)
                return Faute("the number of moves must be a whole number from 0 to " +
                             std::to_string(COUPS_MAX_ENREGISTREMENT));
            e.coups = *n;
        } else if (cle == "game") {
            k = 5;
            const std::optional<int32_t> n = Entier(valeur);
            if (!n || *n < 1) return Faute("the game's number must be 1 or more");
            e.partie = *n;
        } else {
            return Faute("unknown header line '" + std::string(l) + "'");
        }
        if (vus[k]) return Faute("header '" + std::string(cle) + "' given twice");
        vus[k] = true;
    }
    if (erreur_) return false;
    for (int32_t k = 0; k < 5; ++k)
        if (!vus[k]) {
            static const char* const noms[] = {"left", "right", "date", "result", "moves"};
            return Faute(std::string("no '") + noms[k] + "' line before the position");
        }
    if (e.gauche.empty() || e.droit.empty()) return Faute("a player has no name");
    // The position, up to its "!", read as the position reader reads a file (its own bound).
    LecteurPosition position;
    for (bool suite = true; suite;) {
        if (!Avancer()) {
            if (erreur_) return false;
            return Faute("the position has no end mark '!'");
        }
        for (const char c : courante_.texte)
            if (!(suite = position.Lit(c))) break;
        // LireLigne dropped the line end, so it is given back to the position reader, unless that
        // reader has already stopped within the line.
        if (suite) suite = position.Lit('\n');
    }
    std::string erreur;
    if (!position.Termine(e.depart, erreur)) return Faute("the position: " + erreur);
    // The moves, up to a blank line or the end.
    for (const Ligne* l; (l = Regarder()) && !Blanche(l->texte);) {
        Avancer();
        const std::string_view t = courante_.texte;
        const std::optional<CoupNote> c =
            t == TEXTE_PASSE ? std::optional<CoupNote>(CoupNote{}) : LireCoup(t);
        if (!c) return Faute("'" + std::string(t) + "' is not a move");
        // Said at the first move too many, so that no input makes the list grow without end.
        if (static_cast<int32_t>(e.liste.size()) == e.coups)
            return Faute("the header says " + std::to_string(e.coups) +
                         " moves, the record has more");
        e.liste.push_back(*c);
    }
    if (erreur_) return false;
    if (static_cast<int32_t>(e.liste.size()) != e.coups)
        return Faute("the header says " + std::to_string(e.coups) + " moves, the record has " +
                     std::to_string(e.liste.size()));
    ++lus_;
    // octets_ leaves out the blank line that Regarder has only shown, so a file cut here ends with
    // the record's last line. Ajouter's "\n" then makes the blank line, provided that last line
    // has its line end, which dernierTermine_ tells.
    finDuDernier_ = octets_;
    dernierTermine_ = courante_.terminee;
    return true;
}

LectureEnregistrements LireEnregistrements(std::string_view texte) {
    LectureEnregistrements lu;
    LecteurEnregistrements lecteur(texte);
    for (Enregistrement e; lecteur.Suivant(e);)
        lu.enregistrements.push_back(std::move(e));
    lu.erreur = lecteur.Erreur();
    return lu;
}

EcrivainEnregistrements::~EcrivainEnregistrements() {
    if (fd_ >= 0 && !sortie_) ::close(fd_);
}

bool EcrivainEnregistrements::Ouvrir(const std::string& nom, uint64_t garder) {
    if (nom == "-") {
        fd_ = STDOUT_FILENO;
        sortie_ = true;
        return true;
    }
    // O_APPEND puts each write after the kept bytes, wherever the descriptor stands.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (garder == 0 ? O_TRUNC : O_APPEND);
    fd_ = ::open(nom.c_str(), flags, 0666);
    if (fd_ < 0) return false;
    // garder must not exceed the file's size: ftruncate would lengthen the file with NUL bytes,
    // which the reader refuses.
    if (garder > 0 && ::ftruncate(fd_, static_cast<off_t>(garder)) != 0) {
        const int erreur = errno;
        ::close(fd_);
        fd_ = -1;
        errno = erreur;
        return false;
    }
    vide_ = garder == 0;
    return true;
}

// After a failure nothing more is written, since the file may end in part of a record; each later
// call gives the first errno again.
bool EcrivainEnregistrements::Ajouter(const Enregistrement& e) {
    if (!ok_) {
        errno = erreur_;
        return false;
    }
    const std::string texte = (vide_ ? "" : "\n") + TexteEnregistrement(e);
    vide_ = false;
    // What the program printed before must come first on a shared standard output.
    if (sortie_ && std::fflush(stdout) != 0) ok_ = false;
    // write may take only part of the text: if 1000 of 3000 bytes go, the next turn starts at byte
    // 1000. An interrupted call is simply repeated.
    for (std::size_t fait = 0; ok_ && fait < texte.size();) {
        const ssize_t n = ::write(fd_, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is chosen for the caller to report.
            if (n == 0) errno = ENOSPC;
            ok_ = false;
            break;
        }
        fait += static_cast<std::size_t>(n);
    }
    if (!ok_) erreur_ = errno;
    return ok_;
}

// A second call does nothing and returns the same result.
bool EcrivainEnregistrements::Fermer() {
    if (fd_ < 0) return ok_;
    // A pipe or a terminal cannot be synced and answers EINVAL, which is no loss of data.
    if (ok_ && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
        ok_ = false;
        erreur_ = errno;
    }
    if (!sortie_ && ::close(fd_) != 0 && ok_) {
        ok_ = false;
        erreur_ = errno;
    }
    fd_ = -1;
    errno = erreur_;
    return ok_;
}

// On failure after opening, texte may hold the part already read.
bool LireFichierEntier(const char* nom, std::string& texte, std::string& erreur,
                       std::size_t limite) {
    std::FILE* f = std::fopen(nom, "rb");
    if (!f) {
        erreur = std::strerror(errno);
        return false;
    }
    texte.clear();
    char tampon[65536];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) {
        texte.append(tampon, n);
        // Checked after each block, so texte can pass the limit by less than one block before the
        // refusal; a size equal to the limit is accepted.
        if (texte.size() > limite) {
            std::fclose(f);
            erreur = "file too large";
            return false;
        }
    }
    const bool faute = std::ferror(f) != 0;
    // Saved before fclose, which may change errno.
    const int code = errno;
    std::fclose(f);
    if (faute) erreur = std::strerror(code);
    return !faute;
}
