// Brandovel: the game window.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "FenetreKorvanet.h"

namespace {
// Qt aborts with a terse message when there is no display; say what to do instead.
bool AUnAffichage() {
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (plateforme && *plateforme) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
} // namespace

int main(int argc, char** argv) {
    if (!AUnAffichage()) {
        std::fputs("brandovel: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                   "Brandovel needs a desktop session. Without one, run it under a virtual X "
                   "server:\n  xvfb-run -a brandovel\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Brandovel");
    QApplication::setDesktopFileName("org.brandovel.Brandovel");
    try {
        TBrandovel Brandovel;
        Brandovel.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Brandovel", QString::fromUtf8(e.what()));
        return 1;
    }
}
