// brandovel-cli: the console companion. Same game code as the window, for engine work,
// scripts and tests. The commands live a group to a file (Commandes.h); this file holds the
// program: its options, and the check of its standard output.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Commandes.h"
#include "Console.h"
#include "Version.h"

namespace {

// Standard output lost (full disk, closed, a broken pipe) is a failure, as for the core
// utilities: every command's output is checked once, when it is flushed and closed.
int FermerSortie(int code) {
    errno = 0;
    std::cout.flush();
    bool perdu = !std::cout.good() || std::ferror(stdout) != 0;
    if (std::fflush(stdout) != 0) perdu = true;
    int erreur = errno;
    if (std::fclose(stdout) != 0) {
        perdu = true;
        if (erreur == 0) erreur = errno;
    }
    if (!perdu) return code;
    std::fprintf(stderr, "brandovel-cli: write error on standard output: %s\n",
                 erreur != 0 ? std::strerror(erreur) : "output lost");
    return code == 0 ? EXIT_ERREUR : code;
}

// With standard output closed, the next file opened would take its descriptor and receive the
// output meant for it: keep the descriptor taken by a read-only /dev/null, so every write to
// standard output fails and is reported.
void GarderSortieFermee() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        const int fd = ::open("/dev/null", O_RDONLY);
        if (fd >= 0 && fd != STDOUT_FILENO) ::close(fd);
    }
}

int Principal(int argc, char** argv) {
    CLI::App app{"Brandovel console companion: searches, successors, evaluations and benchmarks "
                 "with the game's own engine."};
    app.name("brandovel-cli");
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", std::string("brandovel-cli ") + BRANDOVEL_VERSION,
                         "print the version and exit");

    // The order here is the order of the help's list of commands.
    int statut = EXIT_USAGE; // the command that runs sets it
    AjouterCommandesPosition(app, statut);
    AjouterCommandeAnalyse(app, statut);
    AjouterCommandeBench(app, statut);
    AjouterCommandesParties(app, statut);
    AjouterCommandeSolve(app, statut);
    AjouterCommandeOpenings(app, statut);
    AjouterCommandeMatch(app, statut);
    AjouterCommandeReplay(app, statut);
    AjouterCommandeLadder(app, statut);
    AjouterCommandeReview(app, statut);

    try {
        app.parse(argc, argv); // runs the command given
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : EXIT_USAGE;
    }
    return statut;
}

} // namespace

int main(int argc, char** argv) {
    GarderSortieFermee();
    return FermerSortie(Principal(argc, argv));
}
