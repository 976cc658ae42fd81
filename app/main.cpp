// Brandovel: the game window.
#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "TBrandovel.h"
#include "Traductions.h"
#include "Version.h"

namespace {
const char* const Usage = "Usage: brandovel [--help] [--version] [Qt options]\n";

// The options QApplication and QGuiApplication take for themselves (qt6options(7)), each with
// one or two dashes: those that take a value (also as -option=value), those that take none,
// and those that take a value only after "=".
constexpr std::string_view OptionsQtAvecValeur[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::string_view OptionsQtSansValeur[] = {"reverse", "widgetcount", "nograb", "dograb",
                                                    "sync"};
constexpr std::string_view OptionsQtEgal[] = {"qmljsdebugger", "dialogs", "fontengine"};

template <std::size_t N> bool Parmi(std::string_view nom, const std::string_view (&liste)[N]) {
    for (std::string_view o : liste)
        if (nom == o) return true;
    return false;
}

// Every argument is ours (--help, --version) or Qt's; anything else is refused before a window
// opens, so a mistyped option does not silently start the game. Sets `plateforme` when a Qt
// platform is named. `pourQt` gets the arguments as Qt takes them: Qt reads most values only
// as the next argument (it would ignore "-platform=offscreen"), so "-option=value" goes as two.
bool OptionsConnues(int argc, char** argv, bool& plateforme, std::vector<std::string>& pourQt) {
    pourQt.assign(argv, argv + std::min(argc, 1));
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--help" || a == "-h" || a == "--version" || a == "-v") continue;
        std::string_view nom = a;
        if (nom.size() > 2 && nom.substr(0, 2) == "--")
            nom.remove_prefix(2);
        else if (nom.size() > 1 && nom[0] == '-')
            nom.remove_prefix(1);
        else
            nom = {};
        const std::size_t egal = nom.find('=');
        const bool avecEgal = egal != std::string_view::npos;
        if (avecEgal) nom = nom.substr(0, egal);
        const char* faute = nullptr;
        if (Parmi(nom, OptionsQtAvecValeur)) {
            if (!avecEgal && i + 1 >= argc) {
                faute = "option needs a value";
            } else if (avecEgal) {
                pourQt.emplace_back(a.substr(0, a.find('=')));
                pourQt.emplace_back(a.substr(a.find('=') + 1));
            } else {
                pourQt.emplace_back(a);
                pourQt.emplace_back(argv[++i]);
            }
            if (nom == "platform") plateforme = true;
        } else if (Parmi(nom, OptionsQtSansValeur)) {
            if (avecEgal) faute = "option takes no value";
        } else if (Parmi(nom, OptionsQtEgal)) {
            if (!avecEgal) faute = "option needs =value";
        } else {
            faute = nom.empty() ? "unexpected argument" : "unknown option";
        }
        if (faute) {
            std::fprintf(stderr, "brandovel: %s: %s\n%s", faute, argv[i], Usage);
            return false;
        }
        if (!Parmi(nom, OptionsQtAvecValeur)) pourQt.emplace_back(a);
    }
    return true;
}

// Qt aborts with a terse message when there is no display; say what to do instead.
bool AUnAffichage(bool plateformeDonnee) {
    if (plateformeDonnee) return true;
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (plateforme && *plateforme) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// --help and --version, answered before any window is opened (and without a display).
bool OptionsSeules(int argc, char** argv, int& code) {
    for (int i = 1; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == "--version" || option == "-v") {
            std::printf("brandovel %s\n", BRANDOVEL_VERSION);
        } else if (option == "--help" || option == "-h") {
            std::printf("%sOpens the Brandovel game window. See brandovel(6).\n", Usage);
        } else {
            continue;
        }
        code = std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    bool plateforme = false;
    std::vector<std::string> pourQt;
    if (!OptionsConnues(argc, argv, plateforme, pourQt)) return 2;
    if (int code = 0; OptionsSeules(argc, argv, code)) return code;
    if (!AUnAffichage(plateforme)) {
        std::fputs("brandovel: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                   "Brandovel needs a desktop session. Without one, run it under a virtual X "
                   "server:\n  xvfb-run -a brandovel\n",
                   stderr);
        return 1;
    }
    std::vector<char*> argumentsQt;
    for (std::string& a : pourQt)
        argumentsQt.push_back(a.data());
    argumentsQt.push_back(nullptr);
    int nombreQt = static_cast<int>(pourQt.size());
    QApplication application(nombreQt, argumentsQt.data());
    QApplication::setApplicationName("Brandovel");
    QApplication::setApplicationVersion(BRANDOVEL_VERSION);
    QApplication::setDesktopFileName("org.brandovel.Brandovel");
    InstallerTraductionsQt(application, QLocale::system());
    try {
        TBrandovel Brandovel;
        Brandovel.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Brandovel", QString::fromUtf8(e.what()));
        return 1;
    }
}
