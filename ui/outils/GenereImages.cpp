// Draws the board pictures and the icon into a folder (resources/ in the repository):
//   brandovel-genere-images DOSSIER
// The output is committed; run it again only to change the pictures. Deterministic.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr QRgb Noir = 0xFF000000;
constexpr QRgb Blanc = 0xFFFFFFFF;
constexpr QRgb PresqueBlanc = 0xFFFCFCFC;

// A small fixed generator, so the grain is the same on every run.
struct Alea {
    uint32_t etat = 0x9E3779B9u;
    double Suivant() {
        etat ^= etat << 13;
        etat ^= etat >> 17;
        etat ^= etat << 5;
        return (etat & 0xFFFFFF) / double(0x1000000);
    }
};

// Light maple with long soft streaks of grain and a few darker fibres.
QRgb Bois(double x, double y, Alea& alea) {
    const double veine = std::sin(y * 0.11 + std::sin(x * 0.013) * 3.0 + std::sin(y * 0.031) * 2.0);
    const double fibre = std::sin(y * 0.9 + x * 0.004 + std::sin(x * 0.05) * 0.8);
    double t = 0.55 + 0.22 * veine + 0.06 * fibre + (alea.Suivant() - 0.5) * 0.06;
    t = std::clamp(t, 0.0, 1.0);
    const int r = int(196 + 40 * t), g = int(150 + 38 * t), b = int(78 + 30 * t);
    return qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255));
}

constexpr QRgb Trait = 0xFF2A1E12; // grid lines and star points

QImage Goban() {
    QImage im(480, 480, QImage::Format_RGB32);
    Alea alea;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 480; ++x)
            im.setPixel(x, y, Bois(x, y, alea));
    for (int k = 0; k < 19; ++k) {
        const int p = 15 + 25 * k;
        for (int t = 15; t <= 465; ++t) {
            im.setPixel(p, t, Trait);
            im.setPixel(t, p, Trait);
        }
    }
    for (int i : {3, 9, 15})
        for (int j : {3, 9, 15}) {
            const int cx = 15 + 25 * i, cy = 15 + 25 * j;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (dx * dx + dy * dy <= 5) im.setPixel(cx + dx, cy + dy, Trait);
        }
    return im;
}

QImage IntersectionVide() {
    QImage im(21, 21, QImage::Format_RGB32);
    Alea alea;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            im.setPixel(x, y, Bois(x + 200, y + 230, alea));
    for (int t = 0; t < 21; ++t) {
        im.setPixel(10, t, Trait);
        im.setPixel(t, 10, Trait);
    }
    return im;
}

double Distance(int x, int y) {
    return std::hypot(x - 11.0, y - 11.0);
}

constexpr double RayonPierre = 10.5;

// A stone shaded by a light from the upper left; `clair` and `sombre` are the grey levels of
// the highlight and the rim.
QImage Pierre(int clair, int sombre) {
    QImage im(23, 23, QImage::Format_RGB32);
    im.fill(Noir);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            if (Distance(x, y) > RayonPierre) continue;
            const double lumiere = std::hypot(x - 7.5, y - 7.0) / 15.0;
            const double t = std::clamp(lumiere, 0.0, 1.0);
            int v = int(clair + (sombre - clair) * t);
            v = std::clamp(v, 1, 255);
            im.setPixel(x, y, qRgb(v, v, v));
        }
    return im;
}

QImage MasquePierre() {
    QImage im(23, 23, QImage::Format_RGB32);
    im.fill(PresqueBlanc);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            if (Distance(x, y) <= RayonPierre) im.setPixel(x, y, Noir);
    return im;
}

QImage Disque(double diametre, QRgb forme, QRgb fond) {
    QImage im(23, 23, QImage::Format_RGB32);
    im.fill(fond);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            if (Distance(x, y) <= diametre / 2) im.setPixel(x, y, forme);
    return im;
}

// Upward triangle centred on (11, 11): rows 8..14, widths 1, 1, 3, 3, 5, 5, 7.
bool DansTriangle(int x, int y) {
    if (y < 8 || y > 14) return false;
    const int demi = (y - 8 + 1) / 2;
    return std::abs(x - 11) <= demi;
}

QImage Triangle() {
    QImage im(23, 23, QImage::Format_RGB32);
    im.fill(Noir);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            if (DansTriangle(x, y)) im.setPixel(x, y, Blanc);
    return im;
}

// The triangle grown by one pixel on every side (9 pixels at its base), black on white.
QImage MasqueTriangle() {
    QImage im(23, 23, QImage::Format_RGB32);
    im.fill(Blanc);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (DansTriangle(x + dx, y + dy)) im.setPixel(x, y, Noir);
    return im;
}

QImage Icone(int taille) {
    QImage im(taille, taille, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = taille / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xB2, 0x62));
    p.drawRoundedRect(QRectF(1 * u, 1 * u, 30 * u, 30 * u), 3 * u, 3 * u);
    p.setPen(QPen(QColor(0x2A, 0x1E, 0x12), std::max(1.0, u)));
    for (int k = 0; k < 4; ++k) {
        const double c = (5 + 7.33 * k) * u;
        p.drawLine(QPointF(c, 5 * u), QPointF(c, 27 * u));
        p.drawLine(QPointF(5 * u, c), QPointF(27 * u, c));
    }
    auto pierre = [&](double cx, double cy, QColor centre, QColor bord) {
        QRadialGradient g(QPointF((cx - 1.5) * u, (cy - 1.5) * u), 5.5 * u);
        g.setColorAt(0, centre);
        g.setColorAt(1, bord);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(cx * u, cy * u), 3.4 * u, 3.4 * u);
    };
    pierre(12.33, 12.33, QColor(0xFF, 0xFF, 0xFF), QColor(0xB8, 0xB8, 0xB8));
    pierre(19.66, 12.33, QColor(0xFF, 0xFF, 0xFF), QColor(0xB8, 0xB8, 0xB8));
    pierre(12.33, 19.66, QColor(0x70, 0x70, 0x70), QColor(0x08, 0x08, 0x08));
    return im;
}

bool Ecrit(const QImage& im, const QDir& dossier, const char* nom) {
    const QString chemin = dossier.filePath(QString(nom) + ".png");
    if (!im.save(chemin, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DOSSIER\n", argv[0]);
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    ok &= Ecrit(Goban(), dossier, "goban19x19");
    ok &= Ecrit(IntersectionVide(), dossier, "IntersectionVideFond");
    ok &= Ecrit(Pierre(0x78, 0x10), dossier, "PetitePierreNoire");
    ok &= Ecrit(MasquePierre(), dossier, "PetitePierreNoireInversee");
    ok &= Ecrit(Pierre(0xFF, 0xB0), dossier, "PetitePierreBlanche");
    ok &= Ecrit(MasquePierre(), dossier, "PetitePierreBlancheInversee");
    ok &= Ecrit(Triangle(), dossier, "Marque");
    ok &= Ecrit(MasqueTriangle(), dossier, "MarqueInversee");
    ok &= Ecrit(Disque(9, Blanc, Noir), dossier, "MarqueRonde");
    ok &= Ecrit(Disque(11, Noir, Blanc), dossier, "MarqueRondeInversee");
    ok &= Ecrit(Icone(32), dossier, "brandovel-32");
    ok &= Ecrit(Icone(128), dossier, "brandovel-128");
    return ok ? 0 : 1;
}
