/*
 * Draws the program's pictures by calculation, at a chosen scale. EchellePixels turns the scale
 * into whole device pixels, and DessinerImage picks the drawing for a name. Board and sprites are
 * computed pixel by pixel: each device pixel is mapped back to the coordinates of scale 1, where
 * the shapes are defined, so they keep their form at other scales. The icons are drawn with
 * QPainter instead and have their own unit.
 */
#include "DessinImages.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

// DessinerImage has a branch for each of these names; a name added here without one would get a
// null image.
const char* const NomsImages[12] = {"goban19x19",
                                    "IntersectionVideFond",
                                    "PetitePierreNoire",
                                    "PetitePierreNoireInversee",
                                    "PetitePierreBlanche",
                                    "PetitePierreBlancheInversee",
                                    "Marque",
                                    "MarqueInversee",
                                    "MarqueRonde",
                                    "MarqueRondeInversee",
                                    "brandovel-32",
                                    "brandovel-128"};

// `trait` comes first because `sprite` is built from it: a line plus two equal halves, so both
// have the same parity and a line can sit exactly in the middle. Scale 1 gives trait 1, sprite 1 +
// 2 * 11 = 23, plateau 480 and fond 21. Scale 1.5 gives trait 2, sprite 2 + 2 * 16 = 34, plateau
// 720 and fond 32.
EchellePixels::EchellePixels(double e) : echelle(e) {
    trait = std::max(1, static_cast<int>(std::lround(e)));
    sprite = trait + 2 * static_cast<int>(std::lround((23 * e - trait) / 2));
    plateau = static_cast<int>(std::lround(480 * e));
    fond = sprite - 2;
}

// At scale 1 the middle of line k is on pixel 15 + 25 k.
int EchellePixels::Ligne(int k) const {
    return static_cast<int>(std::lround(echelle * (15.5 + 25 * k) - trait / 2.0));
}

namespace {

constexpr QRgb Noir = 0xFF000000;
constexpr QRgb Blanc = 0xFFFFFFFF;
constexpr QRgb PresqueBlanc = 0xFFFCFCFC;

// A small fixed generator, so the grain is the same on every run.
struct Alea {
    // The state must not be 0: shifts and XORs would then yield 0 for ever.
    uint32_t etat = 0x9E3779B9u;
    double Suivant() {
        etat ^= etat << 13;
        etat ^= etat >> 17;
        etat ^= etat << 5;
        // The low 24 bits divided by 2^24 give a value from 0 up to but not including 1.
        return (etat & 0xFFFFFF) / double(0x1000000);
    }
};

// Light maple with long soft streaks of grain and a few darker fibres; (x, y) in the pixels of
// scale 1.
QRgb Bois(double x, double y, Alea& alea) {
    const double veine = std::sin(y * 0.11 + std::sin(x * 0.013) * 3.0 + std::sin(y * 0.031) * 2.0);
    const double fibre = std::sin(y * 0.9 + x * 0.004 + std::sin(x * 0.05) * 0.8);
    // The terms keep t between about 0.24 and 0.86. At t = 0.5 the colour is (216, 169, 93). Each
    // call draws one number from `alea`, so the grain also depends on the order in which pixels
    // are visited.
    double t = 0.55 + 0.22 * veine + 0.06 * fibre + (alea.Suivant() - 0.5) * 0.06;
    t = std::clamp(t, 0.0, 1.0);
    const int r = int(196 + 40 * t), g = int(150 + 38 * t), b = int(78 + 30 * t);
    return qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255));
}

constexpr QRgb Trait = 0xFF2A1E12; // grid lines and star points

// A device pixel's centre in the pixels of scale 1 (whole numbers at scale 1).
double Design(int x, double echelle) {
    // At scale 2, pixels 0 and 1 map to -0.25 and 0.25, evenly around the design's pixel 0.
    return (x + 0.5) / echelle - 0.5;
}

QImage Goban(const EchellePixels& e) {
    QImage im(e.plateau, e.plateau, QImage::Format_RGB32);
    Alea alea;
    for (int y = 0; y < e.plateau; ++y)
        for (int x = 0; x < e.plateau; ++x)
            im.setPixel(x, y, Bois(Design(x, e.echelle), Design(y, e.echelle), alea));
    // The first pixel of the first line and the last pixel of the last one, 15 and 465 at scale 1,
    // so the lines meet at the corners without sticking out.
    const int debut = e.Ligne(0), fin = e.Ligne(18) + e.trait - 1;
    for (int k = 0; k < 19; ++k)
        for (int epaisseur = 0; epaisseur < e.trait; ++epaisseur) {
            const int p = e.Ligne(k) + epaisseur;
            for (int t = debut; t <= fin; ++t) {
                im.setPixel(p, t, Trait);
                im.setPixel(t, p, Trait);
            }
        }
    // Star points: a disc of radius sqrt(5) pixels of scale 1 around the crossing's middle.
    const int rayon = static_cast<int>(std::ceil(3 * e.echelle));
    for (int i : {3, 9, 15})
        for (int j : {3, 9, 15}) {
            const double cx = e.Ligne(i) + e.trait / 2.0, cy = e.Ligne(j) + e.trait / 2.0;
            for (int y = int(cy) - rayon; y <= int(cy) + rayon; ++y)
                for (int x = int(cx) - rayon; x <= int(cx) + rayon; ++x) {
                    const double dx = (x + 0.5 - cx) / e.echelle, dy = (y + 0.5 - cy) / e.echelle;
                    // The small margin keeps pixels that lie exactly on the circle, such as the
                    // offset (1, 2) with 1 + 4 = 5, when rounding pushes the sum slightly over.
                    if (dx * dx + dy * dy <= 5 + 1e-9) im.setPixel(x, y, Trait);
                }
        }
    return im;
}

QImage IntersectionVide(const EchellePixels& e) {
    QImage im(e.fond, e.fond, QImage::Format_RGB32);
    Alea alea;
    for (int y = 0; y < e.fond; ++y)
        for (int x = 0; x < e.fond; ++x)
            im.setPixel(x, y, Bois(Design(x, e.echelle) + 200, Design(y, e.echelle) + 230, alea));
    // `fond` is `sprite` less 2 and so shares the parity of `trait`: the division is exact, (21 -
    // 1) / 2 = 10 at scale 1, and the cross is centred.
    const int p = (e.fond - e.trait) / 2;
    for (int epaisseur = 0; epaisseur < e.trait; ++epaisseur)
        for (int t = 0; t < e.fond; ++t) {
            im.setPixel(p + epaisseur, t, Trait);
            im.setPixel(t, p + epaisseur, Trait);
        }
    return im;
}

// A sprite's device pixel in the pixels of scale 1, its centre at (11, 11).
struct PointSprite {
    double x, y;
};
// Measures from the sprite's middle, so the centre stays at (11, 11) whatever the scale. Pixel 0
// maps to 0 at scale 1, and also at 1.5: 11 + (0.5 - 17) / 1.5 = 0.
PointSprite DansSprite(int x, int y, const EchellePixels& e) {
    const double centre = e.sprite / 2.0;
    return {11 + (x + 0.5 - centre) / e.echelle, 11 + (y + 0.5 - centre) / e.echelle};
}

double Distance(const PointSprite& p) {
    return std::hypot(p.x - 11.0, p.y - 11.0);
}

constexpr double RayonPierre = 10.5;

QImage Carre(const EchellePixels& e, QRgb fond) {
    QImage im(e.sprite, e.sprite, QImage::Format_RGB32);
    im.fill(fond);
    return im;
}

// A stone shaded by a light from the upper left; `clair` and `sombre` are the grey levels of
// the highlight and the rim.
QImage Pierre(const EchellePixels& e, int clair, int sombre) {
    QImage im = Carre(e, Noir);
    for (int y = 0; y < e.sprite; ++y)
        for (int x = 0; x < e.sprite; ++x) {
            const PointSprite p = DansSprite(x, y, e);
            // Disque tests the same distance with a diameter of 2 * RayonPierre, so the stone and
            // its mask cover the same pixels. Outside them the black stays, which changes nothing
            // when ORed in.
            if (Distance(p) > RayonPierre) continue;
            // The grey runs from `clair` at (7.5, 7) towards `sombre` 15 pixels away. For the
            // black stone, 120 to 16, the middle is about 5.3 away, so t is 0.35 and the grey 83.
            const double lumiere = std::hypot(p.x - 7.5, p.y - 7.0) / 15.0;
            const double t = std::clamp(lumiere, 0.0, 1.0);
            int v = int(clair + (sombre - clair) * t);
            v = std::clamp(v, 1, 255);
            im.setPixel(x, y, qRgb(v, v, v));
        }
    return im;
}

QImage Disque(const EchellePixels& e, double diametre, QRgb forme, QRgb fond) {
    QImage im = Carre(e, fond);
    for (int y = 0; y < e.sprite; ++y)
        for (int x = 0; x < e.sprite; ++x)
            if (Distance(DansSprite(x, y, e)) <= diametre / 2) im.setPixel(x, y, forme);
    return im;
}

// Upward triangle centred on (11, 11): rows 8..14, widths 1, 1, 3, 3, 5, 5, 7.
bool DansTriangle(int x, int y) {
    if (y < 8 || y > 14) return false;
    // Integer division widens the row by two every second line: half-width 0 at y 8, 1 at y 10, 3
    // at y 14.
    const int demi = (y - 8 + 1) / 2;
    return std::abs(x - 11) <= demi;
}

// The triangle, grown by `marge` pixels of scale 1 on every side.
QImage Triangle(const EchellePixels& e, int marge, QRgb forme, QRgb fond) {
    QImage im = Carre(e, fond);
    for (int y = 0; y < e.sprite; ++y)
        for (int x = 0; x < e.sprite; ++x) {
            const PointSprite p = DansSprite(x, y, e);
            const int px = static_cast<int>(std::floor(p.x + 0.5));
            const int py = static_cast<int>(std::floor(p.y + 0.5));
            // A pixel is painted if a point of the triangle lies within `marge` of it in both
            // directions; a margin of 0 tests the pixel alone.
            for (int dy = -marge; dy <= marge; ++dy)
                for (int dx = -marge; dx <= marge; ++dx)
                    if (DansTriangle(px + dx, py + dy)) im.setPixel(x, y, forme);
        }
    return im;
}

QImage Icone(int taille) {
    QImage im(taille, taille, QImage::Format_ARGB32);
    // A new QImage's pixels are uninitialised, and the corners outside the rounded board have to
    // stay clear.
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = taille / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xB2, 0x62));
    p.drawRoundedRect(QRectF(1 * u, 1 * u, 30 * u, 30 * u), 3 * u, 3 * u);
    p.setPen(QPen(QColor(0x2A, 0x1E, 0x12), std::max(1.0, u)));
    for (int k = 0; k < 4; ++k) {
        // The lines fall at 5, 12.33, 19.66 and 26.99 units; the stones below are centred on the
        // inner crossings, so these numbers go together.
        const double c = (5 + 7.33 * k) * u;
        p.drawLine(QPointF(c, 5 * u), QPointF(c, 27 * u));
        p.drawLine(QPointF(5 * u, c), QPointF(27 * u, c));
    }
    auto pierre = [&](double cx, double cy, QColor centre, QColor bord) {
        // The gradient's centre is shifted up and to the left of the stone's, which puts the
        // highlight there.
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

} // namespace

QImage DessinerImage(const QString& nom, const EchellePixels& e) {
    if (nom == "goban19x19") return Goban(e);
    if (nom == "IntersectionVideFond") return IntersectionVide(e);
    if (nom == "PetitePierreNoire") return Pierre(e, 0x78, 0x10);
    if (nom == "PetitePierreBlanche") return Pierre(e, 0xFF, 0xB0);
    if (nom == "PetitePierreNoireInversee" || nom == "PetitePierreBlancheInversee")
        return Disque(e, 2 * RayonPierre, Noir, PresqueBlanc);
    // Each mark's mask is one pixel of scale 1 larger all round than the mark (margin 1 against 0,
    // diameter 11 against 9). ANDing the mask and then ORing the mark thus leaves a black outline
    // around the white shape.
    if (nom == "Marque") return Triangle(e, 0, Blanc, Noir);
    if (nom == "MarqueInversee") return Triangle(e, 1, Noir, Blanc);
    if (nom == "MarqueRonde") return Disque(e, 9, Blanc, Noir);
    if (nom == "MarqueRondeInversee") return Disque(e, 11, Noir, Blanc);
    // The icons have fixed sizes and ignore the scale `e`.
    if (nom == "brandovel-32") return Icone(32);
    if (nom == "brandovel-128") return Icone(128);
    return {};
}
