#pragma once
// What every command of brandovel-cli shares: its exit statuses, how player names, sides,
// position files and numbers are taken from the command line.
// Output formats are parsed by other programs: keep them exact.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Damier.h"
#include "Enregistrement.h"
#include "Joueurs.h"
#include "Ouvertures.h"
#include "Partie.h"
#include "Requete.h"

constexpr int EXIT_ERREUR = 1; // a file that does not read, output that cannot be written
constexpr int EXIT_USAGE = 2;  // wrong arguments

// left, gauche, 1 or right, droit, 2 (any case); -1 when unknown.
int32_t CoteDepuisNom(const std::string& texte);

// An option `nom` naming a player, checked against the roster (Humain and Maitre only where
// permitted); TypeDepuisNom reads it afterwards.
CLI::Option* OptionJoueur(CLI::App* c, const std::string& nom, std::string& joueur,
                          const std::string& aide, bool humainPermis, bool maitrePermis = false);
// The required --side, checked; CoteDepuisNom reads it afterwards.
CLI::Option* OptionCote(CLI::App* c, std::string& cote, const std::string& aide);
// The required position file FILE, "-" for standard input; several for a command that takes
// them in turn.
CLI::Option* OptionFichier(CLI::App* c, std::string& fichier);
CLI::Option* OptionFichiers(CLI::App* c, std::vector<std::string>& fichiers);

// The one reading of every number on the command line: the whole text is a number of T (whole
// for an integral T), finite and from `min` to `max`. Returns "" and sets `valeur` when it is;
// otherwise the plain reason, naming the range and never a bound the user did not choose.
template <typename T> std::string LitNombre(const std::string& texte, T min, T max, T& valeur) {
    auto borne = [](T v) {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(v);
        } else {
            char b[32];
            std::snprintf(b, sizeof b, "%.15g", static_cast<double>(v));
            return std::string(b);
        }
    };
    T v{};
    const char* fin = texte.data() + texte.size();
    const auto [p, ec] = std::from_chars(texte.data(), fin, v);
    bool bon = ec == std::errc{} && p == fin && !texte.empty();
    if constexpr (std::is_floating_point_v<T>) bon = bon && std::isfinite(v);
    if (!bon || v < min || v > max) {
        const std::string cite = texte.size() > 24 ? texte.substr(0, 24) + "..." : texte;
        return "'" + cite + "' is not a" + (std::is_integral_v<T> ? " whole" : "") +
               " number from " + borne(min) + " to " + borne(max);
    }
    valeur = v;
    return {};
}

// The check of a number read by LitNombre between `min` and `max`.
template <typename T> CLI::Validator ValidateurNombre(T min, T max) {
    return CLI::Validator(
        [min, max](std::string& texte) {
            T v{};
            return LitNombre<T>(texte, min, max, v);
        },
        "");
}

// A number option read by LitNombre between `min` and `max`, both of the option's own type.
template <typename T>
CLI::Option* OptionNombre(CLI::App* c, const std::string& nom, T& valeur, const std::string& aide,
                          std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return c->add_option(nom, valeur, aide)->check(ValidateurNombre<T>(min, max));
}
// The same for an option of several numbers, each checked.
template <typename T>
CLI::Option* OptionNombres(CLI::App* c, const std::string& nom, std::vector<T>& valeurs,
                           const std::string& aide, std::type_identity_t<T> min,
                           std::type_identity_t<T> max) {
    return c->add_option(nom, valeurs, aide)->check(ValidateurNombre<T>(min, max));
}

// Seconds of a time budget: from a millisecond to a million seconds.
constexpr double SECONDES_MIN = 0.001;
constexpr double SECONDES_MAX = 1'000'000;
inline CLI::Option* OptionSecondes(CLI::App* c, const std::string& nom, double& valeur,
                                   const std::string& aide) {
    return OptionNombre(c, nom, valeur, aide, SECONDES_MIN, SECONDES_MAX);
}

// Maitre's budget: --time SECONDS a move (default 1), --nodes N in place of the time.
void OptionsMaitre(CLI::App* c, BudgetMaitre& budget);

// --chains human|computer: where a chain of jumps may stop, `defaut` when not given. "human": a
// landing on column 1 or 19 ends it, as a click at the board does; "computer": it may pass over
// them and go on, as the computer players' moves do.
CLI::Option* OptionChaines(CLI::App* c, std::string& regle, const std::string& aide);

// Reads FILE ("-" for standard input); prints the reason and returns false when it fails.
bool LitPosition(const std::string& fichier, Damier& d);

// Says "brandovel-cli COMMAND: MESSAGE" on standard error; returns EXIT_USAGE.
int Refus(const char* commande, const std::string& message);
// A computer player from its name (LireJoueur), or nothing after saying why.
std::optional<JoueurNomme> JoueurDuNom(const char* commande, const std::string& nom);
// The date records carry: today in UTC, or the day of SOURCE_DATE_EPOCH when it is set, so
// that a run can be repeated byte for byte.
std::string DateDuJour();
// v with `chiffres` decimals; inf and -inf as such, never "-0.0".
std::string Nombre(double v, int chiffres);

// Where a match's openings come from: a file, or generated for a seed.
struct SourceOuvertures {
    std::string fichier;
    int32_t nombre = 0;
    uint64_t graine = 1;
    int32_t hommes = HOMMES_OUVERTURE;
};
void OptionsOuvertures(CLI::App* c, SourceOuvertures& s);
// The openings, `defaut` of them when generated without --count; false after saying why.
bool ChargerOuvertures(const char* commande, const SourceOuvertures& s, int32_t defaut,
                       std::vector<Damier>& ouvertures);

// Reads the game records of `fichier` ("-" for standard input) one by one, giving each to
// `lu` with its number in the file (from 1) until `lu` answers false. A file that cannot be
// opened or a record that does not read is said, named with its file, record and line, as
// "brandovel-cli COMMAND: ..."; false then.
bool LireFichierEnregistrements(const char* commande, const std::string& fichier,
                                const std::function<bool(const Enregistrement&, int32_t)>& lu);
