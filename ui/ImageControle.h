#pragma once
// A picture control: holds a bitmap of its own size and paints it; reports mouse-down points
// and clicks.
#include <QImage>
#include <QWidget>

#include <functional>

#include "Bitmap.h"

class ImageControle : public QWidget {
  public:
    ImageControle(QWidget* parent, int largeur, int hauteur);

    const Bitmap& Contenu() const { return contenu_; }
    // On a dense screen the control holds `largeur` x `hauteur` device pixels for its logical
    // size, `echelle` device pixels to a logical one, and paints them one to one.
    void AdopterEchelle(double echelle, int largeur, int hauteur);
    double Echelle() const { return echelle_; }
    // Copies `source` into the control's own bitmap; the screen shows it at the next paint.
    void Copier(const Bitmap& source);

    std::function<void(int x, int y)> SurSourisEnfoncee;
    std::function<void()> SurClic;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    Bitmap contenu_;
    double echelle_ = 1;
    bool enfonce_ = false;
};
