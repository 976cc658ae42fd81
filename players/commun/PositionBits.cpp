/*
 * Converts between the board record and the bit position that searches change in place, fills the
 * jump lookup tables, and recomputes the key to check the one kept move by move. Charger sets men,
 * ball and key together so that they agree from the start.
 */
#include "PositionBits.h"

namespace commun {

RegleSaut::RegleSaut() {
    for (int32_t b = 0; b < CASES_MAX; ++b) {
        voisinage[b] = Bits{};
        surPlateau[b] = 0;
        for (int32_t j = 0; j < 8; ++j) {
            const int32_t debut = DepartSaut(b, DirectionsSaut[j]);
            depart[b][j] = static_cast<int16_t>(debut);
            if (debut >= 0) {
                Poser(voisinage[b], debut);
                surPlateau[b] |= static_cast<uint8_t>(1u << j);
            }
        }
    }
}

void Position::Charger(const Damier& p) {
    hommes = Bits{};
    cle = 0;
    for (int32_t k = 0; k < CASES_MAX; ++k)
        if (EtatCase(p, k) == Pierre) {
            Poser(hommes, k);
            cle ^= CLES.homme[k];
        }
    balle = CaseBalle(p);
    cle ^= CLES.balle[balle];
}

Damier Position::VersDamier() const {
    Damier d{};
    PourChaque(hommes, [&d](int32_t k) { MettreCase(d, k, Pierre); });
    if (balle < CASES_MAX) MettreCase(d, balle, Balle);
    FixeCaseBalle(d, balle);
    return d;
}

uint64_t Position::CleCalculee() const {
    uint64_t calculee = CLES.balle[balle];
    PourChaque(hommes, [&calculee](int32_t k) { calculee ^= CLES.homme[k]; });
    return calculee;
}

bool Position::PositionSaine() const {
    // Must come first: the ball's place indexes the men and the keys below.
    if (balle < 0 || balle > BUT_DROIT) return false;
    if (balle < CASES_MAX && Test(hommes, balle)) return false;
    constexpr int32_t horsPlateau = CASES_MAX - 64 * (MOTS - 1); // bits used in the last word
    // CASES_MAX - 320 is 41, so bits 41 to 63 of the last word name no cell and must stay zero.
    if ((hommes.m[MOTS - 1] >> horsPlateau) != 0) return false;
    return cle == CleCalculee();
}

Damier Appliquer(const Damier& depart, const Coup& coup, const Chaine* chaines) {
    Damier q = depart;
    if (coup.pose != AUCUN) {
        MettreCase(q, coup.pose, Pierre);
        return q;
    }
    const Chaine& chaine = chaines[coup.chaine];
    // All clearing comes before the ball is set: a chain may end on a cell it emptied, and
    // clearing later would erase the ball.
    ViderCase(q, CaseBalle(depart));
    PourChaque(chaine.otes, [&q](int32_t k) { ViderCase(q, k); });
    if (chaine.balle < CASES_MAX) MettreCase(q, chaine.balle, Balle);
    FixeCaseBalle(q, chaine.balle);
    return q;
}

} // namespace commun
