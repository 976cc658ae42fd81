#include "ImageControle.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ImageControle::ImageControle(QWidget* parent, int largeur, int hauteur)
    : QWidget(parent), contenu_(largeur, hauteur) {
    setFixedSize(largeur, hauteur);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControle::Copier(const Bitmap& source) {
    contenu_.Dessiner(0, 0, source, OperationRaster::SrcCopy);
}

void ImageControle::AdopterEchelle(double echelle, int largeur, int hauteur) {
    echelle_ = echelle;
    contenu_ = Bitmap(largeur, hauteur);
}

void ImageControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (echelle_ == 1) {
        p.drawImage(0, 0, contenu_.Image());
        return;
    }
    const QImage& image = contenu_.Image();
    p.drawImage(QRectF(0, 0, image.width() / echelle_, image.height() / echelle_), image);
}

void ImageControle::mousePressEvent(QMouseEvent* e) {
    enfonce_ = true;
    // On a dense screen a logical point may fall between whole numbers: its pixel is the one
    // it lies in.
    const QPointF point = e->position();
    if (SurSourisEnfoncee)
        SurSourisEnfoncee(static_cast<int>(std::floor(point.x())),
                          static_cast<int>(std::floor(point.y())));
}

void ImageControle::mouseReleaseEvent(QMouseEvent* e) {
    const bool clic = enfonce_ && rect().contains(e->position().toPoint());
    enfonce_ = false;
    if (clic && SurClic) SurClic();
}
