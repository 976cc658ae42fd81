#pragma once
// The board pictures drawn by program, at any scale of the screen's pixels: the generator
// writes them at scale 1 into resources/ (the committed pictures), and the window draws them at
// the screen's device pixel ratio when it is not 1. Deterministic.
#include <QImage>
#include <QString>

// Where things fall at scale `echelle`, in device pixels. Every grid line is `trait` pixels
// wide; line k (0..18) starts at Ligne(k); a sprite is `sprite` pixels square, of the same
// parity as `trait`, so its centre lies on the middle of a line.
struct EchellePixels {
    double echelle = 1;
    int trait = 1;
    int sprite = 23;
    int plateau = 480; // the board picture's side
    int fond = 21;     // a goal's empty-intersection patch

    explicit EchellePixels(double e = 1);
    int Ligne(int k) const;
    // The top-left corner of the sprite on crossing (colonne, rangee), counted from 0.
    int Sprite(int k) const { return Ligne(k) + (trait - sprite) / 2; }
};

// One of the twelve pictures by its resource name ("goban19x19", "PetitePierreNoire", …,
// "brandovel-32"); the icons do not scale. Null for an unknown name.
QImage DessinerImage(const QString& nom, const EchellePixels& echelle);

// The names of the ten board pictures and the two icons.
extern const char* const NomsImages[12];
