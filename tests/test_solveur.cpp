// The solver: its verdicts against a plain full-width search, and every win it claims replayed
// move by move (its move lists: test_coups_solveur.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Aides.h"
#include "CoupsALaMain.h"
#include "CoupsSolveur.h"
#include "Damier.h"
#include "PositionTexte.h"
#include "PositionsProuvees.h"
#include "Solveur.h"

namespace {

// ---- a plain full-width search to 3 plies over that listing ----

bool GagneEnUn(const Damier& d, int32_t cote) {
    std::set<std::vector<uint32_t>> vues;
    std::vector<Damier> chaines; // a placement never moves the ball
    ChainesALaMain(d, vues, chaines);
    return std::any_of(chaines.begin(), chaines.end(),
                       [cote](const Damier& q) { return Gagnant(q) == cote; });
}

bool GagneEnTrois(const Damier& d, int32_t cote) {
    for (const Damier& m : CoupsALaMain(d)) {
        if (Gagnant(m) == cote) return true;
        if (Gagnant(m) != 0) continue;
        const std::vector<Damier> reponses = CoupsALaMain(m);
        if (std::all_of(reponses.begin(), reponses.end(), [cote](const Damier& r) {
                return Gagnant(r) == cote || (Gagnant(r) == 0 && GagneEnUn(r, cote));
            }))
            return true;
    }
    return false;
}

bool PerdEnDeux(const Damier& d, int32_t cote) {
    const int32_t autre = Adversaire(cote);
    const std::vector<Damier> coups = CoupsALaMain(d);
    return std::all_of(coups.begin(), coups.end(), [cote, autre](const Damier& m) {
        return Gagnant(m) == autre || (Gagnant(m) == 0 && GagneEnUn(m, autre));
    });
}

struct Attendu {
    Verdict verdict;
    int32_t plies;
};

Attendu Exhaustif(const Damier& d, int32_t cote) {
    if (GagneEnUn(d, cote)) return {Verdict::Gain, 1};
    if (PerdEnDeux(d, cote)) return {Verdict::Perte, 2};
    if (GagneEnTrois(d, cote)) return {Verdict::Gain, 3};
    return {Verdict::Inconnu, -1};
}

// ---- replaying what the solver claims ----

bool Contient(const std::vector<Damier>& coups, const Damier& d) {
    return std::any_of(coups.begin(), coups.end(),
                       [&d](const Damier& q) { return Mots(q) == Mots(d); });
}

// Against every reply of the loser, the winner's answer exists, is a legal move and wins within
// the plies left. Counts the answers checked.
void RejouePreuve(Solveur& s, const Damier& d, int32_t cote, int32_t plies, int32_t& reponses) {
    ASSERT_GE(plies, 1);
    const std::optional<SuccesseurSolveur> r = s.Reponse(d, cote, plies);
    ASSERT_TRUE(r.has_value()) << "no answer with " << plies << " plies left";
    ++reponses;
    ASSERT_TRUE(Contient(CoupsALaMain(d), r->d)) << TexteCoup(r->coup);
    if (Gagnant(r->d) == cote) return;
    ASSERT_EQ(Gagnant(r->d), 0);
    for (const Damier& repli : CoupsALaMain(r->d)) {
        ASSERT_NE(Gagnant(repli), Adversaire(cote))
            << "the loser wins after " << TexteCoup(r->coup);
        if (Gagnant(repli) == cote) continue;
        RejouePreuve(s, repli, cote, plies - 2, reponses);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// The printed line is made of listed moves, in turn, and ends with the winner's ball home.
void RejoueLigne(const Damier& depart, const ResultatPreuve& r, int32_t gagnant,
                 RegleChaines regle = RegleChaines::Humain) {
    Damier d = depart;
    for (const CoupNote& c : r.ligne) {
        ASSERT_EQ(Gagnant(d), 0) << "the game was over before " << TexteCoup(c);
        const CoupsSolveur l = ListerCoupsSolveur(d, LIMITE_CHAINES, regle);
        const auto s = std::find_if(
            l.successeurs.begin(), l.successeurs.end(),
            [&c](const SuccesseurSolveur& x) { return TexteCoup(x.coup) == TexteCoup(c); });
        ASSERT_NE(s, l.successeurs.end()) << TexteCoup(c);
        d = s->d;
    }
    EXPECT_EQ(Gagnant(d), gagnant);
    EXPECT_LE(static_cast<int32_t>(r.ligne.size()), r.plies);
    EXPECT_EQ(static_cast<int32_t>(r.ligne.size()) % 2, r.plies % 2);
}

Damier Lit(const std::string& rangees) {
    Damier d{};
    std::string erreur;
    EXPECT_TRUE(LitDamierTexte(rangees + "!\n", d, erreur)) << erreur;
    return d;
}

ReglagesSolveur Petits(int32_t plies, uint64_t noeuds = 2'000'000) {
    ReglagesSolveur r;
    r.pliesMax = plies;
    r.noeudsMax = noeuds;
    r.bitsTable = 18;
    return r;
}

} // namespace

// ---- verdicts on positions drawn by hand ----

namespace {

// Left to move: a chain down over one man, then right along row 12 onto column 19.
const char* const GainEnUnParChaine = R"(
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + @ + + + + + + + + +
+ + + + + + + + + O + + + + + + + + +
+ + + + + + + + + + O O O O O O O O +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
)";

// A man ahead of the ball: a second one makes a line onto column 19 that a man on column 19
// turns into a jump into the goal, and a jump by the other side lands there too.
const char* const GainEnTrois = R"(
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + @ O + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
)";

// One man between the ball and column 19, and the left goal's line for the other side.
const char* const UnHommeDevant = R"(
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + @ O +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
)";

// Left to move: both its jumps land on column 1. Under the human's rule that ends the game, lost,
// and any other move leaves such a jump to the other side; under the computer players' rule the
// chain goes on from row 10, down over the man of row 11 and along row 12 onto column 19.
const char* const ParLaColonneUn = R"(
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ O @ + + + + + + + + + + + + + + + +
+ O + + + + + + + + + + + + + + + + +
+ + + O O O O O O O O O O O O O O O +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
+ + + + + + + + + + + + + + + + + + +
)";

} // namespace

// The two chain rules on one board give opposite verdicts, each with a line legal under its rule.
TEST(Solveur, LesDeuxReglesDesChainesSOpposent) {
    const Damier d = Lit(ParLaColonneUn);
    const struct {
        RegleChaines regle;
        Verdict verdict;
        int32_t plies;
        const char* premierCoup;
    } cas[] = {
        {RegleChaines::Humain, Verdict::Perte, 2, nullptr},
        {RegleChaines::Ordinateur, Verdict::Gain, 1, "ball 173-171-211-227"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.regle));
        ReglagesSolveur reglages = Petits(3);
        reglages.chaines = c.regle;
        const ResultatPreuve r = Solveur(reglages).Resoudre(d, CoteGauche);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.plies, c.plies);
        ASSERT_EQ(static_cast<int32_t>(r.ligne.size()), c.plies);
        RejoueLigne(d, r, c.verdict == Verdict::Gain ? CoteGauche : CoteDroit, c.regle);
        if (c.premierCoup) {
            EXPECT_EQ(TexteCoup(r.ligne[0]), c.premierCoup);
        }
    }
}

// What ends an unknown, and a proof found on the budget's last nodes still drawn in full.
TEST(Solveur, ArretsEtLigneEnFinDeBudget) {
    const Damier trois = Lit(GainEnTrois);
    {
        SCOPED_TRACE("every depth tried");
        const ResultatPreuve r = Solveur(Petits(2)).Resoudre(trois, CoteGauche);
        EXPECT_EQ(r.verdict, Verdict::Inconnu);
        EXPECT_EQ(r.arret, Arret::Plies);
        EXPECT_EQ(r.pliesSansPreuve, 2);
    }
    {
        SCOPED_TRACE("the nodes spent");
        const ResultatPreuve r = Solveur(Petits(3, 20)).Resoudre(trois, CoteGauche);
        EXPECT_EQ(r.arret, Arret::Noeuds);
        EXPECT_LT(r.pliesSansPreuve, 3);
    }
    for (const Arret raison : {Arret::Temps, Arret::Interrompu}) {
        SCOPED_TRACE("asked by the caller");
        Solveur s(Petits(9));
        int32_t appels = 0;
        s.SurAvancement([&](const Avancement&) {
            ++appels;
            s.Arreter(raison);
        });
        const ResultatPreuve r = s.Resoudre(Position(180), CoteGauche);
        EXPECT_EQ(r.verdict, Verdict::Inconnu);
        EXPECT_EQ(r.arret, raison);
        EXPECT_EQ(appels, 1);
        EXPECT_EQ(r.noeuds, 256u) << "stopped at the next node";
    }
    const struct {
        const char* nom;
        const char* rangees;
        int32_t plies;
    } cas[] = {{"win in 1", UnHommeDevant, 1}, {"win in 3", GainEnTrois, 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Damier d = Lit(c.rangees);
        const uint64_t preuve = Solveur(Petits(c.plies)).Resoudre(d, CoteGauche).noeuds;
        const ResultatPreuve r = Solveur(Petits(c.plies, preuve)).Resoudre(d, CoteGauche);
        EXPECT_EQ(r.verdict, Verdict::Gain);
        EXPECT_EQ(r.noeuds, preuve);
        EXPECT_EQ(static_cast<int32_t>(r.ligne.size()), c.plies);
        RejoueLigne(d, r, CoteGauche);
    }
}

// The progress callback comes every so many nodes, as asked; a step that is no power of two
// falls back to the default.
TEST(Solveur, PasDeLAvancement) {
    const struct {
        uint32_t pas;
        uint64_t attendu;
    } cas[] = {{1, 1}, {16, 16}, {256, 256}, {0, 256}, {3, 256}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pas);
        ReglagesSolveur reglages = Petits(9);
        reglages.pasAvancement = c.pas;
        Solveur s(reglages);
        uint64_t premier = 0;
        s.SurAvancement([&](const Avancement& a) {
            premier = a.noeuds;
            s.Arreter(Arret::Temps);
        });
        const ResultatPreuve r = s.Resoudre(Position(180), CoteGauche);
        EXPECT_EQ(r.arret, Arret::Temps);
        EXPECT_EQ(premier, c.attendu);
        EXPECT_EQ(r.noeuds, c.attendu);
    }
}

TEST(Solveur, PositionsDessinees) {
    struct Cas {
        const char* nom;
        const char* rangees;
        int32_t cote;
        Verdict verdict;
        int32_t plies;
        const char* premierCoup; // nullptr: any
    };
    const Cas cas[] = {
        {"win in 1 by a turning chain", GainEnUnParChaine, CoteGauche, Verdict::Gain, 1,
         "ball 180-218-227"},
        {"the other side cannot win within 3 there", GainEnUnParChaine, CoteDroit, Verdict::Inconnu,
         -1, nullptr},
        {"win in 3", GainEnTrois, CoteGauche, Verdict::Gain, 3, nullptr},
        {"win in 1 over one man", UnHommeDevant, CoteGauche, Verdict::Gain, 1, "ball 187-189"},
        {"loss in 2: every move leaves the jump onto column 19", UnHommeDevant, CoteDroit,
         Verdict::Perte, 2, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Damier d = Lit(c.rangees);
        Solveur s(Petits(3));
        const ResultatPreuve r = s.Resoudre(d, c.cote);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.plies, c.plies);
        EXPECT_EQ(r.incomplets, 0u);
        if (c.verdict == Verdict::Inconnu) continue;
        const int32_t gagnant = c.verdict == Verdict::Gain ? c.cote : Adversaire(c.cote);
        EXPECT_EQ(static_cast<int32_t>(r.ligne.size()), c.plies);
        RejoueLigne(d, r, gagnant);
        if (c.premierCoup) {
            ASSERT_FALSE(r.ligne.empty());
            EXPECT_EQ(TexteCoup(r.ligne[0]), c.premierCoup);
        }
        if (c.verdict == Verdict::Gain) {
            int32_t reponses = 0;
            RejouePreuve(s, d, c.cote, c.plies, reponses);
            EXPECT_GT(reponses, c.plies == 1 ? 0 : 100) << "every reply answered";
        }
    }
}

// A ball already on an edge column: the game is over, won for the side that column favours.
TEST(Solveur, PartieDejaFinie) {
    const struct {
        int32_t balle;
        int32_t cote;
        Verdict verdict;
    } cas[] = {
        {XY(19, 5), CoteGauche, Verdict::Gain},
        {XY(19, 5), CoteDroit, Verdict::Perte},
        {XY(1, 19), CoteDroit, Verdict::Gain},
        {XY(1, 19), CoteGauche, Verdict::Perte},
    };
    for (const auto& c : cas) {
        Solveur s(Petits(3));
        const Damier d =
            Position(c.balle, {c.balle + 19 < CASES_MAX ? c.balle + 19 : c.balle - 19});
        const ResultatPreuve r = s.Resoudre(d, c.cote);
        EXPECT_EQ(r.verdict, c.verdict) << c.balle;
        EXPECT_EQ(r.plies, 0) << c.balle;
        EXPECT_TRUE(r.ligne.empty());
        EXPECT_FALSE(s.Reponse(d, c.cote, 3).has_value()) << "no move after the end";
    }
}

// The limits: a win longer than the plies allowed, too few nodes, or a winning chain that lies
// beyond the chain limit is never claimed.
TEST(Solveur, RienAuDelaDesLimites) {
    const Damier trois = Lit(GainEnTrois);
    {
        Solveur s(Petits(2));
        const ResultatPreuve r = s.Resoudre(trois, CoteGauche);
        EXPECT_EQ(r.verdict, Verdict::Inconnu);
        EXPECT_FALSE(s.Reponse(trois, CoteGauche, 2).has_value());
    }
    {
        Solveur s(Petits(3, 20));
        const ResultatPreuve r = s.Resoudre(trois, CoteGauche);
        EXPECT_EQ(r.verdict, Verdict::Inconnu);
        EXPECT_LE(r.noeuds, 20u);
    }
    // Down over 199 to 218, then along row 12: the second chain position found, the win.
    const Damier chaine = Lit(GainEnUnParChaine);
    ReglagesSolveur reglages = Petits(1);
    reglages.limiteChaines = 1;
    Solveur s(reglages);
    const ResultatPreuve r = s.Resoudre(chaine, CoteGauche);
    EXPECT_EQ(r.verdict, Verdict::Inconnu);
    EXPECT_GT(r.incomplets, 0u);
    reglages.limiteChaines = 2;
    EXPECT_EQ(Solveur(reglages).Resoudre(chaine, CoteGauche).verdict, Verdict::Gain);
}

// Seeded late positions: whenever the solver is sure, the full-width search agrees; every win
// it claims is replayed against every reply.
TEST(Solveur, CommeLaRechercheExhaustiveATroisPlies) {
    struct Cas {
        uint32_t graine;
        uint32_t pourcent;
        int32_t cote;
    };
    std::vector<Cas> cas;
    for (uint32_t i = 0; i < 120; ++i)
        cas.push_back({1000u + 37u * i, 10u + 5u * (i % 4), i % 2 == 0 ? CoteGauche : CoteDroit});
    int32_t surs = 0, gains = 0, pertes = 0, inconnus = 0;
    for (const Cas& c : cas) {
        const Damier d = Tardive(c.graine, c.pourcent);
        SCOPED_TRACE("seed " + std::to_string(c.graine) + ", side " + std::to_string(c.cote) +
                     "\n" + EcritDamierTexte(d));
        const Attendu a = Exhaustif(d, c.cote);
        Solveur s(Petits(3));
        const ResultatPreuve r = s.Resoudre(d, c.cote);
        if (a.verdict == Verdict::Gain) ++gains;
        if (a.verdict == Verdict::Perte) ++pertes;
        if (a.verdict == Verdict::Inconnu) ++inconnus;
        if (r.verdict == Verdict::Inconnu && r.noeuds >= 2'000'000u) continue; // out of nodes
        ++surs;
        EXPECT_EQ(r.verdict, a.verdict);
        EXPECT_EQ(r.plies, a.plies);
        if (r.verdict == Verdict::Gain) {
            int32_t reponses = 0;
            RejouePreuve(s, d, c.cote, r.plies, reponses);
        }
        if (r.verdict != Verdict::Inconnu)
            RejoueLigne(d, r, r.verdict == Verdict::Gain ? c.cote : Adversaire(c.cote));
    }
    // The table holds each kind of answer, and the solver settles them within its budget.
    EXPECT_EQ(surs, static_cast<int32_t>(cas.size()));
    EXPECT_GT(gains, 0);
    EXPECT_GT(pertes, 0);
    EXPECT_GT(inconnus, 0);
}

// The positions of tests/solveur/, named after the side to move and its verdict: the short ones
// against the full-width search, every win replayed against every reply. droit-perd-en-6 and
// gauche-depart-inconnu take from seconds to minutes: they serve to measure the solver by hand.
TEST(Solveur, PositionsDuDossier) {
    for (const PositionProuvee& c : PositionsProuvees) {
        SCOPED_TRACE(c.fichier);
        const Damier d = PositionDuDossier(c.fichier);
        Solveur s(Petits(5));
        const ResultatPreuve r = s.Resoudre(d, c.cote);
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_EQ(r.plies, c.plies);
        if (c.plies <= 3) {
            const Attendu a = Exhaustif(d, c.cote);
            EXPECT_EQ(a.verdict, c.verdict);
            EXPECT_EQ(a.plies, c.plies);
        }
        if (c.verdict == Verdict::Gain) {
            int32_t reponses = 0;
            RejouePreuve(s, d, c.cote, c.plies, reponses);
            EXPECT_GT(reponses, c.plies == 1 ? 0 : 100) << "every reply answered";
        }
    }
}
