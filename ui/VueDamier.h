#pragma once
// The board view: draws a position into three work bitmaps (board and goals) with
// mask-then-colour sprites, draws the marks, and shows the result in the picture controls.
#include "Affichage.h"
#include "Bitmap.h"
#include "Damier.h"
#include "DessinImages.h"
#include "ImageControle.h"

constexpr QRgb Argent = 0xFFC0C0C0;         // the background colour
constexpr QRgb CouleurConseil = 0xFF1060E0; // the hint's ring: none of the board's colours

class VueDamier {
  public:
    // Loads the ten pictures (in this order) and creates the work bitmaps; throws when a
    // picture is missing. At a device pixel ratio `echelle` other than 1 the pictures are drawn
    // at that scale instead, and the bitmaps hold device pixels.
    VueDamier(ImageControle* imageGoban, ImageControle* butGauche, ImageControle* butDroit,
              double echelle = 1);
    const EchellePixels& Echelle() const { return echelle_; }

    void DessinerDamier(const Damier& position);
    void MarquerCase(int32_t c, TypeMarque type, ModeMarque mode);
    void AfficherPlateau();
    static void EffacerBitmap(Bitmap& b);

    // The hint: a ring on intersection or goal c, drawn over the picture shown and painted.
    // EffacerConseil gives back the picture as it was, marks included; a redraw drops it too.
    void MarquerConseil(int32_t c);
    // A chain's landing in the hint: its number in the chain, on a small disc of the hint's
    // colour; painted at once, gone with the ring.
    void NumeroterConseil(int32_t c, int32_t numero);
    void EffacerConseil();
    bool ConseilAffiche() const { return conseil_; }

  private:
    EchellePixels echelle_;

  public:
    Bitmap BitmapGoban, BitmapButGauche, BitmapButDroit;

  private:
    bool conseil_ = false;
    Bitmap gobanSansConseil_, butGaucheSansConseil_, butDroitSansConseil_;

    void DessinerBut(Bitmap& b, int32_t but, const Damier& position);
    // The bitmap and the centre of c's sprite in it; null when c is neither a cell nor a goal.
    // The pictures without the hint are kept first.
    Bitmap* PourConseil(int32_t c, double& cx, double& cy);
    int32_t SpriteX(int32_t i) const;
    int32_t SpriteY(int32_t i) const;

    ImageControle* imageGoban_;
    ImageControle* butGauche_;
    ImageControle* butDroit_;

    Bitmap goban_, pierreNoire_, pierreNoireInversee_, pierreBlanche_, pierreBlancheInversee_,
        marque_, marqueInversee_, marqueRonde_, marqueRondeInversee_, intersectionVide_;
};
