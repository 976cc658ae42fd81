// The deepening analysis against the engines: at a kind's own depth it answers what Chercher
// answers, its lines are legal sequences of the kind's successors, a stop ends it at once with
// only completed depths.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Aides.h"
#include "Analyse.h"
#include "Chercher.h"
#include "Plateaux.h"

namespace {

// The position after `coup` from p, by the board's own rules: a man placed, or the ball's jumps
// one landing after the other (each must be a jump the rules allow).
bool Rejouer(Damier& p, const CoupNote& coup) {
    if (coup.pose >= 0) {
        if (EtatCase(p, coup.pose) != Vide) return false;
        PoserPierre(p, coup.pose);
        return true;
    }
    if (coup.chemin.size() < 2 || coup.chemin[0] != CaseBalle(p)) return false;
    for (std::size_t i = 1; i < coup.chemin.size(); ++i) {
        const int32_t b = coup.chemin[i - 1], c = coup.chemin[i];
        bool saute = false;
        for (int32_t j = 0; j < 8 && !saute && b < CASES_MAX; ++j) {
            const int32_t s = DirectionsSaut[j];
            if (SautDansDirection(p, b, s) != c) continue;
            if (c < CASES_MAX)
                PoserSaut(p, b, s, c);
            else
                PoserSautBut(p, b, s, c);
            saute = true;
        }
        if (!saute) return false;
    }
    return true;
}

// Each move of the line is one of the literal successors at its ply.
void VerifieLigne(const Damier& racine, int32_t type, int32_t cote, const analyse::Iteration& it,
                  const std::string& quoi) {
    Damier p = racine;
    for (std::size_t ply = 0; ply < it.ligne.size(); ++ply) {
        const std::vector<Damier> successeurs =
            SuccesseursLitteraux(p, type, cote, static_cast<int32_t>(ply));
        ASSERT_TRUE(Rejouer(p, it.ligne[ply]))
            << quoi << ": move " << ply << " '" << TexteCoup(it.ligne[ply]) << "' cannot be played";
        bool trouve = false;
        for (const Damier& s : successeurs)
            trouve = trouve || s == p;
        ASSERT_TRUE(trouve) << quoi << ": move " << ply << " '" << TexteCoup(it.ligne[ply])
                            << "' is no successor";
    }
    if (it.coup) {
        ASSERT_FALSE(it.ligne.empty()) << quoi;
        Damier premier = racine;
        ASSERT_TRUE(Rejouer(premier, it.ligne[0])) << quoi;
        EXPECT_TRUE(premier == it.choisi) << quoi << ": the line does not start with the best move";
    }
}

std::vector<analyse::Iteration> Analyse(analyse::Analyseur& a, const Damier& p, int32_t cote,
                                        int32_t type, const analyse::Limites& limites) {
    std::vector<analyse::Iteration> iterations;
    a.Analyser(p, cote, type, limites,
               [&iterations](const analyse::Iteration& it) { iterations.push_back(it); });
    return iterations;
}

std::vector<analyse::Iteration> Analyse(analyse::Analyseur& a, const Damier& p, int32_t cote,
                                        int32_t type, int32_t profondeur,
                                        const std::atomic<bool>* arret = nullptr) {
    return Analyse(a, p, cote, type, analyse::Limites{profondeur, arret});
}

// The completed depths are those an analysis without a limit gives, depth for depth.
void CommeSansLimite(const std::vector<analyse::Iteration>& its, const Damier& p, int32_t cote,
                     int32_t type) {
    if (its.empty()) return;
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    const auto sansLimite = Analyse(*analyseur, p, cote, type, static_cast<int32_t>(its.size()));
    ASSERT_EQ(sansLimite.size(), its.size());
    for (std::size_t d = 0; d < its.size(); ++d) {
        EXPECT_EQ(its[d].profondeur, static_cast<int32_t>(d + 1));
        EXPECT_EQ(its[d].valeur, sansLimite[d].valeur);
        EXPECT_TRUE(its[d].choisi == sansLimite[d].choisi);
    }
}

} // namespace

// Every kind on both sides, on the boards the engines are compared on: at the kind's own depth
// the value and the move are Chercher's; every completed depth's line replays.
TEST(Analyse, ALaProfondeurDuJoueurCommeChercher) {
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    for (const Famille& f : Familles)
        for (int32_t i = 0; i < f.rapide; ++i) {
            const Damier p = Plateau(f, 1000u * static_cast<uint32_t>(&f - Familles) + i);
            for (int32_t type = Simplet; type <= Introspect; ++type)
                for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                    const Requete r{p, cote, type};
                    if (!SaitChercherRapide(r)) continue;
                    const std::string quoi = std::string(f.nom) + " #" + std::to_string(i) + ", " +
                                             NomsJoueurs[type] + " side " + std::to_string(cote);
                    const int32_t profondeur = FicheDe(type).profondeur;
                    const auto iterations = Analyse(*analyseur, p, cote, type, profondeur);
                    ASSERT_EQ(static_cast<int32_t>(iterations.size()), profondeur) << quoi;
                    const Reponse attendue = Chercher(r);
                    EXPECT_EQ(iterations.back().valeur, attendue.valeur) << quoi;
                    EXPECT_TRUE(iterations.back().choisi == attendue.choisi)
                        << quoi << ": another move\n"
                        << EcritDamierTexte(p);
                    for (const analyse::Iteration& it : iterations)
                        VerifieLigne(p, type, cote, it,
                                     quoi + " depth " + std::to_string(it.profondeur));
                }
        }
}

// A won or lost value carries the first depth that proved it, and no shallower depth had it.
TEST(Analyse, IssueDecideeALaPremiereProfondeur) {
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    int32_t decidees = 0;
    for (const Famille& f : Familles)
        for (int32_t i = 0; i < f.rapide; ++i) {
            const Damier p = Plateau(f, 1000u * static_cast<uint32_t>(&f - Familles) + i);
            for (const int32_t type : {Dorvel, Gusmir})
                for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                    if (!SaitChercherRapide({p, cote, type})) continue;
                    const auto its = Analyse(*analyseur, p, cote, type, FicheDe(type).profondeur);
                    for (const analyse::Iteration& it : its) {
                        const bool decidee = it.valeur >= VICTOIRE || it.valeur <= -VICTOIRE;
                        ASSERT_EQ(it.decideeEn != 0, decidee);
                        if (!decidee) continue;
                        ++decidees;
                        ASSERT_GE(it.decideeEn, 1);
                        ASSERT_LE(it.decideeEn, it.profondeur);
                        const analyse::Iteration& premiere = its[it.decideeEn - 1];
                        EXPECT_EQ(premiere.valeur, it.valeur);
                        if (it.decideeEn > 1) {
                            EXPECT_NE(its[it.decideeEn - 2].valeur, it.valeur);
                        }
                    }
                }
        }
    EXPECT_GT(decidees, 0) << "no board was decided: the test proves nothing";
}

// A stop raised from another thread ends the analysis, and the depths it reported are the
// completed ones, the same as an analysis without a stop gives.
TEST(Analyse, ArretRespecteEtProfondeursCompletes) {
    const Damier p = DamierEncombre(4242, 35, 180);
    for (const double limite : {0.0, 0.05, 0.3}) {
        SCOPED_TRACE(limite);
        const auto analyseur = std::make_unique<analyse::Analyseur>();
        std::atomic<bool> arret{limite == 0.0};
        std::thread minuteur([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(limite));
            arret.store(true);
        });
        const auto its =
            Analyse(*analyseur, p, CoteGauche, Gusmir, analyse::PROFONDEUR_ANALYSE_MAX, &arret);
        minuteur.join();
        ASSERT_LT(its.size(), static_cast<std::size_t>(analyse::PROFONDEUR_ANALYSE_MAX));
        if (limite == 0.0) {
            EXPECT_TRUE(its.empty());
        }
        CommeSansLimite(its, p, CoteGauche, Gusmir);
    }
}

// Each kind's depth, seen in what it answers: both engines give the value and the move of the
// analysis at the kind's depth, and on these boards the analysis a ply shallower, or a ply
// deeper, gives another value or another move, so a kind searching a ply too few or too many
// answers otherwise. Gusmir's values are only won, lost or nothing: one board shows it sees a
// loss six plies ahead, another that it misses a win seven plies ahead.
TEST(Analyse, ChaqueJoueurChercheASaProfondeur) {
    const Damier clairseme = Position(201, {107, 138, 152, 157, 196, 217, 225, 233, 304, 305, 309});
    const struct {
        int32_t type, profondeur, cote;
        Damier p;
        bool moins, plus; // the depth a ply shallower, a ply deeper answers otherwise
    } cas[] = {
        {Simplet, 3, CoteGauche, clairseme, true, true},
        {Tulvane, 4, CoteGauche, clairseme, true, true},
        {Dorvel, 4, CoteGauche, clairseme, true, true},
        {Welkamp, 4, CoteGauche, Position(14, {7, 13, 245, 260}), true, true},
        {Hurnavi, 1, CoteGauche, clairseme, true, true},
        {Introspect, 4, CoteDroit, clairseme, true, true},
        {Gusmir, 6, CoteDroit, Position(150, {0, 33, 46, 52, 67, 85, 109, 140, 143, 336, 360}),
         true, false},
        {Gusmir, 6, CoteDroit,
         Position(115, {0,   7,   21,  24,  43,  47,  57,  59,  69,  116, 125, 136,
                        150, 172, 176, 179, 186, 209, 218, 221, 222, 235, 247, 335}),
         false, true},
    };
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    const auto memes = [](int32_t valeur, const Damier& choisi, const analyse::Iteration& it) {
        return valeur == it.valeur && choisi == it.choisi;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(NomsJoueurs[c.type]) + " side " + std::to_string(c.cote) + "\n" +
                     EcritDamierTexte(c.p));
        const auto its = Analyse(*analyseur, c.p, c.cote, c.type, c.profondeur + 1);
        ASSERT_EQ(static_cast<int32_t>(its.size()), c.profondeur + 1);
        const analyse::Iteration& a = its[c.profondeur - 1];
        for (const Moteur moteur : {Moteur::Litteral, Moteur::Rapide}) {
            const Reponse r = Chercher({c.p, c.cote, c.type}, moteur);
            EXPECT_TRUE(memes(r.valeur, r.choisi, a))
                << (moteur == Moteur::Litteral ? "literal" : "fast") << " engine";
        }
        if (c.moins) {
            if (c.profondeur > 1) {
                EXPECT_FALSE(memes(a.valeur, a.choisi, its[c.profondeur - 2])) << "a ply fewer";
            } else { // no ply at all would answer the board's own value
                EXPECT_NE(a.valeur, EvaluationLitterale(c.p, c.type, c.cote));
            }
        }
        if (c.plus) {
            EXPECT_FALSE(memes(a.valeur, a.choisi, its[c.profondeur])) << "a ply more";
        }
    }
}

// The deadline on a clock of the test's own, which moves on a millisecond at each reading: the
// analysis reads it at its start, after each depth and every so often within one, and ends at
// the first reading that reaches the deadline, wherever it comes; the depth under way is
// dropped, and a depth completed is reported with its time on that clock.
TEST(Analyse, EcheanceSurUneMontreInjectee) {
    const Damier p = DamierEncombre(4242, 35, 180);
    std::size_t avant = 0;
    for (const int32_t limite : {1, 2, 5, 40, 400}) {
        SCOPED_TRACE(limite);
        auto lectures = std::make_shared<int64_t>(0);
        analyse::Analyseur analyseur(
            [lectures] { return Instant{} + std::chrono::milliseconds(++*lectures); });
        analyse::Limites limites;
        limites.duree = std::chrono::milliseconds(limite);
        const auto its = Analyse(analyseur, p, CoteGauche, Gusmir, limites);
        // Read at 1 ms, the deadline at 1 + limite ms: read exactly limite times more.
        EXPECT_EQ(*lectures, 1 + limite);
        ASSERT_LT(its.size(), static_cast<std::size_t>(analyse::PROFONDEUR_ANALYSE_MAX));
        if (limite == 1) {
            EXPECT_EQ(its.size(), 1u) << "the first depth is exempt, and no depth begun after";
        }
        double secondes = 0;
        for (const analyse::Iteration& it : its) {
            EXPECT_GT(it.secondes, secondes);
            EXPECT_LE(it.secondes, limite / 1000.0);
            secondes = it.secondes;
        }
        EXPECT_GE(its.size(), avant) << "more time, fewer depths";
        avant = its.size();
        CommeSansLimite(its, p, CoteGauche, Gusmir);
    }
    EXPECT_GE(avant, 2u) << "the longest deadline let no depth complete: the test proves little";
}

// Each depth readies a search on its own: the clock is read within one, not only between them.
TEST(Analyse, EcheanceLueDansUneProfondeur) {
    const Damier p = DamierEncombre(4242, 35, 180);
    auto lectures = std::make_shared<int64_t>(0);
    analyse::Analyseur analyseur(
        [lectures] { return Instant{} + std::chrono::milliseconds(++*lectures); });
    analyse::Limites limites;
    limites.duree = std::chrono::hours(1);
    limites.profondeur = FicheDe(Gusmir).profondeur;
    const auto its = Analyse(analyseur, p, CoteGauche, Gusmir, limites);
    ASSERT_EQ(its.size(), static_cast<std::size_t>(limites.profondeur));
    // The start, then after each depth: anything beyond was read during a search.
    EXPECT_GT(*lectures, 1 + static_cast<int64_t>(its.size()));
}

// Under the human's chain rule each move of every line is one a human can click: a chain that
// lands on column 1 or 19 ends there, and every move replays by the rules. On the board
// below the kinds' own chains pass over column 1 to win at once; a human's cannot.
TEST(Analyse, ChainesHumainesFinissentAuBord) {
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    const auto humaine = [&](const Damier& p, int32_t cote, int32_t type, int32_t profondeur) {
        analyse::Limites limites{profondeur};
        limites.chainesHumaines = true;
        return Analyse(*analyseur, p, cote, type, limites);
    };
    int32_t chainesVues = 0;
    for (const Famille& f : Familles)
        for (int32_t i = 0; i < f.rapide; ++i) {
            const Damier p = Plateau(f, 1000u * static_cast<uint32_t>(&f - Familles) + i);
            for (const int32_t type : {Tulvane, Gusmir, Introspect})
                for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                    if (!SaitChercherRapide({p, cote, type}) || Gagnant(p) != 0) continue;
                    const std::string quoi = std::string(f.nom) + " #" + std::to_string(i) + ", " +
                                             NomsJoueurs[type] + " side " + std::to_string(cote);
                    const auto its = humaine(p, cote, type, FicheDe(type).profondeur);
                    ASSERT_FALSE(its.empty()) << quoi;
                    for (const analyse::Iteration& it : its) {
                        Damier q = p;
                        for (const CoupNote& coup : it.ligne) {
                            ASSERT_TRUE(Rejouer(q, coup)) << quoi << ": " << TexteCoup(coup);
                            for (std::size_t j = 1; j + 1 < coup.chemin.size(); ++j) {
                                ++chainesVues;
                                ASSERT_EQ(GagnantSelonBalle(coup.chemin[j]), 0)
                                    << quoi << " depth " << it.profondeur << ": '"
                                    << TexteCoup(coup) << "' goes on from column 1 or 19";
                            }
                        }
                    }
                }
        }
    EXPECT_GT(chainesVues, 0) << "no line held a chain of two jumps: the test proves little";

    // Left to move, the ball on (3, 10); men on (2, 10), (2, 11) and along row 12 from column 4
    // to 18: over (2, 11) the ball lands on column 1, and only a chain that goes on wins.
    std::vector<int32_t> hommes = {XY(2, 10), XY(2, 11)};
    for (int32_t x = 4; x <= 18; ++x)
        hommes.push_back(XY(x, 12));
    Damier p = Position(XY(3, 10));
    for (const int32_t k : hommes)
        MettreCase(p, k, Pierre);
    const auto ordinateur = Analyse(*analyseur, p, CoteGauche, Gusmir, 1);
    ASSERT_EQ(ordinateur.size(), 1u);
    EXPECT_EQ(ordinateur[0].valeur, VICTOIRE);
    const auto humain = humaine(p, CoteGauche, Gusmir, 2);
    ASSERT_EQ(humain.size(), 2u);
    EXPECT_LT(humain[0].valeur, VICTOIRE);
    EXPECT_EQ(humain[1].valeur, -VICTOIRE) << "every move loses: a jump lands on column 1, and "
                                              "after a man the right side jumps there";
}

// Each depth's own nodes and time add up to the analysis's, on a clock of the test's own; and a
// depth that runs long reports its progress once a second of that clock, with the depth under
// way and the nodes so far, and only when asked.
TEST(Analyse, MesuresEtProgressionSurUneMontreInjectee) {
    // Two rows of men: some hundred thousand nodes by depth 6.
    std::vector<int32_t> hommes;
    for (int32_t x = 1; x <= 19; ++x)
        hommes.insert(hommes.end(), {XY(x, 7), XY(x, 14)});
    Damier p = Position(XY(10, 10));
    for (const int32_t k : hommes)
        MettreCase(p, k, Pierre);
    for (const bool suivre : {false, true}) {
        SCOPED_TRACE(suivre);
        auto lectures = std::make_shared<int64_t>(0);
        // 0.7 s a reading: the search reads it every 1024 questions, many times in the last depths
        // here.
        analyse::Analyseur analyseur(
            [lectures] { return Instant{} + std::chrono::milliseconds(700 * ++*lectures); });
        analyse::Limites limites;
        limites.profondeur = 6;
        std::vector<analyse::Progression> progressions;
        std::vector<std::size_t> terminees; // depths completed at each report
        std::vector<analyse::Iteration> its;
        if (suivre)
            limites.progression = [&](const analyse::Progression& a) {
                progressions.push_back(a);
                terminees.push_back(its.size());
            };
        analyseur.Analyser(p, CoteGauche, Tulvane, limites,
                           [&its](const analyse::Iteration& it) { its.push_back(it); });
        ASSERT_EQ(its.size(), static_cast<std::size_t>(limites.profondeur));
        uint64_t noeuds = 0;
        double secondes = 0;
        for (const analyse::Iteration& it : its) {
            noeuds += it.noeudsProfondeur;
            secondes += it.secondesProfondeur;
            EXPECT_EQ(it.noeuds, noeuds) << "depth " << it.profondeur;
            EXPECT_NEAR(it.secondes, secondes, 1e-9) << "depth " << it.profondeur;
        }
        if (!suivre) {
            EXPECT_TRUE(progressions.empty());
            continue;
        }
        ASSERT_GE(progressions.size(), 2u) << "no depth ran two seconds of this clock ";
        for (std::size_t i = 0; i < progressions.size(); ++i) {
            const analyse::Progression& a = progressions[i];
            EXPECT_EQ(a.profondeur, static_cast<int32_t>(terminees[i]) + 1);
            if (i == 0) continue;
            EXPECT_GE(a.secondes - progressions[i - 1].secondes, 1.0 - 1e-9);
            EXPECT_GE(a.noeuds, progressions[i - 1].noeuds);
        }
        EXPECT_LE(progressions.back().noeuds, its.back().noeuds);
    }
}

// With several first moves asked, each depth gives the best's as without them, then the next
// best ones: other first moves, each line starting with its own, values in order; a move
// asked on a null window and not searched in full could only be worth no more than the last
// one kept, which a search of every root move shows.
TEST(Analyse, PlusieursPremiersCoups) {
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    int32_t comparees = 0;
    for (const Famille& f : Familles)
        for (int32_t i = 0; i < std::min(f.rapide, 2); ++i) {
            const Damier p = Plateau(f, 1000u * static_cast<uint32_t>(&f - Familles) + i);
            for (const int32_t type : {Dorvel, Gusmir}) {
                if (!SaitChercherRapide({p, CoteGauche, type}) || Gagnant(p) != 0) continue;
                const std::string quoi =
                    std::string(f.nom) + " #" + std::to_string(i) + ", " + NomsJoueurs[type];
                const int32_t profondeur = 3;
                const auto seules = Analyse(*analyseur, p, CoteGauche, type, profondeur);
                for (const int32_t k : {3, 1000}) {
                    analyse::Limites limites{profondeur};
                    limites.variantes = k;
                    const auto its = Analyse(*analyseur, p, CoteGauche, type, limites);
                    ASSERT_EQ(its.size(), seules.size()) << quoi;
                    for (std::size_t d = 0; d < its.size(); ++d) {
                        const analyse::Iteration& it = its[d];
                        EXPECT_EQ(it.valeur, seules[d].valeur) << quoi;
                        EXPECT_TRUE(it.choisi == seules[d].choisi) << quoi;
                        if (!it.coup) continue;
                        ASSERT_LE(static_cast<int32_t>(it.suivantes.size()), k - 1) << quoi;
                        int32_t avant = it.valeur;
                        std::vector<Damier> vus = {it.choisi};
                        for (const analyse::Iteration::Variante& v : it.suivantes) {
                            EXPECT_LE(v.valeur, avant) << quoi;
                            avant = v.valeur;
                            for (const Damier& vu : vus)
                                EXPECT_FALSE(vu == v.choisi) << quoi << ": a first move twice";
                            vus.push_back(v.choisi);
                            ASSERT_FALSE(v.ligne.empty()) << quoi;
                            Damier q = p;
                            ASSERT_TRUE(Rejouer(q, v.ligne[0])) << quoi;
                            // A jump into a goal that several lines reach is written alike.
                            EXPECT_EQ(CaseBalle(q), CaseBalle(v.choisi)) << quoi;
                            if (v.ligne[0].pose >= 0) {
                                EXPECT_TRUE(q == v.choisi) << quoi;
                            }
                        }
                    }
                    // Every root move asked: the moves left out are as many as the
                    // successors less those reported.
                    if (k == 1000) {
                        const auto tous = SuccesseursLitteraux(p, type, CoteGauche, 0);
                        std::vector<Damier> distincts;
                        for (const Damier& s : tous) {
                            bool deja = false;
                            for (const Damier& vu : distincts)
                                deja = deja || vu == s;
                            if (!deja) distincts.push_back(s);
                        }
                        if (its.back().coup) {
                            EXPECT_EQ(its.back().suivantes.size() + 1, distincts.size()) << quoi;
                        }
                        ++comparees;
                    }
                }
            }
        }
    EXPECT_GT(comparees, 0);
}

// A first move's won or lost value keeps the first depth of the run of depths that reported it;
// a change of value, to another outcome or to none, starts the run again, and a depth that does
// not report the move leaves it as it was.
TEST(Analyse, PremiereProfondeurDUneValeurDecidee) {
    constexpr int32_t G = VICTOIRE, P = -VICTOIRE;
    const struct {
        const char* nom;
        std::vector<std::pair<int32_t, int32_t>> vues; // (depth, value) of one move
        int32_t depuis;                                // at the last one
    } cas[] = {
        {"won from depth 2 on", {{2, G}, {3, G}, {4, G}}, 2},
        {"won, lost, won again", {{2, G}, {3, P}, {4, G}}, 4},
        {"won, undecided, won again", {{1, G}, {2, 40}, {3, G}}, 3},
        {"won, then not reported, won", {{1, G}, {3, G}}, 1},
        {"lost since it first showed", {{5, P}}, 5},
    };
    const Damier autre = Position(XY(10, 10), {XY(1, 1)});
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        analyse::ValeursVues vues;
        int32_t depuis = 0;
        for (const auto& [profondeur, valeur] : c.vues) {
            depuis = vues.Voir(Position(XY(10, 10)), valeur, profondeur);
            // Another move's values are its own: the same each time, from its first depth.
            EXPECT_EQ(vues.Voir(autre, G, profondeur), c.vues.front().first);
        }
        EXPECT_EQ(depuis, c.depuis);
    }
}
