/*
 * Turns the text of the command line into checked options, and loads the positions, openings and
 * game records that the commands work on. The option functions bind a caller's variable and attach
 * validators that run during parsing, so the variable must outlive it, and a command can then
 * convert the same text again without testing it. The loading functions print their own reason on
 * standard error and return false, which leaves the caller only the exit status to choose.
 * Messages about a player's name or the openings pass through Refus, which gives them the
 * command's prefix.
 */
#include "Console.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "LecturePosition.h"
#include "NiveauxMaitre.h"

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// the bytes of accented letters can be where char is signed.
std::string Minuscules(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The roster's computer players in order, and Humain where it may play.
std::string NomsPermis(bool humainPermis, bool maitrePermis) {
    std::string noms;
    // Humain is skipped here and added at the very end when allowed, wherever it stands in
    // NomsJoueurs. The first name gets no space before it.
    for (int32_t k = 0; k < NOMBRE_TYPES; ++k)
        if (k != Humain) noms += std::string(noms.empty() ? "" : " ") + NomsJoueurs[k];
    if (maitrePermis) noms += std::string(" ") + NOM_MAITRE;
    return humainPermis ? noms + " " + NomsJoueurs[Humain] : noms;
}

// The validator returns an empty string to accept and a message to refuse, as CLI11 expects. It
// outlives this call, so it captures the two flags by copy.
CLI::Validator ValidateurJoueur(bool humainPermis, bool maitrePermis) {
    return CLI::Validator(
        [humainPermis, maitrePermis](std::string& s) -> std::string {
            const int32_t k = TypeDepuisNom(s);
            // A negative kind is an unknown name. Humain and Maitre are known kinds, but are
            // refused with the same message where the command does not take them.
            if (k < 0 || (k == Humain && !humainPermis) || (k == TypeMaitre && !maitrePermis))
                return "unknown player '" + s + "' (" + NomsPermis(humainPermis, maitrePermis) +
                       ", or 1.." + std::to_string(NOMBRE_TYPES - 1) + ")";
            return {};
        },
        "PLAYER");
}

const CLI::Validator ValidateurCote(
    [](std::string& s) -> std::string {
        return CoteDepuisNom(s) < 0 ? "unknown side '" + s + "' (left or right)" : std::string{};
    },
    "SIDE");

} // namespace

// Case does not matter: "LEFT", "Gauche" and "1" all give CoteGauche. ValidateurCote relies on a
// negative result for anything unknown, so neither side may have a negative value.
int32_t CoteDepuisNom(const std::string& texte) {
    const std::string t = Minuscules(texte);
    if (t == "left" || t == "gauche" || t == "1") return CoteGauche;
    if (t == "right" || t == "droit" || t == "2") return CoteDroit;
    return -1;
}

CLI::Option* OptionJoueur(CLI::App* c, const std::string& nom, std::string& joueur,
                          const std::string& aide, bool humainPermis, bool maitrePermis) {
    // The check leaves the text as typed; the command converts it later with TypeDepuisNom.
    return c->add_option(nom, joueur, aide)->check(ValidateurJoueur(humainPermis, maitrePermis));
}

CLI::Option* OptionCote(CLI::App* c, std::string& cote, const std::string& aide) {
    return c->add_option("--side", cote, aide)->required()->check(ValidateurCote);
}

CLI::Option* OptionFichier(CLI::App* c, std::string& fichier) {
    return c->add_option("FILE", fichier, "position file, - for standard input")->required();
}

// Same name as in OptionFichier, but the vector lets several values follow; being required, it
// holds at least one.
CLI::Option* OptionFichiers(CLI::App* c, std::vector<std::string>& fichiers) {
    return c->add_option("FILE", fichiers, "position files, - for standard input")->required();
}

CLI::Option* OptionChaines(CLI::App* c, std::string& regle, const std::string& aide) {
    // Exact comparison, so "Human" is refused, unlike the sides, which are put in lower case
    // first.
    const CLI::Validator valide(
        [](std::string& s) -> std::string {
            return s == "human" || s == "computer"
                       ? std::string{}
                       : "unknown chain rule '" + s + "' (human or computer)";
        },
        "RULE");
    return c->add_option("--chains", regle, aide)->check(valide);
}

// "-" selects standard input, so a file of that name has to be given as "./-". When this returns
// false the reason has been printed and d is not to be used.
bool LitPosition(const std::string& fichier, Damier& d) {
    std::string erreur;
    bool ok;
    if (fichier == "-") {
        ok = LitDamierFlux(stdin, d, erreur);
    } else {
        // Only Lu counts as success; every other result is reported as a failure.
        ok = LitFichierPosition(fichier.c_str(), d, erreur) == ResultatLecture::Lu;
    }
    if (!ok) std::fprintf(stderr, "brandovel-cli: %s: %s\n", fichier.c_str(), erreur.c_str());
    return ok;
}

void OptionsMaitre(CLI::App* c, BudgetMaitre& budget) {
    OptionSecondes(c, "--time", budget.secondes, "Maitre's seconds a move (default 1)");
    // Kept so that --level can exclude it: the two cannot be given together, in whichever order
    // they are typed. --time stays allowed with either.
    CLI::Option* noeuds =
        OptionNombre<uint64_t>(c, "--nodes", budget.noeuds,
                               "Maitre's nodes a move in place of the time: the same move on every "
                               "run with one thread",
                               1, uint64_t{1} << 40);
    OptionNombre<int32_t>(c, "--level", budget.niveau,
                          "Maitre's level, 1 (about Gusmir) to 15 (full strength, on its time); "
                          "below 15 it spends its own nodes, in place of --nodes",
                          1, NIVEAUX_MAITRE)
        ->excludes(noeuds);
    OptionNombre<uint64_t>(c, "--seed", budget.graine,
                           "seed of a level's choices among its moves: the same moves on every "
                           "run (default 0)",
                           0, UINT64_MAX);
}

// Returns the usage status so that a command can print and leave in one statement. The helpers
// below ignore it and return their own kind of failure.
int Refus(const char* commande, const std::string& message) {
    std::fprintf(stderr, "brandovel-cli %s: %s\n", commande, message.c_str());
    return EXIT_USAGE;
}

// An empty result means that the message has already been printed. Both an unknown name and Humain
// end that way, so a caller that gets a value has a computer player.
std::optional<JoueurNomme> JoueurDuNom(const char* commande, const std::string& nom) {
    const std::optional<JoueurNomme> j = LireJoueur(nom);
    if (!j)
        Refus(commande, "unknown player '" + nom +
                            "' (Simplet Tulvane Dorvel Gusmir Welkamp Hurnavi Introspect, or "
                            "1..7, or Maitre with a budget: Maitre:0.5s, Maitre:20000n, "
                            "Maitre:2t, Maitre:level3:seed7)");
    else if (j->type == Humain)
        Refus(commande, "'" + nom + "' is not a computer player: a match needs two");
    if (!j || j->type == Humain) return std::nullopt;
    return j;
}

std::string DateDuJour() {
    std::time_t t = std::time(nullptr);
    // SOURCE_DATE_EPOCH, in seconds since 1970, replaces the clock when it is set and not empty,
    // so that output can be reproduced: 86400 gives 1970-01-02.
    if (const char* e = std::getenv("SOURCE_DATE_EPOCH"); e && *e) t = std::strtoll(e, nullptr, 10);
    std::tm tm{};
    // UTC, so the date does not depend on the time zone of the machine.
    gmtime_r(&t, &tm);
    char texte[16];
    std::strftime(texte, sizeof texte, "%Y-%m-%d", &tm);
    return texte;
}

std::string Nombre(double v, int chiffres) {
    // Infinities are given fixed words here, because the C library may print either "inf" or
    // "infinity".
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char t[64];
    // The comparison is also true for negative zero, which is replaced by plain 0.0. Nombre(2.5,
    // 2) gives "2.50".
    std::snprintf(t, sizeof t, "%.*f", chiffres, v == 0 ? 0.0 : v); // no "-0.00"
    return t;
}

void OptionsOuvertures(CLI::App* c, SourceOuvertures& s) {
    CLI::Option* f =
        c->add_option("--openings", s.fichier, "file of opening positions (see openings)");
    CLI::Option* n = OptionNombre<int32_t>(
        c, "--count", s.nombre, "generate this many openings (default: one per pair)", 1, 1000000);
    OptionNombre<uint64_t>(c, "--seed", s.graine, "seed of the generated openings (default 1)", 0,
                           UINT64_MAX);
    // A file already fixes the number of openings, so --count is refused beside it.
    f->excludes(n);
}

bool ChargerOuvertures(const char* commande, const SourceOuvertures& s, int32_t defaut,
                       std::vector<Damier>& ouvertures) {
    // A file name takes precedence, and then the count, the seed and the number of men are not
    // used.
    if (!s.fichier.empty()) {
        std::string texte, erreur;
        // The text is parsed only if it was read, and both steps leave their reason in the same
        // string, so one message serves for either failure.
        if (!LireFichierEntier(s.fichier.c_str(), texte, erreur) ||
            !LireOuvertures(texte, ouvertures, erreur)) {
            Refus(commande, s.fichier + ": " + erreur);
            return false;
        }
        return true;
    }
    // A count of 0 means that --count was not given, as the option starts at 1: with defaut at 50,
    // 50 openings are generated.
    const int32_t nombre = s.nombre > 0 ? s.nombre : defaut;
    ouvertures = GenererOuvertures(nombre, s.graine, s.hommes);
    // The generator may find fewer openings than asked for. That is refused, so a caller that gets
    // true from this branch has at least the number wanted.
    if (static_cast<int32_t>(ouvertures.size()) < nombre) {
        Refus(commande, "only " + std::to_string(ouvertures.size()) + " open positions with " +
                            std::to_string(s.hommes) + " men for seed " + std::to_string(s.graine));
        return false;
    }
    return true;
}

// Hands the records to lu one at a time, numbered from 1, without keeping them. lu returns false
// to stop early, which is not a failure: the result is still true if the reader met no error.
bool LireFichierEnregistrements(const char* commande, const std::string& fichier,
                                const std::function<bool(const Enregistrement&, int32_t)>& lu) {
    const bool entree = fichier == "-";
    std::FILE* flux = entree ? stdin : std::fopen(fichier.c_str(), "rb");
    if (!flux) {
        std::fprintf(stderr, "brandovel-cli %s: %s: %s\n", commande, fichier.c_str(),
                     std::strerror(errno));
        return false;
    }
    LecteurEnregistrements lecteur(flux);
    int32_t numero = 0;
    bool suite = true;
    // suite is tested before Suivant, so no further record is read once lu has asked to stop. The
    // same e is filled again at each turn, so lu must copy what it wants to keep.
    for (Enregistrement e; suite && lecteur.Suivant(e);)
        suite = lu(e, ++numero);
    // Standard input was not opened here, so it is left open.
    if (!entree) std::fclose(flux); // only read: nothing to lose
    // Suivant ends the loop on a fault as well as at the end of the file, and this tells the two
    // apart. The records before the fault have already gone through lu, so a caller that gets
    // false may have to discard what it gathered.
    if (const auto& f = lecteur.Erreur()) {
        std::fprintf(stderr, "brandovel-cli %s: %s: record %d, line %d: %s\n", commande,
                     fichier.c_str(), f->enregistrement, f->ligne, f->message.c_str());
        return false;
    }
    return true;
}
