#include "VueDamier.h"

#include "Damier.h"
#include "Pixels.h"

VueDamier::VueDamier(ImageControle* imageGoban, ImageControle* butGauche, ImageControle* butDroit)
    : imageGoban_(imageGoban), butGauche_(butGauche), butDroit_(butDroit),
      goban_(ChargerBitmapRessource("goban19x19")),
      pierreNoire_(ChargerBitmapRessource("PetitePierreNoire")),
      pierreNoireInversee_(ChargerBitmapRessource("PetitePierreNoireInversee")),
      pierreBlanche_(ChargerBitmapRessource("PetitePierreBlanche")),
      pierreBlancheInversee_(ChargerBitmapRessource("PetitePierreBlancheInversee")),
      marque_(ChargerBitmapRessource("Marque")),
      marqueInversee_(ChargerBitmapRessource("MarqueInversee")),
      marqueRonde_(ChargerBitmapRessource("MarqueRonde")),
      marqueRondeInversee_(ChargerBitmapRessource("MarqueRondeInversee")),
      intersectionVide_(ChargerBitmapRessource("IntersectionVideFond")) {}

void VueDamier::EffacerBitmap(Bitmap& b) {
    b.RemplirRectangle(0, 0, b.Largeur(), b.Hauteur(), Argent);
}

void VueDamier::DessinerBut(Bitmap& b, int32_t but, const Damier& position) {
    EffacerBitmap(b);
    b.Dessiner(0, 0, intersectionVide_, OperationRaster::SrcCopy);
    if (CaseBalle(position) == but) {
        b.Dessiner(0, 0, pierreNoireInversee_, OperationRaster::SrcAnd);
        b.Dessiner(0, 0, pierreNoire_, OperationRaster::SrcPaint);
    }
}

void VueDamier::DessinerDamier(const Damier& position) {
    conseil_ = false;
    EffacerBitmap(BitmapGoban);
    BitmapGoban.Dessiner(0, 0, goban_, OperationRaster::SrcCopy);
    for (int32_t i = 0; i < NombreCases; ++i) {
        const int32_t etat = EtatCase(position, i);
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
    if (mode == ModeMarque::Complete)
        BitmapGoban.Dessiner(SpriteX(c), SpriteY(c), couleurs, OperationRaster::SrcPaint);
    imageGoban_->Copier(BitmapGoban);
}

void VueDamier::AfficherPlateau() {
    imageGoban_->Copier(BitmapGoban);
    butGauche_->Copier(BitmapButGauche);
    butDroit_->Copier(BitmapButDroit);
    imageGoban_->repaint();
    butGauche_->repaint();
    butDroit_->repaint();
}

void VueDamier::MarquerConseil(int32_t c) {
    if (!conseil_) {
        gobanSansConseil_ = BitmapGoban;
        butGaucheSansConseil_ = BitmapButGauche;
        butDroitSansConseil_ = BitmapButDroit;
    }
    if (c == BUT_GAUCHE || c == BUT_DROIT) {
        Bitmap& b = c == BUT_GAUCHE ? BitmapButGauche : BitmapButDroit;
        b.DessinerAnneau(11.5, 11.5, 9.5, 2, CouleurConseil);
    } else if (c >= 0 && c < NombreCases) {
        BitmapGoban.DessinerAnneau(SpriteX(c) + 11.5, SpriteY(c) + 11.5, 9.5, 2, CouleurConseil);
    } else {
        return;
    }
    conseil_ = true;
    AfficherPlateau();
}

void VueDamier::EffacerConseil() {
    if (!conseil_) return;
    conseil_ = false;
    BitmapGoban = gobanSansConseil_;
    BitmapButGauche = butGaucheSansConseil_;
    BitmapButDroit = butDroitSansConseil_;
    AfficherPlateau();
}
