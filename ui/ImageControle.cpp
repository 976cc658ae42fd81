#include "ImageControle.h"

#include <QMouseEvent>
#include <QPainter>

ImageControle::ImageControle(QWidget* parent, int largeur, int hauteur)
    : QWidget(parent), contenu_(largeur, hauteur) {
    setFixedSize(largeur, hauteur);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControle::Copier(const Bitmap& source) {
    contenu_.Dessiner(0, 0, source, OperationRaster::SrcCopy);
}

void ImageControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, contenu_.Image());
}

void ImageControle::mousePressEvent(QMouseEvent* e) {
    enfonce_ = true;
    const QPoint point = e->position().toPoint();
    if (SurSourisEnfoncee) SurSourisEnfoncee(point.x(), point.y());
}

void ImageControle::mouseReleaseEvent(QMouseEvent* e) {
    const bool clic = enfonce_ && rect().contains(e->position().toPoint());
    enfonce_ = false;
    if (clic && SurClic) SurClic();
}
