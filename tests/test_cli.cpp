// End-to-end checks of brandovel-cli: exact output formats and exit statuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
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

std::string Plateau(const std::string& lignes) {
    std::string t = "/ - - - - - - - - - - - - - - - - - - - \\\n";
    t += lignes;
    t += "\\- - - - - - - - - - - - - - - - - - - / \n!\n";
    return t;
}

std::string Rangee(int balle, int homme) {
    std::string l = "| ";
    for (int x = 1; x <= 19; ++x)
        l += x == balle ? "@ " : x == homme ? "O " : "+ ";
    return l + "| \n";
}

// Ball on column 10 of row 10, and a man on column `homme` of that row (0: none).
std::string Position(int homme) {
    std::string lignes;
    for (int y = 1; y <= 19; ++y)
        lignes += y == 10 ? Rangee(10, homme) : Rangee(0, 0);
    return Plateau(lignes);
}

const fs::path Golden = BRANDOVEL_GOLDEN;

} // namespace

TEST_F(Cli, SearchImprimeValeurBalleEtCoup) {
    // Hurnavi on the left places right in front of the ball: 10 + 18.
    const Sortie s =
        Lance("search --player hurnavi --side left " + Ecrit("p.korv", Position(0)).string());
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out, "value 28\nball 180\n" + Position(11));
    EXPECT_EQ(s.err, "");

    const Sortie stdin = Lance("search --player 7 --side droit -", Position(0));
    EXPECT_EQ(stdin.code, 0);
    EXPECT_EQ(stdin.out, Lit(Golden / "search-introspect-right.txt"));
}

TEST_F(Cli, SuccessorsEtEval) {
    const fs::path p = Ecrit("p.korv", Position(11));
    const Sortie s = Lance("successors --player Dorvel --side right " + p.string());
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out, Lit(Golden / "successors-dorvel.txt"));
    EXPECT_EQ(s.out.substr(0, 13), "count 15\n182 ");

    const Sortie g = Lance("successors --player gusmir --side left --depth 2 " + p.string());
    EXPECT_EQ(g.out.substr(0, 12), "count 2\n180 ");

    EXPECT_EQ(Lance("eval --player Introspect --side left " + p.string()).out, "value 1012\n");
    EXPECT_EQ(Lance("eval --player dorvel --side 2 " + p.string()).out, "value 1060\n");
}

TEST_F(Cli, ErreursClaires) {
    const fs::path bon = Ecrit("p.korv", Position(0));
    const struct {
        std::string arguments;
        int code;
        const char* message;
    } cas[] = {
        {"", 2, "Usage"},
        {"search --player Nobody --side left " + bon.string(), 2, "unknown player"},
        {"search --player Humain --side left " + bon.string(), 2, "unknown player"},
        {"eval --player Dorvel --side up " + bon.string(), 2, "unknown side"},
        {"search --player Dorvel " + bon.string(), 2, "--side is required"},
        {"successors --player 0 --side left --depth 99 " + bon.string(), 2, "depth"},
        {"eval --player Dorvel --side left " + (dossier / "absent.korv").string(), 1,
         "cannot open"},
        {"eval --player Dorvel --side left " + Ecrit("neuf.korv", "| + + @ |\n!\n").string(), 1,
         "row 1 has 3 cells"},
        {"frobnicate", 2, "subcommand"},
        {"analyse --side left " + bon.string(), 2, "give --depth"},
        {"analyse --side left --depth 3 --time 1 " + bon.string(), 2, "excludes"},
        {"analyse --side left --depth 0 " + bon.string(), 2, "depth"},
        {"analyse --player Humain --side left --depth 1 " + bon.string(), 2, "unknown player"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments);
        const Sortie s = Lance(c.arguments);
        EXPECT_EQ(s.code, c.code);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
    for (const std::string& a :
         {std::string("game --left Humain --right Dorvel"), std::string("game --left Dorvel"),
          "tournament --output " + (dossier / "absent" / "r").string()}) {
        const Sortie s = Lance(a);
        EXPECT_NE(s.code, 0) << a;
        EXPECT_NE(s.err, "") << a;
    }
    const Sortie aide = Lance("search --help");
    EXPECT_EQ(aide.code, 0);
    EXPECT_NE(aide.out.find("--player"), std::string::npos);
    const Sortie version = Lance("--version");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("brandovel-cli ") + BRANDOVEL_VERSION_PROJET + "\n");
}

TEST_F(Cli, GameUneLigneParCoup) {
    const Sortie s = Lance("game --left hurnavi --right INTROSPECT");
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out, Lit(Golden / "game-hurnavi-introspect.txt"));

    // From a position: the left player jumps straight into the right goal.
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x)
            l += y != 10 ? "+ " : x == 10 ? "@ " : x > 10 ? "O " : "+ ";
        lignes += l + "| \n";
    }
    const fs::path p = Ecrit("but.korv", Plateau(lignes));
    const Sortie but = Lance("game --left Hurnavi --right Gusmir --position " + p.string());
    EXPECT_EQ(but.out, "move 1 1 1000000 362 -\nresult 1 ball\n");

    // A placement names its cell, the board's first cell included (no "-" for cell 0): with the
    // ball on column 2 of row 1, Gusmir on the right puts its man in front, on cell 0.
    const Sortie pose = Lance("game --left Hurnavi --right Gusmir --position -", Position(0));
    EXPECT_EQ(pose.out.substr(0, 19), "move 1 1 28 180 181");
    std::string coin;
    for (int y = 1; y <= 19; ++y)
        coin += Rangee(y == 1 ? 2 : 0, 0);
    const Sortie zero = Lance("game --left Gusmir --right Gusmir --position -", Plateau(coin));
    EXPECT_EQ(zero.out.substr(0, 43), "move 1 1 -1000000 1 2\nmove 2 2 1000000 1 0\n");
}

// Endless input is refused at once; output that cannot be written is a failure.
TEST_F(Cli, EntreeSansFinEtSortiePerdue) {
    const std::string p = Ecrit("p.korv", Position(0)).string();
    const struct {
        const char* nom;
        std::string ligne;
        const char* message;
    } cas[] = {
        {"/dev/zero", "CLI search --player Simplet --side left /dev/zero", "64 KiB"},
        {"endless pipe", "yes | CLI search --player Simplet --side left -", "64 KiB"},
        {"full disk, search", "CLI search --player Simplet --side left " + p + " >/dev/full",
         "write error"},
        {"full disk, successors", "CLI successors --player Humain --side left " + p + " >/dev/full",
         "write error"},
        {"full disk, game",
         "CLI game --left Hurnavi --right Gusmir --position " + p + " >/dev/full", "write error"},
        {"full disk, help", "CLI --help >/dev/full", "write error"},
        {"closed output, eval", "CLI eval --player Dorvel --side left " + p + " >&-",
         "write error"},
        {"closed output, game", "CLI game --left Hurnavi --right Gusmir --position " + p + " >&-",
         "write error"},
        {"empty position name", "CLI game --left Hurnavi --right Gusmir --position \"\"",
         "cannot open"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Sortie s = Shell(c.ligne);
        EXPECT_EQ(s.code, 1);
        EXPECT_NE(s.err.find(c.message), std::string::npos) << s.err;
    }
    // A position saved with its ball in a goal: the message says what that file is.
    std::string lignes;
    for (int y = 1; y <= 19; ++y)
        lignes += Rangee(0, y == 3 ? 4 : 0);
    const Sortie fini = Lance("eval --player Dorvel --side left -", Plateau(lignes));
    EXPECT_EQ(fini.code, 1);
    EXPECT_NE(fini.err.find("in a goal"), std::string::npos) << fini.err;
}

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

// Several files: one block each, in order, exactly one empty line between blocks and none
// after the last; a file that does not read stops the command there, naming it.
TEST_F(Cli, SearchPlusieursFichiers) {
    const std::string a = Ecrit("a.korv", Position(0)).string();
    const std::string b = Ecrit("b.korv", Position(11)).string();
    const std::string c = Ecrit("c.korv", Position(14)).string();
    const std::string mauvais = Ecrit("mauvais.korv", "| + + @ |\n!\n").string();
    const std::string seul[] = {Lance("search --player Dorvel --side left " + a).out,
                                Lance("search --player Dorvel --side left " + b).out,
                                Lance("search --player Dorvel --side left " + c).out};
    for (const std::string& s : seul)
        ASSERT_EQ(s.substr(0, 6), "value ");
    ASSERT_NE(seul[0], seul[1]);

    const struct {
        const char* nom;
        std::string fichiers;
        std::string entree;
        int code;
        std::string sortie;
        std::string erreur; // what standard error names
    } cas[] = {
        {"two files", a + " " + b, "", 0, seul[0] + "\n" + seul[1], ""},
        {"three, one of them standard input", a + " - " + c, Position(11), 0,
         seul[0] + "\n" + seul[1] + "\n" + seul[2], ""},
        {"the same file twice", b + " " + b, "", 0, seul[1] + "\n" + seul[1], ""},
        {"a bad file in the middle", a + " " + mauvais + " " + c, "", 1, seul[0],
         mauvais + ": row 1 has 3 cells"},
        {"a missing file in the middle",
         a + " " + b + " " + (dossier / "absent.korv").string() + " " + c, "", 1,
         seul[0] + "\n" + seul[1], "absent.korv: cannot open"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const Sortie s = Lance("search --player Dorvel --side left " + k.fichiers, k.entree);
        EXPECT_EQ(s.code, k.code);
        EXPECT_EQ(s.out, k.sortie);
        if (k.erreur.empty()) {
            EXPECT_EQ(s.err, "");
        } else {
            EXPECT_NE(s.err.find(k.erreur), std::string::npos) << s.err;
        }
    }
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

namespace {

std::vector<std::string> Lignes(const std::string& texte) {
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string l; std::getline(flux, l);)
        lignes.push_back(l);
    return lignes;
}

// The integer after `"cle":` in a JSON line; false when the key is not there.
bool EntierJson(const std::string& ligne, const std::string& cle, long long& v) {
    const std::size_t i = ligne.find("\"" + cle + "\":");
    if (i == std::string::npos) return false;
    v = std::stoll(ligne.substr(i + cle.size() + 3));
    return true;
}

// A board with men on a seventh of the cells and the ball in the middle: nothing decided soon,
// and deep searches are slow.
std::string Encombre() {
    std::string lignes;
    for (int y = 1; y <= 19; ++y) {
        std::string l = "| ";
        for (int x = 1; x <= 19; ++x)
            l += x == 10 && y == 10 ? "@ " : (x * 7 + y * 13) % 7 == 0 ? "O " : "+ ";
        lignes += l + "| \n";
    }
    return Plateau(lignes);
}

} // namespace

// One line per depth from 1 up, then the best move, the first of the last line; at the kind's
// own depth the value is search's. From a file and from standard input, as text and as JSON.
TEST_F(Cli, AnalyseProfondeurParProfondeur) {
    const struct {
        const char* nom;
        std::string joueur, cote;
        std::string position;
        bool entree; // from standard input
        bool json;
        int depth; // the kind's own, where the value is search's
    } cas[] = {
        {"Dorvel, a file", "Dorvel", "left", Position(14), false, false, 4},
        {"Tulvane, standard input", "tulvane", "right", Position(11), true, false, 4},
        {"Welkamp, JSON", "5", "left", Position(12), false, true, 4},
        {"Gusmir, standard input, JSON", "Gusmir", "right", Position(9), true, true, 6},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        const std::string fichier = Ecrit("p.korv", k.position).string();
        const std::string source = k.entree ? "-" : fichier;
        const std::string commun = "--player " + k.joueur + " --side " + k.cote + " ";
        const Sortie attendue = Lance("search " + commun + fichier);
        ASSERT_EQ(attendue.code, 0);
        const long long valeur = std::stoll(attendue.out.substr(6));
        const int depth = k.depth;
        const Sortie s = Lance("analyse " + commun + "--depth " + std::to_string(depth) +
                                   (k.json ? " --json " : " ") + source,
                               k.entree ? k.position : "");
        ASSERT_EQ(s.code, 0) << s.err;
        EXPECT_EQ(s.err, "");
        const std::vector<std::string> lignes = Lignes(s.out);
        ASSERT_EQ(static_cast<int>(lignes.size()), depth + 1) << s.out;
        std::string premierCoup;
        for (int d = 1; d <= depth; ++d) {
            const std::string& l = lignes[d - 1];
            if (k.json) {
                ASSERT_EQ(l.front(), '{');
                ASSERT_EQ(l.back(), '}');
                long long v = 0;
                ASSERT_TRUE(EntierJson(l, "depth", v)) << l;
                EXPECT_EQ(v, d);
                for (const char* cle : {"value", "nodes"})
                    EXPECT_TRUE(EntierJson(l, cle, v)) << cle << " in " << l;
                EXPECT_NE(l.find("\"seconds\":"), std::string::npos) << l;
                const std::size_t ligne = l.find("\"line\":[");
                ASSERT_NE(ligne, std::string::npos) << l;
                ASSERT_TRUE(EntierJson(l, "value", v));
                if (d == depth) {
                    EXPECT_EQ(v, valeur);
                    const std::size_t fin = l.find('"', ligne + 9);
                    if (l[ligne + 8] == '"') premierCoup = l.substr(ligne + 9, fin - ligne - 9);
                }
            } else {
                const std::string debut = "depth " + std::to_string(d) + " value ";
                ASSERT_EQ(l.substr(0, debut.size()), debut) << l;
                EXPECT_NE(l.find(" nodes "), std::string::npos) << l;
                EXPECT_NE(l.find(" seconds "), std::string::npos) << l;
                const std::size_t ligne = l.find(" line");
                ASSERT_NE(ligne, std::string::npos) << l;
                if (d == depth) {
                    EXPECT_EQ(std::stoll(l.substr(debut.size())), valeur) << l;
                    if (ligne + 5 < l.size()) {
                        const std::string reste = l.substr(ligne + 6);
                        const std::size_t suivant = reste.find_first_of("mb", 1);
                        premierCoup = reste.substr(
                            0, suivant == std::string::npos ? std::string::npos : suivant - 1);
                    }
                }
            }
        }
        ASSERT_FALSE(premierCoup.empty()) << s.out;
        EXPECT_EQ(lignes.back(),
                  k.json ? "{\"best\":\"" + premierCoup + "\"}" : "best " + premierCoup);
    }
}

// With --time the program ends near its limit, and prints completed depths only, in order.
TEST_F(Cli, AnalyseDansLeTemps) {
    const std::string fichier = Ecrit("p.korv", Encombre()).string();
    for (const double limite : {0.3, 1.0}) {
        SCOPED_TRACE(limite);
        // How soon it stops is the analysis's own test, on a clock of its own (test_analyse).
        const Sortie s = Lance("analyse --player Tulvane --side left --time " +
                               std::to_string(limite) + " " + fichier);
        ASSERT_EQ(s.code, 0) << s.err;
        const std::vector<std::string> lignes = Lignes(s.out);
        ASSERT_GE(lignes.size(), 1u);
        for (std::size_t d = 0; d + 1 < lignes.size(); ++d)
            EXPECT_EQ(lignes[d].substr(0, 6 + std::to_string(d + 1).size() + 1),
                      "depth " + std::to_string(d + 1) + " ")
                << s.out;
        EXPECT_EQ(lignes.back().substr(0, 5), "best ") << s.out;
    }
    const Sortie aide = Lance("analyse --help");
    EXPECT_EQ(aide.code, 0);
    for (const char* option : {"--side", "--player", "--depth", "--time", "--json"})
        EXPECT_NE(aide.out.find(option), std::string::npos) << option;
}

// The verdict of solve, from a file and from standard input; its limits and its arguments.
TEST_F(Cli, SolveVerdicts) {
    std::string lignes;
    for (int y = 1; y <= 19; ++y)
        lignes += y == 10 ? Rangee(17, 18) : Rangee(0, 0);
    const fs::path devant = Ecrit("devant.korv", Plateau(lignes));

    const Sortie gain = Lance("solve --side left " + devant.string());
    EXPECT_EQ(gain.code, 0) << gain.err;
    EXPECT_EQ(gain.out, "win in 1\nline ball 187-189\nproof 1\n");
    EXPECT_EQ(gain.err, "");

    // Whatever the right side does, the left one jumps onto column 19 or into the goal.
    const Sortie perte = Lance("solve --side droit --max-plies 3 -", Plateau(lignes));
    EXPECT_EQ(perte.code, 0) << perte.err;
    EXPECT_EQ(perte.out.substr(0, 15), "loss in 2\nline ") << perte.out;
    EXPECT_NE(perte.out.find("\nproof "), std::string::npos) << perte.out;

    const Sortie inconnu = Lance("solve --side 1 --max-nodes 50 --max-plies 3 -", Position(0));
    EXPECT_EQ(inconnu.code, 0) << inconnu.err;
    EXPECT_EQ(inconnu.out, "unknown after 50 nodes\n");

    const Sortie stats = Lance("solve --side left --stats " + devant.string());
    EXPECT_EQ(stats.err.substr(0, 14), "stats nodes 1 ") << stats.err;

    const struct {
        std::string arguments;
        int code;
        const char* message;
    } erreurs[] = {
        {"solve " + devant.string(), 2, "--side is required"},
        {"solve --side up " + devant.string(), 2, "unknown side"},
        {"solve --side left --max-nodes 0 " + devant.string(), 2, "--max-nodes"},
        {"solve --side left --max-nodes many " + devant.string(), 2, "--max-nodes"},
        {"solve --side left --max-plies 0 " + devant.string(), 2, "--max-plies"},
        {"solve --side left --max-plies 31 " + devant.string(), 2, "--max-plies"},
        {"solve --side left", 2, "FILE is required"},
        {"solve --side left " + (dossier / "absent.korv").string(), 1, "cannot open"},
    };
    for (const auto& e : erreurs) {
        SCOPED_TRACE(e.arguments);
        const Sortie s = Lance(e.arguments);
        EXPECT_EQ(s.code, e.code);
        EXPECT_EQ(s.out, "");
        EXPECT_NE(s.err.find(e.message), std::string::npos) << s.err;
    }
    const Sortie aide = Lance("solve --help");
    EXPECT_EQ(aide.code, 0);
    EXPECT_NE(aide.out.find("--max-plies"), std::string::npos);
}

// A sweep's board is a function of its seed: written again it is the same file, and the
// search reads it, so a slow search the sweep reports can be repeated.
TEST_F(Cli, BalayageRefaitSesPlateaux) {
    std::vector<std::string> plateaux;
    for (const std::string graine : {"6", "10", "3", "4294967295"}) {
        const Sortie s = Lance("bench --sweep-board " + graine);
        ASSERT_EQ(s.code, 0) << graine << ": " << s.err;
        EXPECT_EQ(Lance("bench --sweep-board " + graine).out, s.out) << graine;
        EXPECT_LE(std::count(s.out.begin(), s.out.end(), 'O'), 340) << graine;
        const Sortie lu = Lance("search --player hurnavi --side left -", s.out);
        EXPECT_EQ(lu.code, 0) << graine << ": " << lu.err;
        for (const std::string& autre : plateaux)
            EXPECT_NE(autre, s.out) << graine << ": another seed's board";
        plateaux.push_back(s.out);
    }

    // A sparse board: one line per player, then the slowest searches, each naming its seed.
    const Sortie s = Lance("bench --sweep 1 --seed 6");
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_EQ(s.out.rfind("boards 1 searches 14 cpu-seconds ", 0), 0u) << s.out;
    EXPECT_NE(s.out.find("\nslowest per player:\n"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("\nslowest searches:\n"), std::string::npos) << s.out;
    int lignes = 0;
    for (std::size_t i = 0; (i = s.out.find(" seed 6 ", i)) != std::string::npos; ++i)
        ++lignes;
    EXPECT_EQ(lignes, 7 + 10) << s.out;
}
