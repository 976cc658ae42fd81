#pragma once
// A picture control: holds a bitmap of its own size and paints it; reports mouse-down points,
// clicks and keys. A keyboard cursor may be painted over the picture, never into its bitmap.
#include <QImage>
#include <QWidget>

#include <functional>

#include "Bitmap.h"

constexpr QRgb CouleurCurseur = 0xFFE02020; // the keyboard cursor: none of the board's colours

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

    // The cursor's square, in logical pixels; an empty one hides it.
    void MontrerCurseur(const QRect& carre);
    const QRect& Curseur() const { return curseur_; }

    std::function<void(int x, int y)> SurSourisEnfoncee;
    std::function<void()> SurClic;
    // A key pressed without modifier while the control has the focus: true when it was used.
    std::function<bool(int touche)> SurTouche;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Bitmap contenu_;
    QRect curseur_;
    double echelle_ = 1;
    bool enfonce_ = false;
};
