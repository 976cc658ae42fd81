#pragma once
// Bitmaps with block transfers under raster operations (copy, AND, OR), as the board's
// sprites need them: a mask ANDed in, then colours ORed in. 32-bit RGB, alpha ignored.
#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>

enum class OperationRaster : uint32_t {
    SrcCopy = 0x00CC0020,  // the source replaces the destination
    SrcAnd = 0x008800C6,   // destination AND source
    SrcPaint = 0x00EE0086, // destination OR source
};

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int largeur, int hauteur);
    explicit Bitmap(const QImage& image);

    int Largeur() const { return image_.width(); }
    int Hauteur() const { return image_.height(); }
    const QImage& Image() const { return image_; }
    QRgb Pixel(int x, int y) const { return image_.pixel(x, y) | 0xFF000000u; }

    void RemplirRectangle(int x, int y, int largeur, int hauteur, QRgb couleur);
    // Transfers the whole of `source` with its top-left corner at (x, y), clipped to this bitmap.
    void Dessiner(int x, int y, const Bitmap& source, OperationRaster op);
    // An antialiased ring of `epaisseur` pixels centred on (cx, cy), `rayon` to its middle.
    void DessinerAnneau(double cx, double cy, double rayon, double epaisseur, QRgb couleur);
    // A disc of `couleur` centred on (cx, cy) with `texte` over it in white, `taille` pixels
    // high.
    void DessinerPastille(double cx, double cy, double rayon, QRgb couleur, const QString& texte,
                          double taille);

  private:
    QImage image_;
};

// Loads one of the program's pictures by name, without regard to case. Throws
// std::runtime_error naming the picture when it is not there.
Bitmap ChargerBitmapRessource(const QString& nom);
