// The fast engine against the literal one: the same value and the same chosen position on
// seeded boards of every kind, for all seven players on both sides, where the cap and the guard
// are reached, and where Gusmir's horizon changes its answer; its successor lists against the
// literal lists; its make/unmake undone in reverse. The quick set runs in `make test`;
// `make check-engines` runs the long one (BRANDOVEL_MOTEURS=long). Threads and stops:
// test_moteurs_fils.cpp; the reach walks, their guard and the horizon: test_portees.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Aides.h"
#include "Alea.h"
#include "Chercher.h"
#include "Moteur.h"
#include "MoteurRapide.h"
#include "Plateaux.h"
#include "PositionTexte.h"

namespace {

void Compare(const Damier& p, const std::string& quoi) {
    for (int32_t type = Simplet; type <= Introspect; ++type)
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            const Requete r{p, cote, type};
            const Reponse l = Chercher(r, Moteur::Litteral);
            const Reponse f = Chercher(r, Moteur::Rapide);
            EXPECT_EQ(f.valeur, l.valeur)
                << quoi << ", " << NomsJoueurs[type] << " side " << cote << "\n"
                << EcritDamierTexte(p);
            EXPECT_TRUE(f.choisi == l.choisi)
                << quoi << ", " << NomsJoueurs[type] << " side " << cote << ": another move\n"
                << EcritDamierTexte(p);
        }
}

} // namespace

TEST(Moteurs, MemesValeursEtMemesCoups) {
    for (const Famille& f : Familles) {
        const int32_t n = Long() ? f.longue : f.rapide;
        for (int32_t i = 0; i < n; ++i)
            Compare(Plateau(f, 1000u * static_cast<uint32_t>(&f - Familles) + i),
                    std::string(f.nom) + " #" + std::to_string(i));
    }
}

// Whole searches where the cap and the guard are reached (the literal searches take minutes
// for the reach players: the long set only).
TEST(Moteurs, LimitesAtteintes) {
    const Damier garde = Garde();
    for (int32_t type : {Simplet, Dorvel, Welkamp, Hurnavi})
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            const Requete r{garde, cote, type};
            const Reponse l = Chercher(r, Moteur::Litteral);
            const Reponse f = Chercher(r, Moteur::Rapide);
            EXPECT_EQ(f.valeur, l.valeur) << NomsJoueurs[type] << " side " << cote;
            EXPECT_TRUE(f.choisi == l.choisi) << NomsJoueurs[type] << " side " << cote;
        }
    if (Long()) {
        Compare(garde, "capped and guarded board");
        for (uint32_t graine = 1; graine <= 6; ++graine)
            Compare(DamierEncombre(graine * 7919u, 40 + graine * 5, XY(10, 10)),
                    "crowded board " + std::to_string(graine));
    }
}

// Gusmir where a side's win is just within its plies or just beyond them: the ball a few
// columns from an edge among a few men, so that the horizon's answer changes from board to
// board. Both engines must agree, and both kinds of value must occur.
TEST(Moteurs, GusmirAuBordDeLaPortee) {
    int32_t decidees = 0, nulles = 0;
    const int32_t n = Long() ? 200 : 40;
    for (int32_t i = 0; i < n; ++i) {
        Alea alea(4242u + static_cast<uint32_t>(i));
        auto tirage = [&](int32_t a, int32_t b) { return alea.Entre(a, b); };
        const int32_t x = tirage(0, 1) ? tirage(3, 6) : tirage(14, 17);
        const int32_t balle = XY(x, tirage(2, 18));
        Damier p{};
        for (int32_t hommes = tirage(6, 30); hommes > 0;) {
            // men near the ball's rows, where its chains run
            const int32_t colonne = tirage(1, 19);
            const int32_t k = XY(colonne, std::clamp(Ligne[balle] + tirage(-3, 3), 1, 19));
            if (k == balle || EtatCase(p, k) == Pierre) continue;
            MettreCase(p, k, Pierre);
            --hommes;
        }
        MettreCase(p, balle, Balle);
        FixeCaseBalle(p, balle);
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            const Requete r{p, cote, Gusmir};
            const Reponse l = Chercher(r, Moteur::Litteral);
            const Reponse f = Chercher(r, Moteur::Rapide);
            EXPECT_EQ(f.valeur, l.valeur) << "board " << i << " side " << cote << "\n"
                                          << EcritDamierTexte(p);
            EXPECT_TRUE(f.choisi == l.choisi)
                << "board " << i << " side " << cote << ": another move\n"
                << EcritDamierTexte(p);
            (l.valeur != 0 ? decidees : nulles) += 1;
        }
    }
    EXPECT_GT(decidees, 0);
    EXPECT_GT(nulles, 0);
}

// The fast engine's listing is the literal list: same successors in the same places; a value it
// already knows (a goal's) is the literal one.
TEST(Moteurs, ListesDesSuccesseurs) {
    MoteurRapide moteur;
    const int32_t n = Long() ? 40 : 6;
    for (const Famille& f : Familles)
        for (int32_t i = 0; i < n; ++i) {
            const Damier p = Plateau(f, 77u + static_cast<uint32_t>(i) * 31u);
            for (int32_t type = Humain; type <= Introspect; ++type)
                for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote)
                    for (int32_t profondeur = 0; profondeur < 2; ++profondeur) {
                        const Genere liste(p, type, cote, profondeur);
                        SCOPED_TRACE(testing::Message()
                                     << f.nom << " #" << i << " " << NomsJoueurs[type] << " side "
                                     << cote << " depth " << profondeur);
                        const auto rapide = moteur.Liste(p, type, cote, profondeur);
                        int32_t attendu = 0;
                        auto doubles = [&](int32_t jusqua) { // the gaps are duplicates
                            for (; attendu < jusqua; ++attendu) {
                                bool double_ = false;
                                for (int32_t k = 0; k < attendu && !double_; ++k)
                                    double_ = liste[k] == liste[attendu];
                                EXPECT_TRUE(double_) << "successor " << attendu << " missing";
                            }
                        };
                        for (const auto& s : rapide) {
                            ASSERT_LT(s.rang, liste.n());
                            doubles(s.rang);
                            EXPECT_TRUE(s.position == liste[s.rang]) << "at " << s.rang;
                            ++attendu;
                            if (s.feuille != INT32_MIN) {
                                EXPECT_EQ(s.feuille, litteral::Evalue(liste[s.rang])) << s.rang;
                            }
                        }
                        doubles(liste.n());
                    }
        }
}

// Random move sequences made and undone in reverse give back every position exactly.
TEST(Moteurs, JouerPuisDefaire) {
    MoteurRapide moteur;
    const int32_t n = Long() ? 200 : 20;
    for (int32_t i = 0; i < n; ++i) {
        const Famille& f = Familles[i % std::size(Familles)];
        const Damier p = Plateau(f, 4242u + static_cast<uint32_t>(i));
        const int32_t type = Simplet + i % 7;
        const std::string erreur =
            moteur.JouerDefaire(p, type, CoteGauche + i % 2, 99u + static_cast<uint32_t>(i), 7);
        EXPECT_EQ(erreur, "") << f.nom << " #" << i << "\n" << EcritDamierTexte(p);
    }
}
