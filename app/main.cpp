// Brandovel: the game window.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "FenetreKorvanet.h"
#include "Traductions.h"
#include "Version.h"

namespace {
// Qt aborts with a terse message when there is no display; say what to do instead.
bool AUnAffichage() {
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
            std::printf("Usage: brandovel [--help] [--version] [Qt options]\n"
                        "Opens the Brandovel game window. See brandovel(6).\n");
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
    if (int code = 0; OptionsSeules(argc, argv, code)) return code;
    if (!AUnAffichage()) {
        std::fputs("brandovel: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                   "Brandovel needs a desktop session. Without one, run it under a virtual X "
                   "server:\n  xvfb-run -a brandovel\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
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
