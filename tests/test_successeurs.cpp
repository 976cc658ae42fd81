#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Aides.h"
#include "Moteur.h"
#include "PositionTexte.h"
#include "Successeurs.h"

namespace {

using V = std::vector<int32_t>;

// The cell of the man a placement successor adds to p, or -1 when it is no placement.
int32_t CasePosee(const Damier& p, const Damier& s) {
    if (CaseBalle(s) != CaseBalle(p)) return -1;
    int32_t pose = -1;
    for (int32_t k = 0; k < CASES_MAX; ++k) {
        if (EtatCase(p, k) == EtatCase(s, k)) continue;
        if (pose >= 0 || EtatCase(p, k) != Vide || EtatCase(s, k) != Pierre) return -1;
        pose = k;
    }
    return pose;
}

V Poses(const Damier& p, const Genere& g, int32_t debut = 0) {
    V r;
    for (int32_t i = debut; i < g.n(); ++i)
        r.push_back(CasePosee(p, g[i]));
    return r;
}

const V VoisinsDe180 = {181, 161, 179, 199, 160, 162, 198, 200};

} // namespace

TEST(Successeurs, DamierVidePlacementsSelonLeJoueur) {
    const Damier p = Position(180);
    for (int32_t type : {int32_t{Humain}, int32_t{Simplet}, 9}) {
        Genere g(p, type, CoteGauche);
        V attendu;
        for (int32_t k = 0; k < 361; ++k)
            if (k != 180) attendu.push_back(k);
        EXPECT_EQ(Poses(p, g), attendu) << "kind " << type;
    }
    for (int32_t type : {Tulvane, Introspect, Dorvel, Welkamp, Hurnavi}) {
        for (int32_t cote : {CoteGauche, CoteDroit}) {
            Genere g(p, type, cote);
            EXPECT_EQ(Poses(p, g), VoisinsDe180) << "kind " << type;
        }
    }
    EXPECT_EQ(Poses(p, Genere(p, Gusmir, CoteGauche, 1)), VoisinsDe180);
    EXPECT_EQ(Poses(p, Genere(p, Gusmir, CoteDroit, 3)), VoisinsDe180);
    EXPECT_EQ(Poses(p, Genere(p, Gusmir, CoteGauche, 0)), V({181}));
    EXPECT_EQ(Poses(p, Genere(p, Gusmir, CoteDroit, 2)), V({179}));
}

TEST(Successeurs, SautPuisPlacementsAutourDesCasesAtteintes) {
    const Damier p = Position(180, {181, 182});
    const Damier saut = Position(183);
    const V dorvel = {161, 179, 199, 160, 162, 198, 200, 184, 164, 202, 163, 165, 201, 203};
    V tulvane = dorvel;
    tulvane.insert(tulvane.begin() + 7, 183);

    for (int32_t type : {Dorvel, Welkamp, Hurnavi}) {
        Genere g(p, type, CoteGauche);
        ASSERT_EQ(g.n(), 15) << "kind " << type;
        EXPECT_EQ(g[0], saut);
        EXPECT_EQ(Poses(p, g, 1), dorvel);
    }
    EXPECT_EQ(Poses(p, Genere(p, Gusmir, CoteDroit, 1), 1), dorvel);
    for (int32_t type : {Tulvane, Introspect}) {
        Genere g(p, type, CoteDroit);
        ASSERT_EQ(g.n(), 16);
        EXPECT_EQ(g[0], saut);
        EXPECT_EQ(Poses(p, g, 1), tulvane);
        EXPECT_EQ(Liste(litteral::CasesAtteintes[type]), V({180, 183}));
    }
    Genere simplet(p, Simplet, CoteGauche);
    EXPECT_EQ(simplet[0], saut);
    EXPECT_EQ(simplet.n(), 1 + 358);
}

TEST(Successeurs, GusmirPoseDevantLaBalleAvantLesSauts) {
    const Damier p = Position(180, {181});
    Genere g(p, Gusmir, CoteGauche, 0);
    ASSERT_EQ(g.n(), 2);
    EXPECT_EQ(CasePosee(p, g[0]), 183) << "far cell of the first free pair";
    EXPECT_EQ(g[1], Position(182));

    // Right side, nothing free before the ball: the scan stops at cell 0.
    std::vector<int32_t> hommes;
    for (int32_t k = 0; k < 180; k += 2)
        hommes.push_back(k);
    Damier plein{};
    for (int32_t k : hommes)
        MettreCase(plein, k, Pierre);
    MettreCase(plein, 181, Balle);
    FixeCaseBalle(plein, 181);
    MettreCase(plein, 180, Pierre);
    Genere droite(plein, Gusmir, CoteDroit, 0);
    for (int32_t i = 0; i < droite.n(); ++i)
        EXPECT_LT(CasePosee(plein, droite[i]), 0) << "entry " << i << " is a placement";
    EXPECT_GT(droite.n(), 0);

    // The pair scan runs into the following row when the ball's row is full ahead.
    Damier rangee = Position(XY(17, 10), {XY(18, 10), XY(19, 10)});
    Genere suite(rangee, Gusmir, CoteGauche, 4);
    EXPECT_EQ(CasePosee(rangee, suite[0]), XY(2, 11));
}

TEST(Successeurs, SautsVersLesButsEtBords) {
    // A line ending with a man on column 1 gives a goal successor; nothing continues from it.
    const Damier p = Position(XY(5, 10), {XY(4, 10), XY(3, 10), XY(2, 10), XY(1, 10)});
    Genere g(p, Dorvel, CoteDroit);
    Damier but{};
    FixeCaseBalle(but, BUT_GAUCHE);
    ASSERT_GE(g.n(), 1);
    EXPECT_EQ(g[0], but);
    EXPECT_EQ(EtatCase(g[0], BUT_GAUCHE), Vide)
        << "the engine's goal jump sets the ball field only";
    EXPECT_EQ(Liste(litteral::CasesAtteintes[Dorvel]), V({XY(5, 10)}));

    // A line ending on row 1 away from a corner gives nothing; on the corner it gives the goal.
    const Damier haut = Position(XY(5, 4), {XY(5, 3), XY(5, 2), XY(5, 1)});
    Genere h(haut, Welkamp, CoteGauche);
    ASSERT_GT(h.n(), 0);
    for (int32_t i = 0; i < h.n(); ++i)
        EXPECT_GE(CasePosee(haut, h[i]), 0) << "entry " << i;
    const Damier coin = Position(XY(4, 4), {XY(3, 3), XY(2, 2), XY(1, 1)});
    EXPECT_EQ(CaseBalle(Genere(coin, Welkamp, CoteGauche)[0]), BUT_GAUCHE);

    // On row 1 a man beside the ball is an edge cell: no jump along the row.
    const Damier rangee1 = Position(XY(5, 1), {XY(6, 1), XY(4, 1)});
    Genere r(rangee1, Simplet, CoteGauche);
    for (int32_t i = 0; i < r.n(); ++i)
        EXPECT_EQ(CaseBalle(r[i]), XY(5, 1));
}

TEST(Successeurs, ChainesDansLOrdreEnProfondeur) {
    // 180 -> 182 (right), then from 182 -> 222 (down) and 182 -> 184 (right); then 180 -> 142 (up).
    const Damier p = Position(180, {181, 201, 183, 161});
    Genere g(p, Simplet, CoteGauche);
    const V balles = {CaseBalle(g[0]), CaseBalle(g[1]), CaseBalle(g[2]), CaseBalle(g[3])};
    EXPECT_EQ(balles, V({182, 184, 220, 142}));
    EXPECT_EQ(g[1], Position(184, {201, 161}));

    // A chain landing on column 1 continues from it but never across the border.
    const Damier bord = Position(XY(3, 10), {XY(2, 10), XY(1, 11), XY(1, 12), XY(19, 9)});
    Genere b(bord, Tulvane, CoteDroit);
    EXPECT_EQ(CaseBalle(b[0]), XY(1, 10));
    EXPECT_EQ(CaseBalle(b[1]), BUT_GAUCHE) << "down column 1: the edge man ends the line";
    for (int32_t i = 0; i < b.n(); ++i)
        EXPECT_NE(CaseBalle(b[i]), BUT_DROIT) << "a line from column 1 wrapped onto column 19";
}

TEST(Successeurs, BalleDansUnBut) {
    Damier p = Position(BUT_DROIT, {0, 5});
    for (int32_t type : {Tulvane, Dorvel, Introspect, Hurnavi, Welkamp})
        EXPECT_EQ(Genere(p, type, CoteGauche).n(), 0) << "kind " << type;
    EXPECT_EQ(Genere(p, Gusmir, CoteGauche, 0).n(), 0);
    EXPECT_EQ(Genere(p, Simplet, CoteGauche).n(), 359);
}

TEST(Successeurs, ListeBorneeAuxMillePremiers) {
    // A crowded board: millions of jump chains.
    const Damier p = DamierEncombre(12345, 45, 180);

    Genere simplet(p, Simplet, CoteGauche);
    ASSERT_EQ(simplet.n(), MAX_SUCCESSEURS);
    for (int32_t i = 0; i < simplet.n(); ++i)
        ASSERT_LT(CasePosee(p, simplet[i]), 0) << "only jumps fit; no placement after a full list";
    Genere dorvel(p, Dorvel, CoteGauche);
    ASSERT_EQ(dorvel.n(), MAX_SUCCESSEURS);
    for (int32_t i = 0; i < MAX_SUCCESSEURS; ++i)
        ASSERT_EQ(simplet[i], dorvel[i]) << "same jump order for every kind, entry " << i;
}

// The human's jumps and the engine's are one rule: from seeded boards, every destination
// listed for the human, played as the human plays it, is one of the engine's jump successors
// (the engine marks a goal by the ball field alone, the human also draws the ball in it).
TEST(Successeurs, SautsHumainsEgauxAuxSautsDuMoteur) {
    int32_t goals = 0, sauts = 0;
    for (uint32_t graine = 1; graine <= 3000; ++graine) {
        const int32_t balle = static_cast<int32_t>((graine * 7919u) % CASES_MAX);
        const Damier p = DamierEncombre(graine, 15 + graine % 50, balle);
        if (Gagnant(p) != 0) continue;
        const Genere moteur(p, Simplet, CoteGauche);
        if (moteur.n() >= MAX_SUCCESSEURS) continue; // the cap may cut off later directions
        int32_t l[10];
        SautsPossibles(p, balle, l);
        for (int32_t j = 1; j <= l[0]; ++j) {
            Damier q = p;
            if (EstIntersection(l[j])) {
                JouerSaut(q, l[j]);
                ++sauts;
            } else {
                JouerSautBut(q, l[j]);
                EXPECT_EQ(EtatCase(q, l[j]), Balle);
                ViderCase(q, l[j]);
                ++goals;
            }
            bool trouve = false;
            for (int32_t i = 0; i < moteur.n() && !trouve; ++i)
                trouve = moteur[i] == q;
            EXPECT_TRUE(trouve) << "seed " << graine << " destination " << l[j];
        }
    }
    EXPECT_GT(goals, 50);
    EXPECT_GT(sauts, 500);
}
