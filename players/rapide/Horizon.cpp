#include "Horizon.h"

#include <cstring>

namespace rapide {

Horizon::Horizon(const RegleSaut& saut) : saut_(saut) {
    for (int32_t k = 0; k < CASES_MAX; ++k)
        gagnant_[k] = static_cast<uint8_t>(BitCote(GagnantSelonBalle(k)));
}

// Cells by the fewest placements that let the ball reach them, level after level. Why no cell
// the ball can stand on is missed: a jump lifts every man it passes over, so a placed man
// serves one jump at most, and a jump over cells without a man now needs one placement each;
// a man there now may have been lifted (a landing) or not (the line goes on). Every chain of
// the true game is then a path here, its placements counted at least once.
uint32_t Horizon::Gagnants(const Bits& hommes, int32_t balle, int32_t poses, uint32_t cible) {
    if (balle >= CASES_MAX) return DEUX_COTES; // decided already: nothing to say
    if (poses > POSES_MAX) poses = POSES_MAX;
    uint32_t gagnants = gagnant_[balle];
    if (gagnants & cible) return gagnants;
    std::memset(cout_, 0xFF, sizeof cout_);
    cout_[balle] = 0;
    files_[0][0] = static_cast<int16_t>(balle);
    longueurs_[0] = 1;
    for (int32_t q = 1; q <= poses; ++q)
        longueurs_[q] = 0;
    for (int32_t q = 0; q <= poses; ++q)
        for (int32_t i = 0; i < longueurs_[q]; ++i) { // a free jump adds to the level it reads
            const int32_t x = files_[q][i];
            if (cout_[x] != q) continue; // reached more cheaply since
            for (int32_t j = 0; j < 8; ++j) {
                int32_t c = saut_.depart[x][j];
                if (c < 0) continue;
                int32_t cout = q + !Test(hommes, c); // the first cell needs a man
                if (cout > poses) continue;
                const int32_t pas = DirectionsSaut[j];
                for (;;) {         // c holds a man, present or placed
                    if (Bord[c]) { // a line that runs into a side edge's man may end in its goal,
                                   // the right one the left side's win
                        if (BordGauche[c]) gagnants |= BitCote(CoteDroit);
                        if (BordDroit[c]) gagnants |= BitCote(CoteGauche);
                        break;
                    }
                    c += pas;
                    if (cout < cout_[c]) {
                        cout_[c] = static_cast<uint8_t>(cout);
                        files_[cout][longueurs_[cout]++] = static_cast<int16_t>(c);
                        gagnants |= gagnant_[c];
                    }
                    if (!Test(hommes, c) && ++cout > poses) break;
                }
            }
            if (gagnants & cible) return gagnants;
        }
    return gagnants;
}

} // namespace rapide
