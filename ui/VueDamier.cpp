/*
 * Composes the board and the two goals in memory bitmaps, then copies them to the picture
 * controls. DessinerDamier rebuilds all three from a position and shows nothing until
 * AfficherPlateau; marks come after it, since a redraw wipes them. A hint is drawn into the same
 * bitmaps once they have been saved, and conseil_ tells whether those saved copies stand for the
 * current picture.
 */
#include "VueDamier.h"

#include "Damier.h"
#include "Geometrie.h"

namespace {
// A picture from the program's resources at scale 1, else drawn at the screen's scale.
Bitmap Image(const char* nom, const EchellePixels& e) {
    if (e.echelle == 1) return ChargerBitmapRessource(nom);
    return Bitmap(DessinerImage(nom, e));
}
} // namespace

// echelle_ must stay declared before the bitmaps and pictures, because members are initialised in
// declaration order and these read it. The controls are held as plain pointers and must outlive
// the view.
VueDamier::VueDamier(ImageControle* imageGoban, ImageControle* butGauche, ImageControle* butDroit,
                     double echelle)
    : echelle_(echelle), BitmapGoban(echelle_.plateau, echelle_.plateau),
      BitmapButGauche(echelle_.sprite, echelle_.sprite),
      BitmapButDroit(echelle_.sprite, echelle_.sprite), imageGoban_(imageGoban),
      butGauche_(butGauche), butDroit_(butDroit), goban_(Image("goban19x19", echelle_)),
      pierreNoire_(Image("PetitePierreNoire", echelle_)),
      pierreNoireInversee_(Image("PetitePierreNoireInversee", echelle_)),
      pierreBlanche_(Image("PetitePierreBlanche", echelle_)),
      pierreBlancheInversee_(Image("PetitePierreBlancheInversee", echelle_)),
      marque_(Image("Marque", echelle_)), marqueInversee_(Image("MarqueInversee", echelle_)),
      marqueRonde_(Image("MarqueRonde", echelle_)),
      marqueRondeInversee_(Image("MarqueRondeInversee", echelle_)),
      intersectionVide_(Image("IntersectionVideFond", echelle_)) {
    if (echelle != 1) {
        imageGoban_->AdopterEchelle(echelle, echelle_.plateau, echelle_.plateau);
        butGauche_->AdopterEchelle(echelle, echelle_.sprite, echelle_.sprite);
        butDroit_->AdopterEchelle(echelle, echelle_.sprite, echelle_.sprite);
    }
}

// Columns count from 1 and sprite positions from 0, so column 1 sits at Sprite(0).
int32_t VueDamier::SpriteX(int32_t i) const {
    return echelle_.Sprite(Colonne[i] - 1);
}
int32_t VueDamier::SpriteY(int32_t i) const {
    return echelle_.Sprite(Ligne[i] - 1);
}

void VueDamier::EffacerBitmap(Bitmap& b) {
    b.RemplirRectangle(0, 0, b.Largeur(), b.Hauteur(), Argent);
}

void VueDamier::DessinerBut(Bitmap& b, int32_t but, const Damier& position) {
    EffacerBitmap(b);
    b.Dessiner(0, 0, intersectionVide_, OperationRaster::SrcCopy);
    // The mask goes first: AND clears the ball's shape in the background, then OR puts the colours
    // into the cleared area. In the other order the mask would wipe the colours.
    if (CaseBalle(position) == but) {
        b.Dessiner(0, 0, pierreNoireInversee_, OperationRaster::SrcAnd);
        b.Dessiner(0, 0, pierreNoire_, OperationRaster::SrcPaint);
    }
}

void VueDamier::DessinerDamier(const Damier& position) {
    // The redraw paints over any hint. Were the flag left set, EffacerConseil would bring back the
    // previous position.
    conseil_ = false;
    EffacerBitmap(BitmapGoban);
    BitmapGoban.Dessiner(0, 0, goban_, OperationRaster::SrcCopy);
    for (int32_t i = 0; i < NombreCases; ++i) {
        const int32_t etat = EtatCase(position, i);
        // Other cells need no sprite, as the board picture already shows them empty.
        if (etat != Balle && etat != Pierre) continue;
        const bool balle = etat == Balle;
        BitmapGoban.Dessiner(SpriteX(i), SpriteY(i),
                             balle ? pierreNoireInversee_ : pierreBlancheInversee_,
                             OperationRaster::SrcAnd);
        BitmapGoban.Dessiner(SpriteX(i), SpriteY(i), balle ? pierreNoire_ : pierreBlanche_,
                             OperationRaster::SrcPaint);
    }
    DessinerBut(BitmapButGauche, BUT_GAUCHE, position);
    DessinerBut(BitmapButDroit, BUT_DROIT, position);
}

void VueDamier::MarquerCase(int32_t c, TypeMarque type, ModeMarque mode) {
    // Any type other than Marque gets the round mark.
    const Bitmap& masque = type == Marque ? marqueInversee_ : marqueRondeInversee_;
    const Bitmap& couleurs = type == Marque ? marque_ : marqueRonde_;
    if (c == BUT_GAUCHE || c == BUT_DROIT) { // a goal always gets the complete mark
        Bitmap& b = c == BUT_GAUCHE ? BitmapButGauche : BitmapButDroit;
        b.Dessiner(0, 0, masque, OperationRaster::SrcAnd);
        b.Dessiner(0, 0, couleurs, OperationRaster::SrcPaint);
        (c == BUT_GAUCHE ? butGauche_ : butDroit_)->Copier(b);
        return;
    }
    if (c < 0 || c >= NombreCases) return; // never a mark off the board
    BitmapGoban.Dessiner(SpriteX(c), SpriteY(c), masque, OperationRaster::SrcAnd);
    // In other modes only the AND pass is done, so the mark shows as its mask alone.
    if (mode == ModeMarque::Complete)
        BitmapGoban.Dessiner(SpriteX(c), SpriteY(c), couleurs, OperationRaster::SrcPaint);
    imageGoban_->Copier(BitmapGoban);
}

void VueDamier::AfficherPlateau() {
    imageGoban_->Copier(BitmapGoban);
    butGauche_->Copier(BitmapButGauche);
    butDroit_->Copier(BitmapButDroit);
    // repaint draws at once instead of waiting for the event loop, so the position is visible even
    // if the caller goes on computing.
    imageGoban_->repaint();
    butGauche_->repaint();
    butDroit_->repaint();
}

Bitmap* VueDamier::PourConseil(int32_t c, double& cx, double& cy) {
    Bitmap* b = c == BUT_GAUCHE             ? &BitmapButGauche
                : c == BUT_DROIT            ? &BitmapButDroit
                : c >= 0 && c < NombreCases ? &BitmapGoban
                                            : nullptr;
    if (!b) return nullptr;
    // Only the first mark of a hint saves the pictures. For a ring followed by discs 1 and 2,
    // saving again at a disc would keep the ring in the copy, and EffacerConseil could no longer
    // remove it.
    if (!conseil_) {
        gobanSansConseil_ = BitmapGoban;
        butGaucheSansConseil_ = BitmapButGauche;
        butDroitSansConseil_ = BitmapButDroit;
    }
    conseil_ = true;
    // Divided as a double to keep the half pixel: a sprite of 21 has its centre at 10.5. A goal's
    // bitmap is a single sprite, so its origin is 0.
    const double centre = echelle_.sprite / 2.0;
    const bool but = c == BUT_GAUCHE || c == BUT_DROIT;
    cx = (but ? 0 : SpriteX(c)) + centre;
    cy = (but ? 0 : SpriteY(c)) + centre;
    return b;
}

void VueDamier::MarquerConseil(int32_t c) {
    double cx = 0, cy = 0;
    Bitmap* b = PourConseil(c, cx, cy);
    if (!b) return;
    // Sizes are given for scale 1 and multiplied: at scale 2, 9.5 becomes 19 and 2 becomes 4.
    b->DessinerAnneau(cx, cy, 9.5 * echelle_.echelle, 2 * echelle_.echelle, CouleurConseil);
    AfficherPlateau();
}

void VueDamier::NumeroterConseil(int32_t c, int32_t numero) {
    double cx = 0, cy = 0;
    Bitmap* b = PourConseil(c, cx, cy);
    if (!b) return;
    // Drawn over whatever the bitmap holds, so a ring on the same cell must come before its
    // number.
    b->DessinerPastille(cx, cy, 6.5 * echelle_.echelle, CouleurConseil, QString::number(numero),
                        9 * echelle_.echelle);
    AfficherPlateau();
}

void VueDamier::EffacerConseil() {
    // With no hint shown, the saved copies are empty or out of date and must not replace the
    // board.
    if (!conseil_) return;
    conseil_ = false;
    // All three are restored, since a chain may have marked the board and a goal. Anything drawn
    // since the hint's first mark goes too.
    BitmapGoban = gobanSansConseil_;
    BitmapButGauche = butGaucheSansConseil_;
    BitmapButDroit = butDroitSansConseil_;
    AfficherPlateau();
}
