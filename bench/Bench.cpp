/*
 * Runs a fixed set of positions through both search engines, the deepening analysis, the solver
 * and Maitre, and condenses the answers into a signature line that two builds can compare.
 * Positions are parsed once, before any timing, and serve every part but the solver's, which has
 * its own. One hash runs through the roster, the analysis and the solver in that order, so moving
 * a loop or a part changes the signature even when each answer is the same. Times are printed but
 * never hashed. The result is true only if every part ran and the two engines agreed everywhere.
 */
#include <chrono>
#include <memory>
#include <string>

#include "Analyse.h"
#include "Chercher.h"
#include "PositionTexte.h"
#include "Solveur.h"
#include "SuiteBench.h"

namespace {

// FNV-1a over 32-bit words: enough to tell two builds that play differently apart.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    // The bytes are taken by shifts, lowest first, so the hash does not depend on the machine's
    // byte order. Each call continues from the previous state: the same words in another order
    // give another hash.
    void Mot(uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
};

// The kinds the bench analyses one ply deeper than they search.
constexpr int32_t TypesAnalyseBench[] = {Dorvel, Gusmir};

// A running sum of nodes and seconds, kept per player, per engine and for the whole run.
struct Mesure {
    uint64_t noeuds = 0;
    double secondes = 0;
};

// Runs one search and records its time twice: added to mesure for the totals, and alone in duree,
// which each call overwrites, for the search of the slowest one.
Reponse Chrono(const Requete& r, Moteur m, Mesure& mesure, double& duree) {
    const auto debut = std::chrono::steady_clock::now();
    const Reponse reponse = Chercher(r, m);
    duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    mesure.noeuds += reponse.noeuds;
    mesure.secondes += duree;
    return reponse;
}

} // namespace

bool LanceBench(std::FILE* sortie, BilanBench* bilan) {
    Damier positions[64];
    // The array has a fixed size, so a larger suite is refused before anything is written to it.
    if (NombrePositionsBench > 64) return false;
    // One unreadable position ends the bench here, before any search is run or any table printed.
    for (int32_t i = 0; i < NombrePositionsBench; ++i) {
        std::string erreur;
        if (!LitDamierTexte(PositionsBench[i].texte, positions[i], erreur)) {
            std::fprintf(stderr, "bench position %s: %s\n", PositionsBench[i].nom, erreur.c_str());
            return false;
        }
    }

    Fnv fnv;
    BilanBench total;
    Mesure litteralTotal, rapideTotal;
    double pire = 0;
    const char* pireNom = "";
    int32_t pireType = 0, pireCote = 0;
    std::fprintf(sortie, "%-11s %9s %12s %9s %12s %12s %9s %8s\n", "player", "positions", "literal",
                 "seconds", "nps", "fast", "seconds", "ratio");
    // Every player meets every position on both sides. This nesting (player, side, position) is
    // also the order in which answers enter the hash.
    for (int32_t type = Simplet; type <= Introspect; ++type) {
        Mesure litteral, rapide;
        int32_t recherches = 0;
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote)
            for (int32_t i = 0; i < NombrePositionsBench; ++i) {
                const Requete r{positions[i], cote, type};
                double duree = 0;
                const Reponse l = Chrono(r, Moteur::Litteral, litteral, duree);
                // This second call overwrites duree, so the test for the slowest search sees the
                // fast engine's time only.
                const Reponse f = Chrono(r, Moteur::Rapide, rapide, duree);
                if (duree > pire) {
                    pire = duree;
                    pireNom = PositionsBench[i].nom;
                    pireType = type;
                    pireCote = cote;
                }
                // Both the value and the chosen move must match. A difference is printed and
                // counted but does not stop the run, so a single run lists all of them.
                if (l.valeur != f.valeur || !(l.choisi == f.choisi)) {
                    ++total.desaccords;
                    std::fprintf(sortie, "disagree %s %s side %d: literal %d fast %d\n",
                                 NomsJoueurs[type], PositionsBench[i].nom, cote, l.valeur,
                                 f.valeur);
                }
                ++recherches;
                // Only the fast engine's answer is hashed; where the engines agree, the literal
                // one would add nothing.
                fnv.Mot(static_cast<uint32_t>(f.valeur));
                for (const uint32_t w : f.choisi.w)
                    fnv.Mot(w);
            }
        // The ratio is literal seconds over fast seconds: 12 s against 0.5 s prints 24.0. A time
        // of 0 prints 0 rather than dividing by it.
        std::fprintf(sortie, "%-11s %9d %12llu %9.3f %12.0f %12llu %9.3f %8.1f\n",
                     NomsJoueurs[type], recherches,
                     static_cast<unsigned long long>(litteral.noeuds), litteral.secondes,
                     litteral.secondes > 0 ? litteral.noeuds / litteral.secondes : 0,
                     static_cast<unsigned long long>(rapide.noeuds), rapide.secondes,
                     rapide.secondes > 0 ? litteral.secondes / rapide.secondes : 0);
        litteralTotal.noeuds += litteral.noeuds;
        litteralTotal.secondes += litteral.secondes;
        rapideTotal.noeuds += rapide.noeuds;
        rapideTotal.secondes += rapide.secondes;
        total.recherches += recherches;
    }
    // The summary's nodes and seconds are the fast engine's; of the literal engine it keeps the
    // time alone.
    total.noeuds = rapideTotal.noeuds;
    total.secondes = rapideTotal.secondes;
    total.secondesLitteral = litteralTotal.secondes;
    std::fprintf(sortie, "%-11s %9d %12llu %9.3f %12.0f %12llu %9.3f %8.1f\n", "total",
                 total.recherches, static_cast<unsigned long long>(litteralTotal.noeuds),
                 litteralTotal.secondes,
                 litteralTotal.secondes > 0 ? litteralTotal.noeuds / litteralTotal.secondes : 0,
                 static_cast<unsigned long long>(rapideTotal.noeuds), rapideTotal.secondes,
                 rapideTotal.secondes > 0 ? litteralTotal.secondes / rapideTotal.secondes : 0);
    std::fprintf(sortie, "slowest fast search %.3f s (%s, %s, side %d)\n", pire,
                 NomsJoueurs[pireType], pireNom, pireCote);
    std::fprintf(sortie, "agree %s\n", total.desaccords == 0 ? "yes" : "no");

    // The deepening analysis one ply beyond two kinds' own depth, both sides: its values and
    // moves join the hash, its nodes are counted apart from the fast engine's, whose ordering
    // changes on its own.
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    uint64_t noeudsAnalyse = 0;
    for (const int32_t type : TypesAnalyseBench) {
        // The depth follows the player's own sheet, so changing that depth there also changes this
        // part's work and its share of the hash.
        const int32_t profondeur = FicheDe(type).profondeur + 1;
        Mesure mesure;
        // One clock spans both sides and all positions of this kind, so the seconds include the
        // hashing between analyses, unlike those of the roster.
        const auto debut = std::chrono::steady_clock::now();
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote)
            for (int32_t i = 0; i < NombrePositionsBench; ++i) {
                // The callback overwrites this at each iteration reported, so after the call it
                // holds the last one. Value, move and node count are all read from that iteration.
                analyse::Iteration derniere;
                analyseur->Analyser(positions[i], cote, type, analyse::Limites{profondeur},
                                    [&derniere](const analyse::Iteration& it) { derniere = it; });
                mesure.noeuds += derniere.noeuds;
                fnv.Mot(static_cast<uint32_t>(derniere.valeur));
                for (const uint32_t w : derniere.choisi.w)
                    fnv.Mot(w);
            }
        mesure.secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        std::fprintf(sortie, "analyse %-11s depth %d nodes %llu seconds %.3f\n", NomsJoueurs[type],
                     profondeur, static_cast<unsigned long long>(mesure.noeuds), mesure.secondes);
        noeudsAnalyse += mesure.noeuds;
    }
    // The solver on its positions of known verdict: verdicts and lengths join the hash, its
    // nodes are counted apart.
    uint64_t noeudsSolveur = 0;
    const auto debutSolveur = std::chrono::steady_clock::now();
    for (int32_t i = 0; i < NombrePositionsSolveurBench; ++i) {
        Damier d{};
        std::string erreur;
        // These positions are parsed as they come, so an unreadable one ends the bench after the
        // earlier parts have already been printed.
        if (!LitDamierTexte(PositionsSolveurBench[i].texte, d, erreur)) {
            std::fprintf(stderr, "solver position %s: %s\n", PositionsSolveurBench[i].nom,
                         erreur.c_str());
            return false;
        }
        const std::string nom = PositionsSolveurBench[i].nom;
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with "droit". The name thus decides who is to move: renaming a position can change its
        // proof, and any other beginning means CoteGauche.
        const int32_t cote = nom.rfind("droit", 0) == 0 ? CoteDroit : CoteGauche;
        // Enough for every proof of the set (the longest needs some 400 000 nodes); the start
        // position, whose verdict is unknown, gives up within a few seconds.
        ReglagesSolveur reglages;
        // A limit in nodes rather than in seconds does not make the point of giving up depend on
        // the machine's speed, which matters because the outcome is hashed.
        reglages.noeudsMax = 500'000;
        Solveur solveur(reglages); // a fresh table: each proof counts its own nodes
        const ResultatPreuve r = solveur.Resoudre(d, cote);
        noeudsSolveur += r.noeuds;
        // The outcome of a search that gave up is hashed like a proof. A changed verdict shows as
        // another signature; the function's result does not depend on it.
        fnv.Mot(static_cast<uint32_t>(r.verdict));
        fnv.Mot(static_cast<uint32_t>(r.plies));
    }
    std::fprintf(
        sortie, "solve positions %d nodes %llu seconds %.3f\n", NombrePositionsSolveurBench,
        static_cast<unsigned long long>(noeudsSolveur),
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debutSolveur).count());
    BilanMaitre maitre;
    // Maitre plays the roster's positions, already parsed. A failure returns before the signature
    // line and leaves the caller's summary untouched.
    if (!LanceBenchMaitre(sortie, positions, NombrePositionsBench, maitre)) return false;
    // The node counts join the values and moves: a change of move ordering shows at once.
    // Maitre's hash stands apart: the roster's stays what it was before Maitre came.
    std::fprintf(sortie, "signature %016llx %llu analyse %llu solve %llu maitre %016llx %llu\n",
                 static_cast<unsigned long long>(fnv.h),
                 static_cast<unsigned long long>(rapideTotal.noeuds),
                 static_cast<unsigned long long>(noeudsAnalyse),
                 static_cast<unsigned long long>(noeudsSolveur),
                 static_cast<unsigned long long>(maitre.signature),
                 static_cast<unsigned long long>(maitre.noeuds));
    total.signatureMaitre = maitre.signature;
    total.noeudsMaitre = maitre.noeuds;
    total.signature = fnv.h;
    total.noeudsAnalyse = noeudsAnalyse;
    total.noeudsSolveur = noeudsSolveur;
    // The summary is optional. It is filled even when the engines disagreed, so a caller can read
    // the number of disagreements after a false result.
    if (bilan) *bilan = total;
    return total.desaccords == 0;
}
