/*
 * Holds pictures as 32-bit pixels and draws on them, either pixel by pixel through scan lines or
 * with QPainter for smooth shapes and text. Both constructors that take arguments settle on
 * Format_RGB32, and the casts of scan lines to QRgb rest on that. Fills and transfers clip to the
 * bitmap first, so a default-constructed one, 0 by 0, is left untouched. The resource loader at
 * the end turns a picture's name into such a bitmap.
 */
#include "Bitmap.h"

#include <QDir>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <stdexcept>

Bitmap::Bitmap(int largeur, int hauteur) : image_(largeur, hauteur, QImage::Format_RGB32) {
    image_.fill(0xFF000000u);
}

Bitmap::Bitmap(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

void Bitmap::RemplirRectangle(int x, int y, int largeur, int hauteur, QRgb couleur) {
    // Clips to the bitmap: x = -3 with largeur 10 fills columns 0 to 6, and a rectangle wholly
    // outside leaves the loops empty.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(Largeur(), x + largeur), y1 = std::min(Hauteur(), y + hauteur);
    for (int j = y0; j < y1; ++j) {
        auto* ligne = reinterpret_cast<QRgb*>(image_.scanLine(j));
        for (int i = x0; i < x1; ++i)
            ligne[i] = couleur | 0xFF000000u;
    }
}

void Bitmap::Dessiner(int x, int y, const Bitmap& source, OperationRaster op) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(Largeur(), x + source.Largeur());
    const int y1 = std::min(Hauteur(), y + source.Hauteur());
    for (int j = y0; j < y1; ++j) {
        auto* d = reinterpret_cast<QRgb*>(image_.scanLine(j));
        const auto* s = reinterpret_cast<const QRgb*>(source.image_.constScanLine(j - y));
        for (int i = x0; i < x1; ++i) {
            // Undoes the offset: with x = -3, column 0 here reads column 3 of the source.
            const QRgb v = s[i - x];
            switch (op) {
            case OperationRaster::SrcCopy:
                d[i] = v | 0xFF000000u;
                break;
            // A white mask pixel keeps the destination and a black one clears it, ready for
            // SrcPaint.
            case OperationRaster::SrcAnd:
                d[i] = (d[i] & v) | 0xFF000000u;
                break;
            case OperationRaster::SrcPaint:
                d[i] = d[i] | v | 0xFF000000u;
                break;
            }
        }
    }
}

void Bitmap::DessinerAnneau(double cx, double cy, double rayon, double epaisseur, QRgb couleur) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(couleur), epaisseur));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, cy), rayon, rayon);
}

void Bitmap::DessinerPastille(double cx, double cy, double rayon, QRgb couleur,
                              const QString& texte, double taille) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(couleur));
    p.drawEllipse(QPointF(cx, cy), rayon, rayon);
    QFont police = p.font();
    // A pixel size must be above 0, so a tiny `taille` still gives 1.
    police.setPixelSize(std::max(1, static_cast<int>(taille)));
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRectF(cx - rayon, cy - rayon, 2 * rayon, 2 * rayon), Qt::AlignCenter, texte);
}

Bitmap ChargerBitmapRessource(const QString& nom) {
    const QDir dossier(QStringLiteral(":/images"));
    for (const QString& fichier : dossier.entryList(QDir::Files)) {
        if (QFileInfo(fichier).completeBaseName().compare(nom, Qt::CaseInsensitive) != 0) continue;
        QImage image(dossier.filePath(fichier));
        // A file that matches but can't be decoded is passed over, and the search goes on.
        if (!image.isNull()) return Bitmap(image);
    }
    throw std::runtime_error("Picture resource \"" + nom.toStdString() + "\" not found");
}
