// Draws the board pictures and the icon into a folder (resources/ in the repository):
//   brandovel-genere-images DOSSIER [ECHELLE]
// The output at scale 1 is committed; run it again only to change the pictures. At another
// scale (2 for a screen of twice the density) the board pictures are written with the scale in
// their names ("goban19x19@2x.png"), as the window draws them on such a screen. Deterministic.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "DessinImages.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s DOSSIER [ECHELLE]\n", argv[0]);
        return 2;
    }
    double echelle = 1;
    if (argc == 3) {
        char* fin = nullptr;
        echelle = std::strtod(argv[2], &fin);
        if (*fin || echelle < 1 || echelle > 4) {
            std::fprintf(stderr, "%s: the scale is a number from 1 to 4\n", argv[0]);
            return 2;
        }
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    const QString suffixe = echelle == 1 ? QString() : QString("@%1x").arg(echelle);
    bool ok = true;
    for (const char* nom : NomsImages) {
        const QString n = QString::fromLatin1(nom);
        if (echelle != 1 && n.startsWith("brandovel-")) continue; // the icons do not scale
        const QString chemin = dossier.filePath(n + suffixe + ".png");
        if (!DessinerImage(n, EchellePixels(echelle)).save(chemin, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
