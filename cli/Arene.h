#pragma once
// The arena's commands of brandovel-cli: openings, match, replay, ladder.
#include <CLI/CLI.hpp>

// Adds the four subcommands to `app`. The one that runs sets `code` to its exit status during
// app.parse; it stays as it was when none of them was chosen.
void AjouterCommandesArene(CLI::App& app, int& code);
