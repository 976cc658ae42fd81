#pragma once
// The console's tests run the real brandovel-cli as a user does: a fixture with a directory of
// its own, the program run on arguments and input, the program as a child whose output is read
// as it comes and which is interrupted, and position files built row by row.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

// brandovel-cli as a child process, its standard input a file and its outputs pipes read as
// they come: a test waits for a line that says the program is where it wants it, then
// interrupts or kills it while it is still at work. Dropped while running, the child is killed and
// reaped.
class ConsoleEnfant {
  public:
    ConsoleEnfant(const std::vector<std::string>& arguments, const fs::path& entree) {
        int out[2], err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
        // A small pipe: once the test stops reading, the child soon waits on its next write
        // and cannot run far past the line the test waited for.
        ::fcntl(out[1], F_SETPIPE_SZ, 4096);
        std::vector<std::string> args{BRANDOVEL_CLI};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int in = ::open(entree.c_str(), O_RDONLY);
            if (in < 0 || ::dup2(in, 0) != 0 || ::dup2(out[1], 1) != 1 || ::dup2(err[1], 2) != 2)
                ::_exit(126);
            ::signal(SIGINT, SIG_DFL);
            ::execv(BRANDOVEL_CLI, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        fd_[0] = out[0];
        fd_[1] = err[0];
    }
    ~ConsoleEnfant() {
        if (pid_ > 0 && !fini_) {
            ::kill(pid_, SIGKILL);
            Fin();
        }
        for (int& fd : fd_)
            if (fd >= 0) ::close(fd);
    }
    ConsoleEnfant(const ConsoleEnfant&) = delete;
    ConsoleEnfant& operator=(const ConsoleEnfant&) = delete;

    bool Lance() const { return pid_ > 0 && fd_[0] >= 0; }

    // Reads until `texte` shows on standard output (standard error with `surErreur`); false
    // when the program's outputs close first. The ceiling only guards a test that would hang.
    bool Attendre(const std::string& texte, bool surErreur = false) {
        const std::string& lu = surErreur ? sortie_.err : sortie_.out;
        while (lu.find(texte) == std::string::npos)
            if (!Lire(PLAFOND_MS)) return false;
        return true;
    }
    void Signal(int s) const { ::kill(pid_, s); }

    // Reads the rest of the output and waits for the end: the exit status, or 128 + the signal
    // that ended it.
    Sortie Fin() {
        while (Lire(PLAFOND_MS)) {
        }
        int statut = 0;
        if (!fini_ && ::waitpid(pid_, &statut, 0) == pid_) {
            fini_ = true;
            sortie_.code = WIFEXITED(statut)     ? WEXITSTATUS(statut)
                           : WIFSIGNALED(statut) ? 128 + WTERMSIG(statut)
                                                 : -1;
        }
        return sortie_;
    }

  private:
    static constexpr int PLAFOND_MS = 120'000;

    // Takes what either pipe holds; false once both are closed or nothing came in time.
    bool Lire(int attente) {
        pollfd p[2] = {{fd_[0], POLLIN, 0}, {fd_[1], POLLIN, 0}};
        if ((fd_[0] < 0 && fd_[1] < 0) || ::poll(p, 2, attente) <= 0) return false;
        for (int i = 0; i < 2; ++i) {
            if (p[i].revents == 0) continue;
            char tampon[4096];
            const ssize_t n = ::read(fd_[i], tampon, sizeof tampon);
            if (n > 0) {
                (i == 0 ? sortie_.out : sortie_.err).append(tampon, static_cast<std::size_t>(n));
            } else {
                ::close(fd_[i]);
                fd_[i] = -1;
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_[2] = {-1, -1};
    bool fini_ = false;
    Sortie sortie_{-1, "", ""};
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
