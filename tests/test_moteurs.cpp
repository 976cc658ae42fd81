// The fast engine against the literal one: the same value and the same chosen position on
// seeded boards of every kind, for all seven players on both sides; its successor lists
// against the literal lists; its make/unmake undone in reverse. The quick set runs in
// `make test`; `make check-engines` runs the long one (BRANDOVEL_MOTEURS=long).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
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
#include "Successeurs.h"

namespace {

bool Long() {
    const char* m = std::getenv("BRANDOVEL_MOTEURS");
    return m && std::string(m) == "long";
}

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

// A crowded board with no man on the edge columns: no goal ends its reach walks early, so the
// 100 000-jump guard cuts them; its chains also fill the 1000-successor cap.
Damier Garde() {
    Damier p = DamierEncombre(12345, 45, 180);
    for (int32_t y = 1; y <= 19; ++y) {
        ViderCase(p, XY(1, y));
        ViderCase(p, XY(19, y));
    }
    return p;
}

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

// Gusmir where a side's win is just within its plies or just beyond them: the ball a few
// columns from an edge among a few men, so that the horizon's answer changes from board to
// board. Both engines must agree, and both kinds of value must occur.
TEST(Moteurs, GusmirAuBordDeLaPortee) {
    int32_t decidees = 0, nulles = 0;
    const int32_t n = Long() ? 200 : 40;
    for (int32_t i = 0; i < n; ++i) {
        std::mt19937 alea(4242u + static_cast<uint32_t>(i));
        auto tirage = [&](int32_t a, int32_t b) {
            return std::uniform_int_distribution<int32_t>(a, b)(alea);
        };
        const int32_t x = tirage(0, 1) ? tirage(3, 6) : tirage(14, 17);
        const int32_t balle = XY(x, tirage(2, 18));
        Damier p{};
        for (int32_t hommes = tirage(6, 30); hommes > 0;) {
            // men near the ball's rows, where its chains run
            const int32_t k = XY(tirage(1, 19), std::clamp(Ligne[balle] + tirage(-3, 3), 1, 19));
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

// Two engines in two threads do not interfere: each gives what it gives alone.
TEST(Moteurs, DeuxFilsIndependants) {
    const Damier a = Plateau(Familles[1], 5);
    const Damier b = Plateau(Familles[2], 6);
    const Reponse seulA = Chercher({a, CoteGauche, Introspect});
    const Reponse seulB = Chercher({b, CoteDroit, Gusmir});
    Reponse enA{}, enB{};
    std::thread t1([&] {
        for (int i = 0; i < 3; ++i)
            enA = Chercher({a, CoteGauche, Introspect});
    });
    std::thread t2([&] {
        for (int i = 0; i < 3; ++i)
            enB = Chercher({b, CoteDroit, Gusmir});
    });
    t1.join();
    t2.join();
    EXPECT_EQ(enA.valeur, seulA.valeur);
    EXPECT_TRUE(enA.choisi == seulA.choisi);
    EXPECT_EQ(enB.valeur, seulB.valeur);
    EXPECT_TRUE(enB.choisi == seulB.choisi);
}

namespace {

// A fresh engine's answer, the reference for an engine that has searched before.
Reponse Neuf(const Requete& r) {
    MoteurRapide neuf;
    return neuf.Cherche(r);
}

void CommeUnNeuf(MoteurRapide& moteur, const Requete& r, const std::string& quoi) {
    const Reponse attendu = Neuf(r);
    const Reponse obtenu = moteur.Cherche(r);
    EXPECT_FALSE(obtenu.interrompue) << quoi;
    EXPECT_EQ(obtenu.valeur, attendu.valeur) << quoi;
    EXPECT_TRUE(obtenu.choisi == attendu.choisi) << quoi << ": another move";
    EXPECT_EQ(obtenu.noeuds, attendu.noeuds) << quoi;
}

} // namespace

// One engine serves a game's searches one after another, whatever their side and kind: its
// kept memories (the walks', the evaluations' cache) change no answer, nor any node count.
TEST(Moteurs, UnMoteurPourToutesLesRecherches) {
    MoteurRapide moteur;
    const Damier plateaux[] = {Plateau(Familles[0], 11), Plateau(Familles[1], 12),
                               Plateau(Familles[4], 13)};
    for (int32_t tour = 0; tour < 2; ++tour) // the second round meets every position again
        for (const Damier& p : plateaux)
            for (int32_t type = Simplet; type <= Introspect; ++type) {
                const int32_t cote = (type + tour) % 2 == 0 ? CoteGauche : CoteDroit;
                CommeUnNeuf(moteur, {p, cote, type},
                            std::string("round ") + std::to_string(tour) + ", " +
                                NomsJoueurs[type] + " side " + std::to_string(cote));
            }
}

// A stop asked before the search: the fast engine answers at once that it stopped, with the
// given position; the literal engine does not look at the flag.
TEST(Moteurs, ArretDemandeAvantLaRecherche) {
    const std::atomic<bool> arret{true};
    const Damier p = Plateau(Familles[1], 21);
    MoteurRapide moteur;
    for (int32_t type = Simplet; type <= Introspect; ++type)
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            const Reponse r = moteur.Cherche({p, cote, type, &arret});
            EXPECT_TRUE(r.interrompue) << NomsJoueurs[type] << " side " << cote;
            EXPECT_TRUE(r.choisi == p) << NomsJoueurs[type] << " side " << cote;
            EXPECT_TRUE(Chercher({p, cote, type, &arret}).interrompue);
        }
    const Reponse libre = Chercher({p, CoteGauche, Dorvel}, Moteur::Litteral);
    const Reponse ignore = Chercher({p, CoteGauche, Dorvel, &arret}, Moteur::Litteral);
    EXPECT_FALSE(ignore.interrompue);
    EXPECT_EQ(ignore.valeur, libre.valeur);
    EXPECT_TRUE(ignore.choisi == libre.choisi);
}

// A long search stopped from another thread returns, says so, and leaves nothing behind: the
// same engine then values the positions around it and searches as a fresh engine does, the
// stopped search included.
TEST(Moteurs, ArretDepuisUnAutreFil) {
    // Columns of men whose walks run to the guard: a fifth of a second for Tulvane on the left
    // in an optimised build.
    Damier garde;
    std::string erreur;
    ASSERT_EQ(LitFichierPosition(BRANDOVEL_POSITIONS "/colonnes.korv", garde, erreur),
              ResultatLecture::Lu)
        << erreur;
    const Requete longue{garde, CoteGauche, Tulvane};
    MoteurRapide moteur;
    std::atomic<bool> arret{false};
    Reponse r{};
    std::thread recherche([&] {
        Requete arretable = longue;
        arretable.arret = &arret;
        r = moteur.Cherche(arretable);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    arret = true;
    recherche.join();
    EXPECT_TRUE(r.interrompue);
    EXPECT_TRUE(r.choisi == garde);

    MoteurRapide neuf;
    const auto successeurs = neuf.Liste(garde, Introspect, CoteGauche, 0);
    const size_t pas = std::max<size_t>(1, successeurs.size() / 20);
    for (size_t i = 0; i < successeurs.size(); i += pas)
        for (int32_t type : {Tulvane, Introspect})
            for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                const Damier& s = successeurs[i].position;
                EXPECT_EQ(moteur.Evaluation(s, type, cote), neuf.Evaluation(s, type, cote))
                    << NomsJoueurs[type] << " side " << cote << " successor " << i;
            }
    CommeUnNeuf(moteur, longue, "the stopped search again");
    CommeUnNeuf(moteur, {Plateau(Familles[2], 31), CoteGauche, Tulvane}, "Tulvane after the stop");
}

// One search on two threads (the engine's helper joining it at once) gives the literal engine's
// value and move, on a board of every family (one of the quick set's) for the costly kinds; one
// engine serves them all, its helper kept throughout.
TEST(Moteurs, DeuxFilsPourUneRecherche) {
    MoteurRapide deuxFils(2, std::chrono::microseconds(0));
    for (const Famille& f : Familles) {
        const Damier p = Plateau(f, 1000u * static_cast<uint32_t>(&f - Familles) + 1);
        for (const int32_t type : {Tulvane, Gusmir, Introspect})
            for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                const Requete r{p, cote, type};
                const Reponse l = Chercher(r, Moteur::Litteral);
                const Reponse d = deuxFils.Cherche(r);
                const std::string quoi =
                    std::string(f.nom) + ", " + NomsJoueurs[type] + " side " + std::to_string(cote);
                EXPECT_FALSE(d.interrompue) << quoi;
                EXPECT_EQ(d.valeur, l.valeur) << quoi << "\n" << EcritDamierTexte(p);
                EXPECT_TRUE(d.choisi == l.choisi) << quoi << ": another move\n"
                                                  << EcritDamierTexte(p);
            }
    }
}

// A stop from another thread ends a two-thread search, both threads, and neither keeps
// anything: the engine then searches as a fresh one does.
TEST(Moteurs, ArretDeuxFils) {
    Damier garde;
    std::string erreur;
    ASSERT_EQ(LitFichierPosition(BRANDOVEL_POSITIONS "/colonnes.korv", garde, erreur),
              ResultatLecture::Lu)
        << erreur;
    MoteurRapide moteur(2, std::chrono::microseconds(0));
    std::atomic<bool> arret{false};
    Reponse r{};
    std::thread recherche([&] { r = moteur.Cherche({garde, CoteDroit, Tulvane, &arret}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    arret = true;
    recherche.join();
    EXPECT_TRUE(r.interrompue);
    EXPECT_TRUE(r.choisi == garde);

    for (const Requete& apres : {Requete{garde, CoteGauche, Tulvane},
                                 Requete{Plateau(Familles[2], 31), CoteDroit, Tulvane}}) {
        const Reponse attendu = Neuf(apres);
        const Reponse obtenu = moteur.Cherche(apres);
        EXPECT_FALSE(obtenu.interrompue);
        EXPECT_EQ(obtenu.valeur, attendu.valeur);
        EXPECT_TRUE(obtenu.choisi == attendu.choisi);
    }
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
                rapide::Arret arret{&leve, false}, jamais;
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
    rapide::Arret arret;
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
