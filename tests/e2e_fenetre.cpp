// The real program in a real X server (run under xvfb-run by CTest), driven as a user drives
// it: xdotool moves the mouse and presses keys, ImageMagick's `import` takes screenshots.
// Every wait polls with a deadline or wakes on the event itself; nothing sleeps for a fixed
// long time.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs a shell command; its standard output, without the last line end.
std::string Sortie(const std::string& commande) {
    std::string texte;
    if (FILE* f = ::popen(commande.c_str(), "r")) {
        char tampon[4096];
        for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;)
            texte.append(tampon, n);
        ::pclose(f);
    }
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r'))
        texte.pop_back();
    return texte;
}

bool Attendre(const std::function<bool()>& condition, std::chrono::milliseconds delai = 20s) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (std::chrono::steady_clock::now() < fin) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

struct Couleur {
    int r, g, b;
    int Somme() const { return r + g + b; }
    bool Bois() const { return r > 150 && r - b > 40; } // the board's wood
};

// A screenshot of the whole screen, from `import` as a binary PPM.
struct Ecran {
    int largeur = 0, hauteur = 0;
    std::string pixels;

    static Ecran Prendre() {
        Ecran e;
        const std::string ppm = Sortie("import -window root -depth 8 ppm:- 2>/dev/null");
        std::istringstream in(ppm);
        std::string magique;
        int maximum = 0;
        in >> magique >> e.largeur >> e.hauteur >> maximum;
        in.get();
        if (magique != "P6" || maximum != 255) return {};
        e.pixels = ppm.substr(static_cast<size_t>(in.tellg()));
        if (e.pixels.size() < static_cast<size_t>(e.largeur) * e.hauteur * 3) return {};
        return e;
    }
    Couleur Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * largeur + x) * 3;
        auto c = [&](size_t k) { return static_cast<unsigned char>(pixels[i + k]); };
        return {c(0), c(1), c(2)};
    }
};

// What a window manager sends when the user clicks a window's close button: WM_DELETE_WINDOW.
bool DemanderFermeture(const std::string& fenetre) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Window w = std::stoul(fenetre);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool envoye = XSendEvent(d, w, False, NoEventMask, &e) != 0;
    XFlush(d);
    XCloseDisplay(d);
    return envoye;
}

std::string Lit(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class FenetreReelle : public testing::Test {
  protected:
    pid_t pid = -1;
    std::string fenetre;
    int fx = 0, fy = 0; // the window's top left corner on the screen
    int gx = 0, gy = 0; // the board picture's
    fs::path dossier = fs::temp_directory_path() / ("brandovel-e2e-" + std::to_string(::getpid()));

    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
        fs::create_directories(dossier);
        const std::string programme = BRANDOVEL_PROGRAMME;
        char* arguments[] = {const_cast<char*>(programme.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
        ASSERT_EQ(::posix_spawn(&pid, programme.c_str(), &actions, nullptr, arguments, environ), 0);
        posix_spawn_file_actions_destroy(&actions);

        fenetre = Sortie("timeout 30 xdotool search --sync --onlyvisible --name '^Brandovel$' "
                         "| head -1");
        ASSERT_FALSE(fenetre.empty()) << "the window titled Brandovel did not appear";
        ASSERT_TRUE(Attendre([&] { return TrouverPlateau(); })) << "the board was not painted";
    }

    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        fs::remove_all(dossier);
    }

    // The board is the wood square to the right of the buttons; its ball stands on the centre.
    bool TrouverPlateau() {
        const std::string geometrie = Sortie("xdotool getwindowgeometry --shell " + fenetre);
        fx = fy = -1;
        std::istringstream in(geometrie);
        for (std::string ligne; std::getline(in, ligne);) {
            if (ligne.rfind("X=", 0) == 0) fx = std::stoi(ligne.substr(2));
            if (ligne.rfind("Y=", 0) == 0) fy = std::stoi(ligne.substr(2));
        }
        const Ecran e = Ecran::Prendre();
        if (fx < 0 || e.largeur == 0) return false;
        // The picture's left edge is 208 pixels into the window; the menu bar's height, above
        // it, depends on the font: scan down for the wood.
        gx = fx + 208;
        for (gy = fy; gy < fy + 120 && gy < e.hauteur; ++gy)
            if (e.Pixel(gx + 4, gy).Bois() && e.Pixel(gx + 4, gy + 1).Bois()) break;
        if (gy >= fy + 120) return false;
        return Pierre(e, 10, 10) == 'B';
    }

    int X(int colonne) const { return gx + 15 + 25 * (colonne - 1); }
    int Y(int rangee) const { return gy + 15 + 25 * (rangee - 1); }

    // What an intersection shows: '+' empty, 'W' a white man, 'w' a white man with a dark dot,
    // 'B' the black ball (with or without a mark).
    char Pierre(const Ecran& e, int colonne, int rangee) const {
        const Couleur centre = e.Pixel(X(colonne), Y(rangee));
        const Couleur bord = e.Pixel(X(colonne) + 8, Y(rangee) + 1);
        if (bord.Bois()) return '+';
        if (bord.Somme() > 550) return centre.Somme() < 200 ? 'w' : 'W';
        if (bord.Somme() < 250) return 'B';
        return '?';
    }

    std::string Plateau(const Ecran& e) const {
        std::string s;
        for (int y = 1; y <= 19; ++y)
            for (int x = 1; x <= 19; ++x)
                s += Pierre(e, x, y);
        return s;
    }

    void Clic(int x, int y) {
        Sortie("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }

    // Opens a menu of the menu bar (0 Fichier … 4 Parametres) and chooses its entry `n` (1 is
    // the first) with the keyboard.
    void Menu(int menu, int n) {
        Clic(fx + 25,
             (fy + gy - 8) / 2); // the menu bar lies between the window's top and the board
        std::string touches;
        for (int i = 0; i < menu; ++i)
            touches += " Right";
        for (int i = 0; i < n; ++i)
            touches += " Down";
        Sortie("xdotool key --delay 80" + touches + " Return");
    }

    // Sends the close request and waits for the program's end, woken by the end itself (its
    // pidfd becomes readable); a minute's ceiling only guards a program that never ends. Its
    // exit status and how long it took, or -1 when it did not end.
    int Fermer(double& secondes) {
        const int fin = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (fin < 0) return -1;
        const auto debut = std::chrono::steady_clock::now();
        if (!DemanderFermeture(fenetre)) {
            ::close(fin);
            return -1;
        }
        pollfd attente{fin, POLLIN, 0};
        const bool fini = ::poll(&attente, 1, 60'000) == 1;
        secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        ::close(fin);
        int statut = -1;
        if (!fini || ::waitpid(pid, &statut, 0) != pid) return -1;
        pid = -1;
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    }

    // Another visible window of the program's (a dialog), whatever its title.
    std::string Dialogue() {
        std::istringstream in(
            Sortie("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
        for (std::string w; in >> w;)
            if (w != fenetre && !Sortie("xdotool getwindowname " + w).empty()) return w;
        return {};
    }

    // The other visible windows titled Brandovel: message boxes.
    std::string Boite() {
        std::istringstream in(Sortie("xdotool search --onlyvisible --name '^Brandovel$'"));
        for (std::string w; in >> w;)
            if (w != fenetre) return w;
        return {};
    }
};

} // namespace

TEST_F(FenetreReelle, UnePartieALaSouris) {
    const std::string depart = Plateau(Ecran::Prendre());
    ASSERT_EQ(std::count(depart.begin(), depart.end(), '+'), 360) << depart;

    // A man on column 4, row 4: a white stone with its dark dot, then Introspect's reply.
    Clic(X(4), Y(4));
    std::string apres;
    ASSERT_TRUE(Attendre([&] {
        apres = Plateau(Ecran::Prendre());
        return apres[3 * 19 + 3] == 'W' && std::count(apres.begin(), apres.end(), '+') < 359;
    })) << apres;
    const int marques = static_cast<int>(std::count(apres.begin(), apres.end(), 'w'));
    EXPECT_EQ(marques, 1) << "the reply's man carries the only dark dot: " << apres;
    EXPECT_EQ(std::count(apres.begin(), apres.end(), 'B'), 1) << apres;

    // A click on a man: "Coup Illegal!" in a box, closed with the keyboard.
    Clic(X(4), Y(4));
    std::string boite;
    ASSERT_TRUE(Attendre([&] { return !(boite = Boite()).empty(); })) << "no message box";
    Sortie("xdotool windowfocus --sync " + boite + " key Return");
    ASSERT_TRUE(Attendre([&] { return Boite().empty(); })) << "the box did not close";
    EXPECT_EQ(Plateau(Ecran::Prendre()), apres) << "the illegal click changed nothing";

    // "Nouvelle Partie": the ball alone on the centre again.
    Clic(fx + 40 + 48, gy + 12); // the button is level with the board, 40 pixels in
    ASSERT_TRUE(Attendre([&] { return Plateau(Ecran::Prendre()) == depart; }));

    // Quit through the menu: Fichier, then its fifth entry.
    Clic(fx + 25, (fy + gy - 8) / 2); // the menu bar lies between the window's top and the board
    Sortie("xdotool key --delay 50 Down Down Down Down Down Return");
    int statut = -1;
    ASSERT_TRUE(Attendre([&] { return ::waitpid(pid, &statut, WNOHANG) == pid; }, 10s))
        << "the program did not quit";
    pid = -1;
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
}

// The window's close button during a tournament: the games stop, the program ends at once with
// status 0, and the results file of an earlier tournament is left as it was.
TEST_F(FenetreReelle, FermetureDuranteLeTournoi) {
    const std::string ancien = "an earlier tournament's results\n";
    std::ofstream(dossier / "ResultaTournoi", std::ios::binary) << ancien;
    const std::string depart = Plateau(Ecran::Prendre());
    Menu(3, 1); // Tournoi, Lancer Tournoi
    ASSERT_TRUE(Attendre([&] {
        const std::string p = Plateau(Ecran::Prendre());
        return std::count(p.begin(), p.end(), '+') < 358;
    })) << "the tournament's games did not start";
    double secondes = 0;
    EXPECT_EQ(Fermer(secondes), 0);
    std::printf("closed during the tournament in %.3f s\n", secondes);
    EXPECT_EQ(Lit(dossier / "ResultaTournoi"), ancien) << "nothing half done is written";
}

// The close button while the computer thinks over columns of men (a reply that takes seconds
// when left to finish): the search is cancelled and the program ends at once with status 0.
TEST_F(FenetreReelle, FermeturePendantUneReponseLongue) {
    const fs::path position = fs::path(BRANDOVEL_POSITIONS) / "reponse-lente.korv";
    Menu(2, 2); // Joueur Droit, Tulvane (a menu opened with Right has its first entry lit)
    Menu(0, 3); // Fichier, Ouvrir Position: the dialog takes the file's name
    std::string dialogue;
    ASSERT_TRUE(Attendre([&] { return !(dialogue = Dialogue()).empty(); })) << "no file dialog";
    Sortie("xdotool windowfocus --sync " + dialogue + " type --delay 5 '" + position.string() +
           "'");
    Sortie("xdotool key Return");
    ASSERT_TRUE(Attendre([&] {
        const std::string p = Plateau(Ecran::Prendre());
        // The file's men: column 4 full, column 1 empty.
        return std::count(p.begin(), p.end(), '+') < 300 && p[3] == 'W' && p[18 * 19 + 3] == 'W' &&
               p[0] == '+';
    })) << "the position did not open";
    // The name's completion list may outlive the dialog: a click beside the board closes it.
    if (!Dialogue().empty()) Clic(fx + 120, gy + 450);
    ASSERT_TRUE(Attendre([&] { return Dialogue().empty(); }));

    Clic(X(1), Y(1)); // a man in the corner: Tulvane, on the right, starts thinking
    ASSERT_TRUE(Attendre([&] { return Plateau(Ecran::Prendre())[0] == 'w'; }))
        << "the human's man and its dot were not drawn: " << Plateau(Ecran::Prendre());
    double secondes = 0;
    EXPECT_EQ(Fermer(secondes), 0);
    std::printf("closed during a reply in %.3f s\n", secondes);
}

// Ctrl+Z in the real window takes back the man and the reply: the starting board comes back on
// the screen; H rings the adviser's choice and plays nothing; the next click takes the ring
// away.
TEST_F(FenetreReelle, AnnulerEtConseilAuClavier) {
    const std::string depart = Plateau(Ecran::Prendre());
    Clic(X(4), Y(4));
    std::string apres;
    ASSERT_TRUE(Attendre([&] {
        apres = Plateau(Ecran::Prendre());
        return apres[3 * 19 + 3] == 'W' && std::count(apres.begin(), apres.end(), '+') < 359;
    })) << apres;

    Sortie("xdotool windowfocus --sync " + fenetre + " key ctrl+z");
    ASSERT_TRUE(Attendre([&] { return Plateau(Ecran::Prendre()) == depart; }))
        << Plateau(Ecran::Prendre());

    // The ring is blue: some pixels of the board turn blue, none of the stones move.
    auto bleus = [&] {
        const Ecran e = Ecran::Prendre();
        int n = 0;
        for (int y = gy; y < gy + 480; ++y)
            for (int x = gx; x < gx + 480; ++x) {
                const Couleur c = e.Pixel(x, y);
                n += c.b > 150 && c.r < 100;
            }
        return n;
    };
    EXPECT_EQ(bleus(), 0);
    Sortie("xdotool windowfocus --sync " + fenetre + " key h");
    ASSERT_TRUE(Attendre([&] { return bleus() > 20; })) << "no ring";
    EXPECT_EQ(Plateau(Ecran::Prendre()), depart) << "the hint played nothing";
    Clic(gx + 477, gy + 477); // beside the intersections: nothing but the ring goes
    ASSERT_TRUE(Attendre([&] { return bleus() == 0; }));
    EXPECT_EQ(Plateau(Ecran::Prendre()), depart);
}
