// The fast engine's threads and stops: two engines in two threads, one engine for a game's
// searches, a stop before a search and from another thread, one search on two threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Aides.h"
#include "Chercher.h"
#include "MoteurRapide.h"
#include "Plateaux.h"
#include "PositionTexte.h"
#include "RacinePartagee.h"
#include "Recherche.h"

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

// On two threads the node count varies from run to run: only one thread's is compared.
void CommeUnNeuf(MoteurRapide& moteur, const Requete& r, const std::string& quoi,
                 bool noeuds = true) {
    const Reponse attendu = Neuf(r);
    const Reponse obtenu = moteur.Cherche(r);
    EXPECT_FALSE(obtenu.interrompue) << quoi;
    EXPECT_EQ(obtenu.valeur, attendu.valeur) << quoi;
    EXPECT_TRUE(obtenu.choisi == attendu.choisi) << quoi << ": another move";
    if (noeuds) {
        EXPECT_EQ(obtenu.noeuds, attendu.noeuds) << quoi;
    }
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

// A long search stopped from another thread once it is under way, on one thread or two (the
// helper joining at once), returns, says so, and leaves nothing behind: the same engine then
// values the positions around it and searches as a fresh engine does, the stopped search
// included.
TEST(Moteurs, ArretDepuisUnAutreFil) {
    // Columns of men whose walks run to the guard: a fifth of a second for Tulvane on the left
    // in an optimised build.
    Damier garde;
    std::string erreur;
    ASSERT_EQ(LitFichierPosition(BRANDOVEL_POSITIONS "/colonnes.korv", garde, erreur),
              ResultatLecture::Lu)
        << erreur;
    const struct {
        const char* nom;
        int32_t fils, cote;
    } cas[] = {{"one thread", 1, CoteGauche}, {"two threads", 2, CoteDroit}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Requete longue{garde, c.cote, Tulvane};
        MoteurRapide moteur(c.fils, std::chrono::microseconds(0));
        std::atomic<bool> arret{false};
        std::promise<void> commencee;
        moteur.QuandCommence([&] { commencee.set_value(); });
        Reponse r{};
        std::thread recherche([&] {
            Requete arretable = longue;
            arretable.arret = &arret;
            r = moteur.Cherche(arretable);
        });
        commencee.get_future().wait();
        arret = true;
        recherche.join();
        moteur.QuandCommence({});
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
        CommeUnNeuf(moteur, longue, "the stopped search again", c.fils == 1);
        CommeUnNeuf(moteur, {Plateau(Familles[2], 31), 3 - c.cote, Tulvane},
                    "Tulvane after the stop", c.fils == 1);
    }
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

// The two-thread root takes every root successor once, by one thread or the other, and nothing
// past the listing: the helper from the end of a long listing, in turn in a short one. The
// caller waits at its second successor until the helper has taken one, so that both take some
// however busy the machine; the answer is the one-thread engine's.
TEST(Moteurs, DeuxFilsChaqueRacineUneFois) {
    struct Prises {
        std::mutex verrou;
        std::map<int32_t, int32_t> fois; // by the successor's index
        std::atomic<int32_t> parFil[2] = {0, 0};
    };
    const struct {
        const char* nom;
        Damier position;
        int32_t cote, type;
        bool longue; // more root successors than the helper takes in turn
    } cas[] = {
        {"sparse, Introspect", Plateau(Familles[0], 2), CoteGauche, Introspect, false},
        {"crowded, Tulvane", Plateau(Familles[2], 7), CoteDroit, Tulvane, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Prises prises;
        rapide::RacinePartagee partage(std::chrono::microseconds(0), [&](int32_t moi, int32_t i) {
            {
                const std::lock_guard<std::mutex> verrou(prises.verrou);
                ++prises.fois[i];
            }
            if (++prises.parFil[moi] != 2 || moi != 0) return;
            // Bounded, so that a helper that never comes fails the test instead of hanging it.
            for (int k = 0; k < 60'000 && prises.parFil[1] == 0; ++k)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        rapide::Recherche principale;
        const Requete requete{c.position, c.cote, c.type};
        principale.Preparer(c.position, c.cote, c.type, FicheDe(c.type).profondeur);
        int32_t nombre = 0;
        bool partagee = false;
        const Reponse r = principale.Racine(c.position, [&](const rapide::ListeCoups& liste) {
            nombre = liste.Nombre();
            const auto choix = partage.Racines(principale, liste, requete);
            partagee = choix.has_value();
            return choix;
        });
        ASSERT_TRUE(partagee);
        ASSERT_GT(nombre, 2);
        EXPECT_EQ(nombre > 64, c.longue) << nombre << " root successors";
        EXPECT_FALSE(r.interrompue);
        EXPECT_GT(prises.parFil[1], 0) << "the helper took none";
        EXPECT_EQ(prises.parFil[0] + prises.parFil[1], nombre);
        for (const auto& [i, fois] : prises.fois) {
            EXPECT_TRUE(i >= 0 && i < nombre) << "successor " << i << " of " << nombre;
            EXPECT_EQ(fois, 1) << "successor " << i;
        }
        EXPECT_EQ(static_cast<int32_t>(prises.fois.size()), nombre);
        const Reponse seul = Neuf(requete);
        EXPECT_EQ(r.valeur, seul.valeur);
        EXPECT_TRUE(r.choisi == seul.choisi);
    }
}
