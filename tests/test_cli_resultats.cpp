// The tournament's results file from the console: checked before the games, replaced whole or
// not at all, written through links, into pipes and devices, never over a directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "AidesCli.h"

// The results file is replaced whole or not at all: when no file of its size can be written the
// tournament refuses before playing, and the old results stay as they were.
TEST_F(Cli, ResultatsDuTournoiIntacts) {
    const fs::path resultats = Ecrit("ResultaTournoi", "old results\n");
    const Sortie s = Shell("trap \"\" XFSZ; ulimit -f 1; exec CLI tournament --output " +
                           resultats.string() + " >" + (dossier / "out").string());
    EXPECT_EQ(s.code, 1);
    EXPECT_NE(s.err.find("cannot write the results file"), std::string::npos) << s.err;
    EXPECT_EQ(Lit(dossier / "out"), "") << "no game was played";
    EXPECT_EQ(Lit(resultats), "old results\n");
    int fichiers = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier))
        ++fichiers;
    EXPECT_EQ(fichiers, 3) << "out, err and the results: no temporary file left";
}

// The results file is written through links, into pipes and devices, never over a directory,
// and under any name the file system takes.
TEST_F(Cli, ResultatsSelonLaCible) {
    const std::string resultats = Lit(Golden / "ResultaTournoi");
    const std::string lignes = Lit(Golden / "tournament.txt");
    fs::create_directories(dossier / "ailleurs");
    const fs::path vrai = Ecrit("ailleurs/vrai", "old results\n");
    fs::permissions(vrai, fs::perms(0640));
    fs::create_symlink("ailleurs/vrai", dossier / "lien");
    // The test holds both ends of the pipe: the program's opening does not wait for a reader.
    ASSERT_EQ(::mkfifo((dossier / "tube").c_str(), 0644), 0);
    const int tube = ::open((dossier / "tube").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(tube, 0);
    const bool appareil = ::mknod((dossier / "nul").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    fs::create_directories(dossier / "dossier");
    const std::string nomLong(250, 'r');

    const std::string out = (dossier / "out").string();
    const struct {
        const char* nom;
        std::string ligne;
        int code;
        bool joue; // the games were played
        const char* message;
    } cas[] = {
        {"link", "CLI tournament --output " + (dossier / "lien").string() + " >" + out, 0, true,
         ""},
        {"pipe", "CLI tournament --output " + (dossier / "tube").string() + " >" + out, 0, true,
         ""},
        {"device", "CLI tournament --output " + (dossier / "nul").string() + " >" + out, 0, true,
         ""},
        {"directory", "CLI tournament --output " + (dossier / "dossier").string() + " >" + out, 1,
         false, "Is a directory"},
        {"250 characters",
         "cd " + dossier.string() + " && CLI tournament --output " + nomLong + " >" + out, 0, true,
         ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (std::string(c.nom) == "device" && !appareil) continue;
        const Sortie s = Shell(c.ligne);
        EXPECT_EQ(s.code, c.code) << s.err;
        EXPECT_EQ(Lit(out), c.joue ? lignes : "");
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
    EXPECT_TRUE(fs::is_symlink(dossier / "lien"));
    EXPECT_EQ(fs::read_symlink(dossier / "lien"), "ailleurs/vrai");
    EXPECT_EQ(Lit(vrai), resultats);
    EXPECT_EQ(fs::status(vrai).permissions(), fs::perms(0640)) << "the mode is kept";
    EXPECT_EQ(fs::symlink_status(dossier / "tube").type(), fs::file_type::fifo);
    std::string recu(2 * resultats.size(), '\0');
    const ssize_t n = ::read(tube, recu.data(), recu.size());
    recu.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    EXPECT_EQ(recu, resultats) << "the pipe's reader got the results";
    ::close(tube);
    if (appareil) {
        EXPECT_EQ(fs::symlink_status(dossier / "nul").type(), fs::file_type::character);
    }
    EXPECT_TRUE(fs::is_empty(dossier / "dossier"));
    EXPECT_EQ(Lit(dossier / nomLong), resultats);
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    std::vector<std::string> attendus = {"ailleurs", "dossier", "err",  "lien",
                                         "out",      "tube",    nomLong};
    if (appareil) attendus.push_back("nul");
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(noms, attendus) << "no temporary left";
}

// The results file becomes unwritable after the early check, while the games are played (a
// file size limit set on the running program: it binds root too, where permissions do not):
// the games all go on, then exit 1 with a message, the old results whole and nothing left.
TEST_F(Cli, ResultatsPerdusPendantLesParties) {
    const fs::path resultats = Ecrit("ResultaTournoi", "old results\n");
    // A full pipe for standard output: the program's first line, written once its check and
    // its first game are behind it, waits there until the limit is set.
    int tube[2];
    ASSERT_EQ(::pipe2(tube, O_CLOEXEC), 0);
    ::fcntl(tube[1], F_SETPIPE_SZ, 4096);
    ASSERT_EQ(::fcntl(tube[1], F_SETFL, O_NONBLOCK), 0);
    std::string rempli;
    for (ssize_t n; (n = ::write(tube[1], "#", 1)) == 1;)
        rempli += '#';
    ASSERT_EQ(errno, EAGAIN);

    int erreurs[2]; // a pipe too: the limit binds regular files only
    ASSERT_EQ(::pipe2(erreurs, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // the write past the limit fails instead
        if (::fcntl(tube[1], F_SETFL, 0) != 0 || ::dup2(tube[1], 1) != 1 ||
            ::dup2(erreurs[1], 2) != 2)
            ::_exit(126);
        ::execl(BRANDOVEL_CLI, BRANDOVEL_CLI, "tournament", "--output", resultats.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(tube[1]);
    ::close(erreurs[1]);
    const std::string appel = "/proc/" + std::to_string(pid) + "/syscall";
    bool enEcriture = false;
    while (!enEcriture) { // until it waits in write(1, ...)
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, WNOHANG), 0) << "ended before its first line";
        enEcriture = Lit(appel).rfind("1 0x1 ", 0) == 0;
        if (!enEcriture) ::usleep(1000);
    }
    const rlimit limite{10, RLIM_INFINITY};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &limite, nullptr), 0);

    std::string sortie;
    char tampon[4096];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
        sortie.append(tampon, static_cast<std::size_t>(n));
    ::close(tube[0]);
    std::string err;
    for (ssize_t n; (n = ::read(erreurs[0], tampon, sizeof tampon)) > 0;)
        err.append(tampon, static_cast<std::size_t>(n));
    ::close(erreurs[0]);
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 1);
    EXPECT_EQ(sortie, rempli + Lit(Golden / "tournament.txt")) << "all the games were played";
    EXPECT_NE(err.find("cannot write the results file"), std::string::npos) << err;
    EXPECT_EQ(Lit(resultats), "old results\n");
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, std::vector<std::string>{"ResultaTournoi"}) << "no temporary left";
}
