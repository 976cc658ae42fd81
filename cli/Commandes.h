#pragma once
// The commands of brandovel-cli, a group to a file. Each function adds its group's
// subcommands to the program; the one that runs leaves its exit status in `statut`.
#include <CLI/CLI.hpp>

void AjouterCommandesPosition(CLI::App& app, int& statut); // search, successors, eval
void AjouterCommandeAnalyse(CLI::App& app, int& statut);   // analyse
void AjouterCommandeBench(CLI::App& app, int& statut);     // bench
void AjouterCommandesParties(CLI::App& app, int& statut);  // game, tournament
void AjouterCommandeSolve(CLI::App& app, int& statut);     // solve
void AjouterCommandeOpenings(CLI::App& app, int& statut);  // openings
void AjouterCommandeMatch(CLI::App& app, int& statut);     // match
void AjouterCommandeReplay(CLI::App& app, int& statut);    // replay
void AjouterCommandeLadder(CLI::App& app, int& statut);    // ladder
void AjouterCommandeReview(CLI::App& app, int& statut);    // review
