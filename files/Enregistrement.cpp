#include "Enregistrement.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "PositionTexte.h"

std::string TexteEnregistrement(const Enregistrement& e) {
    std::string t;
    if (e.partie > 0) t += "game " + std::to_string(e.partie) + "\n";
    t += "left " + e.gauche + "\nright " + e.droit + "\ndate " + e.date + "\nresult " +
         std::to_string(e.resultat) + " " + e.raison + "\nmoves " + std::to_string(e.coups) + "\n";
    t += EcritDamierTexte(e.depart);
    for (const CoupNote& c : e.liste)
        t += TexteCoupOuPasse(c) + "\n";
    return t;
}

namespace {

std::optional<int32_t> Entier(std::string_view t) {
    int32_t v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size()) return std::nullopt;
    return v;
}

// Reads the text one line at a time, counting lines from 1.
class Lignes {
  public:
    explicit Lignes(std::string_view texte) : reste_(texte) {}
    bool Fini() const { return reste_.empty(); }
    std::string_view Suivante() {
        const std::size_t fin = reste_.find('\n');
        std::string_view l = reste_.substr(0, fin);
        reste_.remove_prefix(fin == std::string_view::npos ? reste_.size() : fin + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        ++numero_;
        return l;
    }
    std::string_view Regarder() const {
        std::string_view l = reste_.substr(0, reste_.find('\n'));
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        return l;
    }
    int32_t Numero() const { return numero_; }

  private:
    std::string_view reste_;
    int32_t numero_ = 0;
};

bool Blanche(std::string_view l) {
    return l.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

LectureEnregistrements LireEnregistrements(std::string_view texte) {
    LectureEnregistrements lu;
    Lignes lignes(texte);
    auto faute = [&](std::string message) {
        lu.erreur = ErreurLecture{static_cast<int32_t>(lu.enregistrements.size()) + 1,
                                  lignes.Numero(), std::move(message)};
        return lu;
    };
    for (;;) {
        while (!lignes.Fini() && Blanche(lignes.Regarder()))
            lignes.Suivante();
        if (lignes.Fini()) return lu;
        Enregistrement e;
        bool vus[6] = {}; // left right date result moves game
        // The header, up to the position's top border.
        while (!lignes.Fini() && !lignes.Regarder().starts_with("/")) {
            const std::string_view l = lignes.Suivante();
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
                if (!r || *r < 0 || *r > 3 || (*r == 0) != (e.raison == "unfinished") ||
                    (*r > 0 && !fini))
                    return faute("the result must be 1, 2 or 3 and ball, time or moves, or 0 "
                                 "unfinished");
                e.resultat = *r;
            } else if (cle == "moves") {
                k = 4;
                const std::optional<int32_t> n = Entier(valeur);
                if (!n || *n < 0) return faute("the number of moves must be a whole number");
                e.coups = *n;
            } else if (cle == "game") {
                k = 5;
                const std::optional<int32_t> n = Entier(valeur);
                if (!n || *n < 1) return faute("the game's number must be 1 or more");
                e.partie = *n;
            } else {
                return faute("unknown header line '" + std::string(l) + "'");
            }
            if (vus[k]) return faute("header '" + std::string(cle) + "' given twice");
            vus[k] = true;
        }
        for (int32_t k = 0; k < 5; ++k)
            if (!vus[k]) {
                static const char* const noms[] = {"left", "right", "date", "result", "moves"};
                return faute(std::string("no '") + noms[k] + "' line before the position");
            }
        if (e.gauche.empty() || e.droit.empty()) return faute("a player has no name");
        // The position, up to its "!".
        std::string position;
        for (;;) {
            if (lignes.Fini()) return faute("the position has no end mark '!'");
            const std::string_view l = lignes.Suivante();
            position += l;
            position += '\n';
            if (l.find('!') != std::string_view::npos) break;
        }
        std::string erreur;
        if (!LitDamierTexte(position, e.depart, erreur)) return faute("the position: " + erreur);
        // The moves, up to a blank line or the end.
        while (!lignes.Fini() && !Blanche(lignes.Regarder())) {
            const std::string_view l = lignes.Suivante();
            if (l == TEXTE_PASSE) {
                e.liste.emplace_back();
                continue;
            }
            const std::optional<CoupNote> c = LireCoup(l);
            if (!c) return faute("'" + std::string(l) + "' is not a move");
            e.liste.push_back(*c);
        }
        if (static_cast<int32_t>(e.liste.size()) != e.coups)
            return faute("the header says " + std::to_string(e.coups) + " moves, the record has " +
                         std::to_string(e.liste.size()));
        lu.enregistrements.push_back(std::move(e));
    }
}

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
        if (texte.size() > limite) {
            std::fclose(f);
            erreur = "file too large";
            return false;
        }
    }
    const bool faute = std::ferror(f) != 0;
    const int code = errno;
    std::fclose(f);
    if (faute) erreur = std::strerror(code);
    return !faute;
}
