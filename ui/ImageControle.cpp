#include "ImageControle.h"

#include <QKeyEvent>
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

void ImageControle::MontrerCurseur(const QRect& carre) {
    if (carre == curseur_) return;
    curseur_ = carre;
    update();
}

void ImageControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (echelle_ == 1) {
        p.drawImage(0, 0, contenu_.Image());
    } else {
        const QImage& image = contenu_.Image();
        p.drawImage(QRectF(0, 0, image.width() / echelle_, image.height() / echelle_), image);
    }
    if (curseur_.isEmpty()) return;
    // A square two pixels wide just inside the cell's sprite, in a colour the board never uses.
    p.setPen(QPen(QColor::fromRgb(CouleurCurseur), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(curseur_).adjusted(1, 1, -1, -1));
}

void ImageControle::keyPressEvent(QKeyEvent* e) {
    if ((e->modifiers() & ~Qt::KeypadModifier) == 0 && SurTouche && SurTouche(e->key())) return;
    QWidget::keyPressEvent(e);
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
