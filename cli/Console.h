#pragma once
// What every command of brandovel-cli shares: its exit statuses, how player names, sides,
// position files and numbers are taken from the command line.
// Output formats are parsed by other programs: keep them exact.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Damier.h"
#include "Partie.h"

constexpr int EXIT_ERREUR = 1; // a file that does not read, output that cannot be written
constexpr int EXIT_USAGE = 2;  // wrong arguments

// left, gauche, 1 or right, droit, 2 (any case); -1 when unknown.
int32_t CoteDepuisNom(const std::string& texte);

// An option `nom` naming a player, checked against the roster (Humain only where permitted);
// TypeDepuisNom reads it afterwards.
CLI::Option* OptionJoueur(CLI::App* c, const std::string& nom, std::string& joueur,
                          const std::string& aide, bool humainPermis);
// The required --side, checked; CoteDepuisNom reads it afterwards.
CLI::Option* OptionCote(CLI::App* c, std::string& cote, const std::string& aide);
// The required position file FILE, "-" for standard input; several for a command that takes
// them in turn.
CLI::Option* OptionFichier(CLI::App* c, std::string& fichier);
CLI::Option* OptionFichiers(CLI::App* c, std::vector<std::string>& fichiers);

// A number option held between `min` and `max`, both of the option's own type.
template <typename T>
CLI::Option* OptionNombre(CLI::App* c, const std::string& nom, T& valeur, const std::string& aide,
                          std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return c->add_option(nom, valeur, aide)->check(CLI::Range(min, max));
}

// Reads FILE ("-" for standard input); prints the reason and returns false when it fails.
bool LitPosition(const std::string& fichier, Damier& d);
