#pragma once
// The console's tests run the real brandovel-cli as a user does: a fixture with a directory of
// its own, the program run on arguments and input, and position files built row by row.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

inline const fs::path Golden = BRANDOVEL_GOLDEN;

inline std::string Lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string l; std::getline(flux, l);)
        lignes.push_back(l);
    return lignes;
}

struct Sortie {
    int code;
    std::string out, err;
};

class Cli : public testing::Test {
  protected:
    fs::path dossier = fs::temp_directory_path() / ("brandovel-cli-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dossier); }
    void TearDown() override { fs::remove_all(dossier); }

    fs::path Ecrit(const std::string& nom, const std::string& texte) {
        std::ofstream(dossier / nom, std::ios::binary) << texte;
        return dossier / nom;
    }

    Sortie Lance(const std::string& arguments, const std::string& entree = "") {
        const fs::path in = Ecrit("stdin", entree);
        const std::string commande = std::string(BRANDOVEL_CLI) + " " + arguments + " <" +
                                     in.string() + " >" + (dossier / "out").string() + " 2>" +
                                     (dossier / "err").string();
        const int statut = std::system(commande.c_str());
        return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, Lit(dossier / "out"),
                Lit(dossier / "err")};
    }
    // A shell command line in which CLI stands for the program; standard error is captured.
    Sortie Shell(std::string ligne) {
        for (std::size_t i; (i = ligne.find("CLI")) != std::string::npos;)
            ligne.replace(i, 3, BRANDOVEL_CLI);
        const std::string commande =
            "sh -c '" + ligne + "' 2>" + (dossier / "err").string() + " </dev/null";
        const int statut = std::system(commande.c_str());
        return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, "", Lit(dossier / "err")};
    }
};

inline std::string Plateau(const std::string& lignes) {
    std::string t = "/ - - - - - - - - - - - - - - - - - - - \\\n";
    t += lignes;
    t += "\\- - - - - - - - - - - - - - - - - - - / \n!\n";
    return t;
}

// A row with the ball on column `balle` and a man on column `homme` (0: none).
inline std::string Rangee(int balle, int homme) {
    std::string l = "| ";
    for (int x = 1; x <= 19; ++x)
        l += x == balle ? "@ " : x == homme ? "O " : "+ ";
    return l + "| \n";
}

// Ball on column 10 of row 10, and a man on column `homme` of that row (0: none).
inline std::string Position(int homme) {
    std::string lignes;
    for (int y = 1; y <= 19; ++y)
        lignes += y == 10 ? Rangee(10, homme) : Rangee(0, 0);
    return Plateau(lignes);
}
