#pragma once
// What the arena's commands (openings, match, replay, ladder) share: refusals, kinds named on the
// command line, numbers as they print them, and where a match's openings come from.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Damier.h"
#include "Joueurs.h"
#include "Ouvertures.h"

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

// Adds `match` (its own file).
void AjouterCommandeMatch(CLI::App& app, int& code);
