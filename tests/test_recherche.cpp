#include <gtest/gtest.h>

#include <memory>

#include "Aides.h"
#include "Evaluations.h"
#include "Moteur.h"
#include "Successeurs.h"

// These tests are the literal engine's own.
using namespace litteral;

namespace {

// The engine plays `type` on `cote`; the other side is human.
void Engager(int32_t type, int32_t cote) {
    JoueurGauche = cote == CoteGauche ? type : Humain;
    JoueurDroit = cote == CoteDroit ? type : Humain;
    CoteMoteur = cote;
    ChoisirProfondeur();
}

struct Resultat {
    int32_t valeur;
    uint64_t noeuds;
};

Resultat Cherche(const Damier& p, int32_t profondeur = 0, int32_t alpha = -VICTOIRE,
                 int32_t beta = VICTOIRE) {
    const uint64_t avant = NoeudsRecherche;
    const int32_t v = Recherche(p, profondeur, alpha, beta);
    return {v, NoeudsRecherche - avant};
}

} // namespace

// A kind outside the roster searches as Humain does (each kind's own depth is checked through
// its answers, in test_analyse.cpp).
TEST(Recherche, HorsDuRosterCommeHumain) {
    for (const int32_t type : {NOMBRE_TYPES, -1}) {
        Engager(type, CoteDroit);
        EXPECT_EQ(ProfondeurMax, FicheDe(Humain).profondeur) << "kind " << type;
    }
}

TEST(Recherche, RacineDejaPerdue) {
    const Damier p = Position(XY(1, 7), {XY(2, 7)});
    Engager(Introspect, CoteGauche);
    CoupChoisi = Position(5);
    const Resultat r = Cherche(p);
    EXPECT_EQ(r.valeur, -VICTOIRE);
    EXPECT_EQ(r.noeuds, 1u);
    EXPECT_EQ(CoupChoisi, p);
}

TEST(Recherche, SansSuccesseurLaRacineEstEvaluee) {
    // Gusmir on the right at an even depth: nothing before the ball on cell 0, no jump.
    const Damier coin = Position(0);
    Engager(Gusmir, CoteDroit);
    Resultat r = Cherche(coin);
    EXPECT_EQ(r.valeur, VICTOIRE) << "column 1 is won for the right side";
    EXPECT_EQ(r.noeuds, 1u);
    EXPECT_EQ(CoupChoisi, coin);

    // A ball in a goal has neither jumps nor reached cells to place around.
    const Damier but = Position(BUT_DROIT, {100});
    Engager(Tulvane, CoteGauche);
    r = Cherche(but);
    EXPECT_EQ(r.valeur, VICTOIRE);
    EXPECT_EQ(CoupChoisi, but);
}

TEST(Recherche, PremierSuccesseurGagnant) {
    // The first jump (to the right) goes into the right goal.
    const Damier p = Position(180, {181, 182, 183, 184, 185, 186, 187, 188, 189, 161});
    for (int32_t type : {Simplet, Tulvane, Dorvel, Welkamp, Hurnavi, Introspect}) {
        Engager(type, CoteGauche);
        const Resultat r = Cherche(p);
        EXPECT_EQ(r.valeur, VICTOIRE) << "kind " << type;
        EXPECT_EQ(r.noeuds, 2u) << "kind " << type;
        EXPECT_EQ(CaseBalle(CoupChoisi), BUT_DROIT);
        EXPECT_EQ(EtatCase(CoupChoisi, 161), Pierre);
    }
}

TEST(Recherche, EgaliteGardeLePremier) {
    // Two jumps land on column 12 (right first, then down-right); placements leave column 10.
    const Damier p = Position(180, {181, 200});
    Engager(Simplet, CoteGauche);
    ProfondeurMax = 1;
    EXPECT_EQ(Cherche(p).valeur, 12);
    EXPECT_EQ(CoupChoisi, Position(182, {200}));

    // Gusmir sees nothing decided within its depth: every successor is worth 0.
    Engager(Gusmir, CoteGauche);
    EXPECT_EQ(Cherche(Position(180)).valeur, 0);
    EXPECT_EQ(CoupChoisi, Position(180, {181})) << "its one placement comes first";
}

TEST(Recherche, ToutEstPerdu) {
    // Left side, ball on column 3 with a man on column 2: whatever it does, the right side
    // jumps to column 1 or into the left goal.
    const Damier p = Position(XY(3, 8), {XY(2, 8)});
    Engager(Simplet, CoteGauche);
    EXPECT_EQ(Cherche(p).valeur, -VICTOIRE);
    EXPECT_EQ(CoupChoisi, Position(XY(1, 8))) << "the first successor";
}

TEST(Recherche, HurnaviEvalueChaqueSuccesseur) {
    const Damier p = Position(180, {182, 184, XY(10, 8), XY(12, 12)});
    Engager(Hurnavi, CoteGauche);
    auto liste = std::make_unique<ListeSuccesseurs>();
    liste->n = 0;
    ProfondeurCourante = 0;
    GenereSuccesseurs(p, *liste);
    ASSERT_GT(liste->n, 1);
    int32_t meilleur = -VICTOIRE, premier = -1;
    for (int32_t i = 0; i < liste->n; ++i) {
        const int32_t v = EvalueHurnavi(liste->d[i]);
        if (v > meilleur) meilleur = v, premier = i;
    }
    const Resultat r = Cherche(p);
    EXPECT_EQ(r.valeur, meilleur);
    EXPECT_EQ(r.noeuds, 1u + liste->n);
    EXPECT_EQ(CoupChoisi, liste->d[premier]);
}

TEST(Recherche, CoupuresFailSoft) {
    const Damier p = Position(180);
    // Minimising node: the first child valued at or below alpha ends it with that value.
    Engager(Simplet, CoteGauche);
    ProfondeurMax = 2;
    Resultat r = Cherche(p, 1, 50, VICTOIRE);
    EXPECT_EQ(r.valeur, 10);
    EXPECT_EQ(r.noeuds, 2u);
    // Maximising node: the first child valued at or above beta ends it with that value.
    ProfondeurMax = 1;
    r = Cherche(p, 0, -VICTOIRE, 5);
    EXPECT_EQ(r.valeur, 10);
    EXPECT_EQ(r.noeuds, 2u);
    // Without a cut-off every child is searched.
    r = Cherche(p, 0, -VICTOIRE, VICTOIRE);
    EXPECT_EQ(r.noeuds, 1u + 360u);
}

TEST(Recherche, LaRacinePeutEtreCoupChoisi) {
    Engager(Introspect, CoteDroit);
    const Damier p = Position(180, {179, 178});
    Recherche(p, 0, -VICTOIRE, VICTOIRE);
    const Damier attendu = CoupChoisi;
    ASSERT_NE(attendu, p);
    CoupChoisi = p;
    Recherche(CoupChoisi, 0, -VICTOIRE, VICTOIRE);
    EXPECT_EQ(CoupChoisi, attendu);
}
