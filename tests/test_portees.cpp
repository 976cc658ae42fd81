// The reach walks of the fast engine against the literal ones: cut by the 100 000-jump guard at
// the same landing, an evaluation stopped kept nowhere, the ball's extent holding every walk;
// Gusmir's horizon missing no win.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Aides.h"
#include "Chercher.h"
#include "Evaluateur.h"
#include "Evaluations.h"
#include "Horizon.h"
#include "ListeCoups.h"
#include "Moteur.h"
#include "MoteurRapide.h"
#include "Plateaux.h"
#include "PositionTexte.h"

// The reach walks cut by the guard give the literal values, on the board and on positions
// one move away (a placement that changes the walk, a jump of the ball).
TEST(Moteurs, PorteesCoupeesParLaGarde) {
    MoteurRapide moteur;
    const Damier garde = Garde();
    litteral::PorteeMax(garde);
    ASSERT_EQ(litteral::SautsDernierePortee, litteral::PORTEE_SAUTS_MAX)
        << "the guard cuts this board's walk";
    const Genere liste(garde, Tulvane, CoteGauche);
    ASSERT_EQ(liste.n(), MAX_SUCCESSEURS) << "the cap is reached";
    const int32_t n = Long() ? liste.n() : 12;
    for (int32_t type : {Tulvane, Introspect})
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            litteral::JoueurGauche = litteral::JoueurDroit = type;
            litteral::CoteMoteur = cote;
            EXPECT_EQ(moteur.Evaluation(garde, type, cote), litteral::Evalue(garde));
            for (int32_t i = 0; i < n; ++i) {
                const Damier& s = liste[i * (liste.n() / n)];
                EXPECT_EQ(moteur.Evaluation(s, type, cote), litteral::Evalue(s))
                    << NomsJoueurs[type] << " side " << cote << " successor " << i;
            }
            for (int32_t k : {181, 161, 199, 200, 162}) {
                Damier pose = garde;
                if (EtatCase(pose, k) != Vide) continue;
                MettreCase(pose, k, Pierre);
                EXPECT_EQ(moteur.Evaluation(pose, type, cote), litteral::Evalue(pose))
                    << "man on " << k;
            }
        }
}

// The fast walk stops where the literal one does, to the landing: on these boards one landing
// more or less changes the column reached (see DamierGardeAuSautPres).
TEST(Moteurs, GardeDeLaPorteeAuSautPres) {
    MoteurRapide moteur;
    const struct {
        bool max;
        int32_t type, cote, attendu;
    } cas[] = {
        {false, Introspect, CoteDroit, -(8 + 100 * 10)},
        {false, Tulvane, CoteGauche, 8 + 20},
        {false, Tulvane, CoteDroit, -(8 + 20)},
        {true, Introspect, CoteGauche, 12 + 100 * 10},
        {true, Tulvane, CoteGauche, 12 - 20},
        {true, Tulvane, CoteDroit, -(12 - 20)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.max ? "largest" : "least") + " column, " + NomsJoueurs[c.type] +
                     " side " + std::to_string(c.cote));
        const Damier p = DamierGardeAuSautPres(c.max);
        EXPECT_EQ(moteur.Evaluation(p, c.type, c.cote), c.attendu);
        EXPECT_EQ(moteur.Evaluation(p, c.type, c.cote), c.attendu) << "asked again";
    }
}

// The horizon names every side that wins somewhere within reach: one ply from an opponent's
// node, over the men as they stand; two plies from the engine side's node, with its man ahead
// of the ball added. Gusmir's search takes a side it does not name as unable to win there.
TEST(Moteurs, HorizonNeManqueAucunGain) {
    const rapide::RegleSaut saut;
    rapide::Horizon horizon(saut);
    int32_t gains = 0, exclus = 0; // both answers must occur for the test to mean something
    for (const Famille& f : Familles)
        for (uint32_t i = 0; i < 3; ++i) {
            const Damier p = Plateau(f, 7000u + 100u * static_cast<uint32_t>(&f - Familles) + i);
            rapide::Position position;
            position.Charger(p);
            for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                SCOPED_TRACE(std::string(f.nom) + " #" + std::to_string(i) + " side " +
                             std::to_string(cote) + "\n" + EcritDamierTexte(p));
                uint32_t un = rapide::BitCote(Gagnant(p));
                for (const Damier& s : SuccesseursLitteraux(p, Gusmir, cote, 1))
                    un |= rapide::BitCote(Gagnant(s));
                uint32_t deux = rapide::BitCote(Gagnant(p));
                for (const Damier& s : SuccesseursLitteraux(p, Gusmir, cote, 0)) {
                    deux |= rapide::BitCote(Gagnant(s));
                    for (const Damier& t : SuccesseursLitteraux(s, Gusmir, cote, 1))
                        deux |= rapide::BitCote(Gagnant(t));
                }
                rapide::Bits avecDevant = position.hommes;
                const int32_t devant = rapide::CaseDevantBalle(position, cote);
                if (devant != rapide::AUCUN) rapide::Poser(avecDevant, devant);
                for (const int32_t gagnant : {CoteGauche, CoteDroit}) {
                    const uint32_t bit = rapide::BitCote(gagnant);
                    const bool dit = horizon.Gagnants(position.hommes, position.balle, bit) & bit;
                    const bool ditDeux = horizon.Gagnants(avecDevant, position.balle, bit) & bit;
                    EXPECT_TRUE(dit || !(un & bit)) << "one ply, side " << gagnant << " wins";
                    EXPECT_TRUE(ditDeux || !(deux & bit)) << "two plies, side " << gagnant;
                    exclus += !ditDeux;
                }
                gains += deux != 0;
            }
        }
    EXPECT_GT(gains, 5);
    EXPECT_GT(exclus, 5);
}

namespace {

// Boards whose reach walks run long (no man on the edge columns, so no goal ends them early).
std::vector<Damier> LonguesMarches() {
    std::vector<Damier> plateaux;
    for (const uint32_t graine : {7u, 27u, 38u}) {
        Damier p = DamierEncombre(graine * 7919u, graine == 7 ? 35 : 40, XY(10, 10));
        for (int32_t y = 1; y <= 19; ++y) {
            ViderCase(p, XY(1, y));
            ViderCase(p, XY(19, y));
        }
        plateaux.push_back(p);
    }
    return plateaux;
}

} // namespace

// An evaluation the caller stops (before its walks) is not kept in the cache: with the flag down
// again (the next search), the same evaluator gives a fresh one's values.
TEST(Moteurs, EvaluationArreteeRienNeReste) {
    const std::atomic<bool> leve{true};
    const auto saut = std::make_unique<rapide::RegleSaut>();
    for (const Damier& p : LonguesMarches())
        for (const RegleEvaluation regle :
             {RegleEvaluation::PorteesSomme, RegleEvaluation::ColonnePlusPortee})
            for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                rapide::Interruption arret, jamais;
                arret.signaux.drapeau = &leve;
                rapide::Evaluateur arretable(*saut, arret), neuf(*saut, jamais);
                arretable.Preparer(cote, regle);
                neuf.Preparer(cote, regle);
                rapide::Position position;
                position.Charger(p);
                arretable.Evaluer(position);
                ASSERT_TRUE(arret.vu);
                arret = {};
                EXPECT_EQ(arretable.Evaluer(position), neuf.Evaluer(position))
                    << "rule " << static_cast<int32_t>(regle) << " side " << cote;
            }
}

// How far the ball could go, whatever men its jumps lift, holds every literal walk: on boards
// sparse to packed, on columns of men whose walks run to the guard, and one move away from them.
TEST(Moteurs, EtendueContientLesMarches) {
    std::vector<Damier> plateaux = LonguesMarches();
    for (const Famille& f : Familles)
        for (int32_t i = 0; i < f.rapide; ++i)
            plateaux.push_back(Plateau(f, 5000u + 100u * static_cast<uint32_t>(&f - Familles) + i));
    Damier colonnes;
    std::string erreur;
    ASSERT_EQ(LitFichierPosition(BRANDOVEL_POSITIONS "/colonnes.korv", colonnes, erreur),
              ResultatLecture::Lu)
        << erreur;
    plateaux.push_back(colonnes);
    MoteurRapide moteur;
    const auto saut = std::make_unique<rapide::RegleSaut>();
    rapide::Interruption arret;
    rapide::Portees portees(*saut, arret);
    int32_t vus = 0;
    for (const Damier& p : plateaux) {
        const auto successeurs = moteur.Liste(p, Tulvane, CoteGauche, 0);
        const size_t pas = std::max<size_t>(1, successeurs.size() / 8);
        std::vector<Damier> autour{p};
        for (size_t i = 0; i < successeurs.size(); i += pas)
            autour.push_back(successeurs[i].position);
        for (const Damier& q : autour) {
            const int32_t b = CaseBalle(q);
            if (b >= CASES_MAX) continue;
            rapide::Position position;
            position.Charger(q);
            const rapide::Portees::Etendue e = portees.EtendueDe(position);
            const int32_t max = litteral::PorteeMax(q), min = litteral::PorteeMin(q);
            EXPECT_LE(max, e.max) << EcritDamierTexte(q);
            EXPECT_GE(min, e.min) << EcritDamierTexte(q);
            EXPECT_LE(e.min, Colonne[b]);
            EXPECT_GE(e.max, Colonne[b]);
            ++vus;
        }
    }
    EXPECT_GT(vus, 100);
}
