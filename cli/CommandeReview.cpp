// review: one game record reviewed move by move by Maitre and the solver, then each side summed
// up.
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "Commandes.h"
#include "Console.h"
#include "Echelle.h"
#include "Enregistrement.h"
#include "Rejeu.h"
#include "Revue.h"

namespace {

// These values stand when an option is not given, since CLI11 writes only the fields whose options
// appear. Three of them (record, time, threads) are also quoted in the help texts of
// AjouterCommandeReview, so both places must change together. noeuds at 0 means no node budget was
// asked for, as --nodes accepts nothing below 1.
struct OptionsReview {
    std::string fichier;
    int32_t enregistrement = 1;
    double secondes = 0.15;
    uint64_t noeuds = 0;
    int32_t fils = 1;
    bool json = false;
    bool progression = false;
};

// Any value but CoteGauche reads "right", so the caller must pass a real side.
const char* NomCote(int32_t cote) {
    return cote == CoteGauche ? "left" : "right";
}

// The empty optional is tested first because the next line dereferences it. "none" therefore means
// that there is no move at all, while "pass" is a move that was noted as a pass.
std::string Coup(const std::optional<CoupNote>& c) {
    if (!c) return "none";
    return EstPasse(*c) ? "pass" : TexteCoup(*c);
}

// The moves' texts and the values' words hold only letters, digits, spaces, dashes and '%':
// nothing to escape in JSON.
void EcrireCoup(const CoupRevu& c, bool json) {
    const std::string avant = TexteValeur(c.avant, c.pliesAvant);
    const std::string apres = TexteValeur(c.apres, c.pliesApres);
    if (json) {
        // The object is left open here, so that the optional key below can still be added before
        // the closing brace. The strings returned by Coup are temporaries that live until the end
        // of this call, which is long enough for their c_str().
        std::printf("{\"move\":%d,\"side\":\"%s\",\"played\":\"%s\",\"before\":%d,"
                    "\"before_text\":\"%s\",\"before_chance\":%.4f,\"after\":%d,"
                    "\"after_text\":\"%s\",\"after_chance\":%.4f,\"best\":\"%s\",\"loss\":%.4f,"
                    "\"class\":\"%s\"",
                    c.numero, NomCote(c.cote), Coup(c.joue).c_str(), c.avant, avant.c_str(),
                    c.chanceAvant, c.apres, apres.c_str(), c.chanceApres, Coup(c.meilleur).c_str(),
                    c.perte, NomClasse(c.classe));
        // The key move is optional, and so is its key: "reply" when EstRiposte holds, "win"
        // otherwise. A reader of the JSON has to look for either one and accept neither.
        if (c.coupCle)
            std::printf(",\"%s\":\"%s\"", EstRiposte(c) ? "reply" : "win", Coup(c.coupCle).c_str());
        std::printf("}\n");
        return;
    }
    // The text line leaves out the chances and the loss, which only the JSON carries. The text
    // after "value" is the one already given after "before".
    std::printf("move %d %s %s before %s after %s best %s value %s class %s", c.numero,
                NomCote(c.cote), Coup(c.joue).c_str(), avant.c_str(), apres.c_str(),
                Coup(c.meilleur).c_str(), avant.c_str(), NomClasse(c.classe));
    if (c.coupCle) std::printf(" %s %s", EstRiposte(c) ? "reply" : "win", Coup(c.coupCle).c_str());
    std::printf("\n");
}

// Classes are written in the order of ClasseCoup from 0 to NOMBRE_CLASSES - 1, with the same
// number indexing b.classes, so the enumeration, its names and the array must stay aligned. A
// class without moves is still written, with its count.
void EcrireBilan(int32_t cote, const BilanCote& b, bool json) {
    if (json) {
        std::printf("{\"summary\":\"%s\",\"moves\":%d", NomCote(cote), b.coups);
        for (int32_t k = 0; k < NOMBRE_CLASSES; ++k) {
            std::string nom = NomClasse(static_cast<ClasseCoup>(k));
            // JSON keys take an underscore where the class name has a dash. find gives the first
            // dash only, so this relies on names with one dash at most.
            if (const auto tiret = nom.find('-'); tiret != std::string::npos) nom[tiret] = '_';
            std::printf(",\"%s\":%d", nom.c_str(), b.classes[static_cast<std::size_t>(k)]);
        }
        std::printf(",\"mean_loss\":%.4f,\"accuracy\":%.1f}\n", b.perteMoyenne, b.precision);
        return;
    }
    std::printf("summary %s moves %d", NomCote(cote), b.coups);
    for (int32_t k = 0; k < NOMBRE_CLASSES; ++k)
        std::printf(" %s %d", NomClasse(static_cast<ClasseCoup>(k)),
                    b.classes[static_cast<std::size_t>(k)]);
    // The mean loss is a fraction, turned into a percentage here only: 0.032 is written 0.0320 in
    // JSON and 3.2 % in text. The accuracy is printed on the same scale in both forms.
    std::printf(" mean-loss %.1f %% accuracy %.1f %%\n", 100.0 * b.perteMoyenne, b.precision);
}

// Everything that can fail comes first: reading the file, finding the record, replaying it.
// Standard output gets its first line only after the whole review is done, so a refused record
// leaves it empty and the reason goes to standard error.
int CommandeReview(const OptionsReview& o) {
    const char* f = o.fichier.c_str();
    std::string texte, erreur;
    if (!LireFichierEntier(f, texte, erreur)) {
        std::fprintf(stderr, "brandovel-cli review: %s: %s\n", f, erreur.c_str());
        return EXIT_ERREUR;
    }
    const LectureEnregistrements lu = LireEnregistrements(texte);
    const auto k = static_cast<std::size_t>(o.enregistrement);
    // The count is tested before the read error, so a fault further down the file does not stop
    // the review of a record that was read. With two records read, --record 3 reports the fault if
    // there is one, and otherwise says that the file holds 2.
    if (lu.enregistrements.size() < k) {
        if (lu.erreur) {
            std::fprintf(stderr, "brandovel-cli review: %s: record %d, line %d: %s\n", f,
                         lu.erreur->enregistrement, lu.erreur->ligne, lu.erreur->message.c_str());
        } else {
            std::fprintf(stderr, "brandovel-cli review: %s: no record %d: the file holds %zu\n", f,
                         o.enregistrement, lu.enregistrements.size());
        }
        return EXIT_ERREUR;
    }
    // Records are numbered from 1, and --record starts at 1, so k - 1 cannot wrap around. The
    // reference points into lu, which must stay alive until the last print.
    const Enregistrement& e = lu.enregistrements[k - 1];
    const Rejeu r = RejouerEnregistrement(e);
    if (!r.legal) {
        // coupFautif counts moves from 1, so move 1 is e.liste[0]. When it is not positive the
        // fault belongs to no single move, and the message names only the record.
        if (r.coupFautif > 0) {
            const CoupNote& c = e.liste[static_cast<std::size_t>(r.coupFautif - 1)];
            std::fprintf(stderr,
                         "brandovel-cli review: %s: record %d, move %d (%s) is not legal: %s\n", f,
                         o.enregistrement, r.coupFautif,
                         EstPasse(c) ? "pass" : TexteCoup(c).c_str(), r.pourquoi.c_str());
        } else {
            std::fprintf(stderr, "brandovel-cli review: %s: record %d: %s\n", f, o.enregistrement,
                         r.pourquoi.c_str());
        }
        return EXIT_ERREUR;
    }

    ReglagesRevue reglages;
    reglages.maitre.secondes = o.secondes;
    reglages.maitre.noeuds = o.noeuds;
    reglages.maitre.fils = o.fils;
    // The test is on standard error, where the progress goes, so sending the results to a file
    // does not turn the progress off.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    const bool progression = o.progression || terminal;
    // On a terminal the line is erased and rewritten in place; elsewhere each step gets a line of
    // its own, since control sequences would only clutter a log.
    auto avancer = [&](int32_t fait, int32_t total) {
        if (!progression) return;
        if (terminal)
            std::fprintf(stderr, "\r\033[Kposition %d/%d", fait, total);
        else
            std::fprintf(stderr, "progress position %d of %d\n", fait, total);
        std::fflush(stderr);
    };
    const Revue revue = RevoirPartie(e, reglages, nullptr, avancer);
    // Erases the last progress line before the results, which may go to the same terminal.
    if (progression && terminal) std::fputs("\r\033[K", stderr);

    if (o.json)
        std::printf("{\"record\":%d,\"left\":\"%s\",\"right\":\"%s\",\"result\":%d,"
                    "\"reason\":\"%s\",\"moves\":%zu}\n",
                    o.enregistrement, e.gauche.c_str(), e.droit.c_str(), e.resultat,
                    e.raison.c_str(), e.liste.size());
    else
        std::printf("record %d %s %s result %d %s moves %zu\n", o.enregistrement, e.gauche.c_str(),
                    e.droit.c_str(), e.resultat, e.raison.c_str(), e.liste.size());
    for (const CoupRevu& c : revue.coups)
        EcrireCoup(c, o.json);
    // bilans holds the left side at index 0 and the right side at index 1.
    EcrireBilan(CoteGauche, revue.bilans[0], o.json);
    EcrireBilan(CoteDroit, revue.bilans[1], o.json);
    return 0;
}

} // namespace

// The options live in a shared_ptr because CLI11 keeps references to their fields and parses after
// this function has returned. The callback's copy of the pointer keeps them alive; statut is held
// by reference and must outlive the parsing.
void AjouterCommandeReview(CLI::App& app, int& statut) {
    const auto o = std::make_shared<OptionsReview>();
    CLI::App* c = app.add_subcommand(
        "review", "review a game record move by move with Maitre and the solver: each move's "
                  "values, Maitre's best move and a class; then a summary per side");
    c->add_option("RECORD", o->fichier, "game record file")->required();
    OptionNombre<int32_t>(c, "--record", o->enregistrement,
                          "the record of the file to review (default 1)", 1, 1'000'000);
    // Kept so that --nodes can exclude it: a command line with both budgets is refused.
    CLI::Option* temps =
        OptionSecondes(c, "--time", o->secondes, "Maitre's seconds a search (default 0.15)");
    OptionNombre<uint64_t>(c, "--nodes", o->noeuds,
                           "Maitre's nodes a position in place of the time: the same review on "
                           "every run with one thread",
                           1, uint64_t{1} << 40)
        ->excludes(temps);
    OptionNombre(c, "--threads", o->fils, "Maitre's threads: 1 (default) or 2", 1, 2);
    c->add_flag("--json", o->json, "one JSON object per line");
    c->add_flag("--progress", o->progression,
                "a progress line on standard error even when it is no terminal");
    c->callback([o, &statut] { statut = CommandeReview(*o); });
}
