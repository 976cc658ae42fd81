// brandovel-cli match: pairs of games between two computer players, their summary and the
// sequential test, slices of a long match and their merge.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Commandes.h"
#include "Console.h"
#include "Enregistrement.h"
#include "Match.h"
#include "PositionTexte.h"
#include "Statistiques.h"

namespace {

// The sequential test's hypotheses, in Elo: beyond this a score is all but 0 or 1.
constexpr double ELO_SPRT_MAX = 1000;

// ---- the match's output, shared by a run and a merge ----

std::string LignePartie(const PartieJouee& p) {
    // A run and a merge both print through here, so a merged match lists its games in the same
    // form as a live one. The result stays in its numeric form, told from the sides: 1 when the
    // left player won, 3 for a draw.
    return "game " + std::to_string(p.demande.numero) + " pair " + std::to_string(p.demande.paire) +
           " " + NomDe(p.demande.gauche) + " " + NomDe(p.demande.droit) + " result " +
           std::to_string(p.issue.resultat) + " " + NomRaison(p.issue.raison) + " moves " +
           std::to_string(p.issue.coups) + "\n";
}

// The first player's points in a game: 1, 0.5 or 0. The first player is on the left in the odd
// games of the match, on the right in the even ones (two players may be the same kind).
double PointsDuPremier(const PartieJouee& p) {
    // 3 is a draw and 1 a win of the left player; whatever else comes is counted as a win of the
    // right player.
    if (p.issue.resultat == 3) return 0.5;
    // Example: in game 2 the first player sits on the right. Result 1 gives true == false, so 0
    // points; a win of the right player gives false == false, so 1 point.
    const bool premierAGauche = p.demande.numero % 2 == 1;
    return (p.issue.resultat == 1) == premierAGauche ? 1 : 0;
}

// Counts a match's games as they are reported, in order, the pairs as they complete.
struct Decompte {
    // Sums up the match as seen by `premier`. Games are grouped into pairs by arrival alone, two
    // by two, without a look at their numbers, so the caller must give both games of a pair one
    // after the other.
    JoueurNomme premier, second;
    int64_t victoires = 0, defaites = 0, nulles = 0;
    Pentanomial paires;
    // Score of the pair under way, from 0 to 1: each game brings half its points. A win then a
    // draw make 0.5 + 0.25 = 0.75.
    double scorePaire = 0;
    int32_t jeuxDeLaPaire = 0;

    // True when the game completes its pair.
    bool Ajouter(const PartieJouee& p) {
        // The points are exactly 0, 0.5 or 1, all exact in binary, so comparing them with == is
        // sound here.
        const double s = PointsDuPremier(p);
        (s == 1 ? victoires : s == 0 ? defaites : nulles) += 1;
        scorePaire += s / 2;
        // After the first game of a pair the half score is kept and `paires` is left alone; the
        // second game files the sum and clears both running fields for the next pair.
        if (++jeuxDeLaPaire < 2) return false;
        paires.Ajouter(scorePaire);
        scorePaire = 0;
        jeuxDeLaPaire = 0;
        return true;
    }
};

// The closing text of a run or a merge. The wins, losses and draws come from single games, while
// the Elo estimate is drawn from the pairs, whose two games share an opening and are not
// independent.
std::string Resume(const Decompte& d) {
    const int64_t parties = d.victoires + d.defaites + d.nulles;
    const EstimationElo e = EstimerElo(d.paires);
    std::string t = "first " + NomDe(d.premier) + " second " + NomDe(d.second) + "\n";
    t += "games " + std::to_string(parties) + " wins " + std::to_string(d.victoires) + " losses " +
         std::to_string(d.defaites) + " draws " + std::to_string(d.nulles) + "\n";
    const double points = static_cast<double>(d.victoires) + 0.5 * static_cast<double>(d.nulles);
    t += "score " + Nombre(e.score, 4) + " points " + Nombre(points, 1) + "/" +
         std::to_string(parties) + "\n";
    // The empty match is handled first, so that no estimate is printed for zero games. An infinite
    // Elo comes next, since it would give neither a usable number nor an interval.
    if (parties == 0) {
        t += "elo none: no game\n";
    } else if (std::isinf(e.elo)) {
        t += std::string("elo ") + (e.elo > 0 ? "inf" : "-inf") + ": every game " +
             (e.elo > 0 ? "won" : "lost") + ", no finite difference\n";
    } else {
        t += "elo " + Nombre(e.elo, 2) + " interval " + Nombre(e.bas, 2) + " " + Nombre(e.haut, 2) +
             " (95 %, from " + std::to_string(e.paires) + " pairs" +
             (e.ecartType == 0 ? ", zero variance" : "") + ")\n";
    }
    t += "los " + Nombre(100 * e.los, 2) + " %\n";
    // The test on `parties` avoids a division by zero when no game was played.
    t += "draw-ratio " + Nombre(parties ? static_cast<double>(d.nulles) / parties : 0, 4) + "\n";
    // The five counts go from the worst pair for the first player to the best: 0, 0.5, 1, 1.5 and
    // 2 points. Two draws and a win with a loss both make 1 point, so they share the middle count.
    const auto& n = d.paires.n;
    t += "pentanomial LL " + std::to_string(n[0]) + " LD " + std::to_string(n[1]) + " DD+WL " +
         std::to_string(n[2]) + " WD " + std::to_string(n[3]) + " WW " + std::to_string(n[4]) +
         "\n";
    return t;
}

// A game as its record tells it: its number, pair, players and outcome.
PartieJouee PartieDuRecord(const Enregistrement& e, const JoueurNomme& g, const JoueurNomme& d) {
    // Rebuilds enough of a game to print and count it. The `enregistrement` of the result is not
    // filled from `e`, so such a game must not be written to the records again.
    PartieJouee p;
    // Pair p holds games 2p - 1 and 2p: games 5 and 6 give 6 / 2 and 7 / 2, both 3 in integer
    // division. The opening stays null; LireReprise replaces the whole request afterwards, and a
    // merge doesn't use it.
    p.demande = {e.partie, (e.partie + 1) / 2, g, d, nullptr};
    // A reason other than "ball" and "time" is taken as the end by number of moves.
    p.issue = {e.resultat,
               e.raison == "ball"   ? RaisonFin::BalleArrivee
               : e.raison == "time" ? RaisonFin::Temps
                                    : RaisonFin::Coups,
               e.coups};
    return p;
}

// ---- match ----

struct OptionsMatch {
    std::string premier, second;
    SourceOuvertures source;
    // 0 means that --pairs was not given: the match then plays one pair per opening.
    int32_t paires = 0;
    int32_t fils = 1;
    // Empty when no sequential test is asked for, otherwise the two values ELO0 and ELO1, in that
    // order.
    std::vector<double> sprt;
    double alpha = 0.05, beta = 0.05;
    std::string enregistrements;
    // The text "K/N" as typed, parsed by LireTranche; empty for the whole match.
    std::string tranche;
    // Record files to merge. When it isn't empty, CommandeMatch plays nothing and hands over to
    // Fusionner.
    std::vector<std::string> fusion;
    bool reprise = false;
};

// Reads "K/N" with 1 <= K <= N. On failure `k` and `n` keep the values they had.
bool LireTranche(const std::string& t, int32_t& k, int32_t& n) {
    const std::size_t barre = t.find('/');
    if (barre == std::string::npos) return false;
    char* fin = nullptr;
    const long a = std::strtol(t.c_str(), &fin, 10);
    // The first number must end right at the slash, which refuses "2x/4". With "/4" nothing is
    // read and this test passes, but `a` is then 0 and is refused below.
    if (fin != t.c_str() + barre) return false;
    const long b = std::strtol(t.c_str() + barre + 1, &fin, 10);
    // The second number must run to the end of the text: "2/4x" stops on the x. The cap of 1000000
    // also refuses the huge value strtol returns on overflow, and makes both casts below fit, as a
    // <= b.
    if (*fin != '\0' || barre + 1 == t.size() || a < 1 || b < 1 || a > b || b > 1000000)
        return false;
    k = static_cast<int32_t>(a);
    n = static_cast<int32_t>(b);
    return true;
}

// Merges in three steps: read every file, sort the games by number, then check and count them in
// that order. Nothing goes to stdout until all games have passed.
int Fusionner(const OptionsMatch& o) {
    std::vector<PartieJouee> parties;
    for (const std::string& f : o.fusion) {
        // Set to false by the lambda when a record is readable but can't belong to a match. This
        // keeps wrong input, a usage error, apart from a file that can't be read, which is tested
        // first.
        bool bon = true;
        const bool lu =
            LireFichierEnregistrements("match", f, [&](const Enregistrement& e, int32_t) {
                const auto g = LireJoueur(e.gauche), d = LireJoueur(e.droit);
                if (e.partie <= 0 || !g || !d || g->type <= 0 || d->type <= 0) {
                    Refus("match",
                          f + ": a record without its game number or with a player that is "
                              "not a computer player");
                    return bon = false;
                }
                parties.push_back(PartieDuRecord(e, *g, *d));
                return true;
            });
        if (!lu) return EXIT_ERREUR;
        if (!bon) return EXIT_USAGE;
    }
    // The slices are interleaved, so files read one after the other don't give the match's order.
    // With two slices, the first holds games 1, 2, 5, 6 and the second 3, 4, 7, 8. The checks
    // below and Decompte need games in number order.
    std::sort(parties.begin(), parties.end(), [](const PartieJouee& a, const PartieJouee& b) {
        return a.demande.numero < b.demande.numero;
    });
    // Must come before parties.front(), which needs at least one game.
    if (parties.empty()) return Refus("match", "no game to merge");
    Decompte d;
    const PartieJouee& premiere = parties.front();
    // No option names the players in a merge, so they are taken from the lowest numbered game: the
    // first player is on its left if the number is odd, on its right if even. Every other game is
    // then held to these two.
    d.premier = premiere.demande.numero % 2 == 1 ? premiere.demande.gauche : premiere.demande.droit;
    d.second = premiere.demande.numero % 2 == 1 ? premiere.demande.droit : premiere.demande.gauche;
    // Sorting has put equal numbers side by side, so comparing neighbours finds every duplicate.
    // This pass runs before the pair check, which would otherwise see 1, 1, 2 and report game 2 as
    // missing.
    for (std::size_t i = 1; i < parties.size(); ++i)
        if (parties[i - 1].demande.numero == parties[i].demande.numero)
            return Refus("match", "game " + std::to_string(parties[i].demande.numero) +
                                      " is in the records twice");
    // The lines are gathered here rather than printed at once, so that a refusal at a later game
    // leaves no partial match on stdout.
    std::string sortie;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        const PartieJouee& p = parties[i];
        const int32_t n = p.demande.numero;
        const bool impaire = n % 2 == 1;
        // The players change sides within a pair. Comparing both sides with the expected ones
        // catches a record from another match and one with the players the wrong way round.
        if ((impaire ? p.demande.gauche : p.demande.droit) != d.premier ||
            (impaire ? p.demande.droit : p.demande.gauche) != d.second)
            return Refus("match", "game " + std::to_string(n) + " is not between " +
                                      NomDe(d.premier) + " and " + NomDe(d.second) +
                                      " on the sides of its pair");
        // An odd game needs the next number right after it, an even game the previous one right
        // before: 5 looks for 6, and 6 for 5. The index tests come first to stay inside the
        // vector. Only pairs are checked, so games 1, 2, 5, 6 are accepted without pair 2.
        const bool complete = impaire
                                  ? i + 1 < parties.size() && parties[i + 1].demande.numero == n + 1
                                  : i > 0 && parties[i - 1].demande.numero == n - 1;
        if (!complete)
            return Refus("match", "pair " + std::to_string(p.demande.paire) +
                                      " is incomplete: game " +
                                      std::to_string(impaire ? n + 1 : n - 1) + " is missing");
        sortie += LignePartie(p);
        // The answer is ignored, as a merge runs no sequential test. Sorted and complete pairs are
        // what makes Decompte's grouping by two correct.
        d.Ajouter(p);
    }
    std::fputs((sortie + Resume(d)).c_str(), stdout);
    return 0;
}

// The games already in the records `fichier` of an interrupted run of this match: they must be
// its first games in order (the same numbers, players with their budgets, and openings). Only
// whole pairs are kept: a game whose pair is not over, and a record cut by the kill, are played
// again, the file cut back to `garder` bytes. A missing file holds no game. `date` is the day
// the match began, as its first record kept says ("" when none says it).
int LireReprise(const std::string& fichier, const std::vector<DemandePartie>& demandes,
                std::vector<PartieJouee>& reprises, uint64_t& garder, std::string& date) {
    // Returns 0 or an exit code. A mismatch with the match is a usage error, a file that can't be
    // opened or parsed an execution error.
    std::FILE* flux = std::fopen(fichier.c_str(), "rb");
    if (!flux) {
        // With no file yet, the outputs stay as the caller set them: no game and 0 bytes to keep,
        // so the match starts from its beginning.
        if (errno == ENOENT) return 0;
        std::fprintf(stderr, "brandovel-cli match: %s: %s\n", fichier.c_str(),
                     std::strerror(errno));
        return EXIT_ERREUR;
    }
    LecteurEnregistrements lecteur(flux);
    // Where each record ends in the file, in step with `reprises`: fins[i] belongs to reprises[i].
    std::vector<uint64_t> fins;
    std::string autre;
    for (Enregistrement e; autre.empty() && lecteur.Suivant(e);) {
        if (!lecteur.DernierTermine()) break; // its last line cut
        const std::size_t i = reprises.size();
        // Checked before demandes[i] is read, which would be past the end.
        if (i == demandes.size()) {
            autre = "it holds more games than this match plays";
            break;
        }
        const DemandePartie& d = demandes[i];
        // The names carry the budgets, so the same kind of player with another budget is refused
        // too. Every request must have its opening here, since it is dereferenced.
        if (e.partie != d.numero || e.gauche != NomDe(d.gauche) || e.droit != NomDe(d.droit) ||
            !(e.depart == *d.ouverture)) {
            autre = "record " + std::to_string(i + 1) + " is game " + std::to_string(e.partie) +
                    " " + e.gauche + " " + e.droit + ", where this match plays game " +
                    std::to_string(d.numero) + " " + NomDe(d.gauche) + " " + NomDe(d.droit) +
                    (e.depart == *d.ouverture ? "" : " from another opening");
            break;
        }
        PartieJouee p = PartieDuRecord(e, d.gauche, d.droit);
        // Puts the match's own request, with its opening, in place of the one rebuilt from the
        // record.
        p.demande = d;
        if (reprises.empty()) date = e.date;
        reprises.push_back(p);
        fins.push_back(lecteur.FinDuDernier());
    }
    // A fault in the last record, with nothing after it, is a record the kill cut.
    const bool coupe = lecteur.Erreur() && lecteur.AuBout();
    std::fclose(flux); // only read
    // A mismatch is reported before any reading fault, since the loop stopped on it on purpose.
    if (!autre.empty())
        return Refus("match", fichier + ": not the records of this match: " + autre);
    // A fault followed by more data can't come from an interrupted write at the end, so the file
    // is refused instead of being cut there.
    if (lecteur.Erreur() && !coupe) {
        const ErreurLecture& f = *lecteur.Erreur();
        std::fprintf(stderr, "brandovel-cli match: %s: record %d, line %d: %s\n", fichier.c_str(),
                     f.enregistrement, f.ligne, f.message.c_str());
        return EXIT_ERREUR;
    }
    // Integer division drops a lone last game: 7 records give 7 / 2 * 2 = 6. Then `garder` is
    // fins[5], the end of the sixth record, and game 7 is played again.
    reprises.resize(reprises.size() / 2 * 2);
    garder = reprises.empty() ? 0 : fins[reprises.size() - 1];
    return 0;
}

// Checks the options first, then loads the openings, takes up the games already recorded, plays
// the rest and prints the summary. A usage error therefore shows up before any game is played.
int CommandeMatch(const OptionsMatch& o) {
    if (!o.fusion.empty()) {
        if (!o.premier.empty() || !o.second.empty() || !o.sprt.empty() || !o.tranche.empty() ||
            !o.enregistrements.empty() || o.reprise)
            return Refus("match", "--merge takes only record files");
        return Fusionner(o);
    }
    if (o.premier.empty() || o.second.empty())
        return Refus("match", "give --first NAME and --second NAME (or --merge RECORDS...)");
    const auto premier = JoueurDuNom("match", o.premier);
    if (!premier) return EXIT_USAGE;
    const auto second = JoueurDuNom("match", o.second);
    if (!second) return EXIT_USAGE;
    // Slice 1 of 1, the default, is the whole match.
    int32_t k = 1, n = 1;
    if (!o.tranche.empty() && !LireTranche(o.tranche, k, n))
        return Refus("match", "bad shard '" + o.tranche + "': K/N with 1 <= K <= N");
    const bool sprt = !o.sprt.empty();
    if (sprt && o.sprt[0] >= o.sprt[1])
        return Refus("match", "--sprt ELO0 ELO1 needs ELO0 below ELO1");
    // A slice sees only some of the pairs, so a stop decided on it would not be the stop of the
    // full sequence.
    if (sprt && !o.tranche.empty())
        return Refus("match", "--sprt stops on the whole sequence of pairs: not with --shard");
    std::vector<Damier> ouvertures;
    if (!ChargerOuvertures("match", o.source, o.paires > 0 ? o.paires : 1, ouvertures))
        return EXIT_USAGE;
    const int32_t total = o.paires > 0 ? o.paires : static_cast<int32_t>(ouvertures.size());
    std::vector<int32_t> numeros;
    // Slice K takes every N-th pair from K on: 2/4 of 10 pairs gives 2, 6 and 10. Pairs keep their
    // number in the whole match, which lets the slices be merged later. At most 100000000 plus
    // 1000000, `p` can't overflow.
    for (int32_t p = k; p <= total; p += n)
        numeros.push_back(p);

    const std::vector<DemandePartie> demandes =
        PartiesDesPaires(numeros, *premier, *second, ouvertures);
    std::vector<PartieJouee> reprises; // the games the records already hold, whole pairs
    uint64_t garder = 0;               // the bytes of the records that hold them
    std::string date;                  // the day the match began: its records carry it
    if (o.reprise) {
        // Resuming has to read the records back, so it needs a real file name; "-" is refused like
        // a missing one.
        if (o.enregistrements.empty() || o.enregistrements == "-")
            return Refus("match", "--resume reads the records of --records FILE");
        // Must run before the records are opened for writing, which needs `garder` to know how
        // much of the file to keep.
        const int code = LireReprise(o.enregistrements, demandes, reprises, garder, date);
        if (code != 0) return code;
    }
    // A match resumed on another day goes on with the day it began.
    if (reprises.empty() || date.empty()) date = DateDuJour();
    EcrivainEnregistrements records;
    const bool enregistre = !o.enregistrements.empty();
    // `garder` is 0 unless whole pairs were taken up, so new records follow directly the last pair
    // kept.
    if (enregistre && !records.Ouvrir(o.enregistrements, garder)) {
        std::fprintf(stderr, "brandovel-cli match: cannot write the records '%s': %s\n",
                     o.enregistrements.c_str(), std::strerror(errno));
        return EXIT_ERREUR;
    }
    // The progress line is for a person at a terminal. When stderr is redirected, neither the
    // counts nor the escape codes are written.
    const bool progression = isatty(STDERR_FILENO) != 0;
    const SeuilsSprt seuils = SeuilsDuSprt(o.alpha, o.beta);
    Decompte d;
    d.premier = *premier;
    d.second = *second;
    std::string verdict;
    int64_t jouees = 0;
    // A failed write doesn't stop the match: it is remembered here, the games and the summary are
    // still printed, and the exit code tells of it at the end.
    bool ecrit = true;
    // Each game as it is reported, in order: its line, its record (a game the records already
    // held is not written again), the counts and the sequential test. False once the test stops
    // the match.
    auto rapporter = [&](const PartieJouee& p, bool nouvelle) {
        // Erases the progress line first, so that the game's line doesn't run into it when stdout
        // and stderr share a terminal.
        if (progression) std::fputs("\r\033[K", stderr);
        std::fputs(LignePartie(p).c_str(), stdout);
        if (enregistre && nouvelle) {
            // A copy, because the game is const and its record must carry the day the match began,
            // not the day this game was played.
            Enregistrement e = p.enregistrement;
            e.date = date;
            if (!records.Ajouter(e)) ecrit = false;
        }
        ++jouees;
        bool suite = true;
        // Ajouter must stay on the left of &&: it counts the game, and has to run with or without
        // a sequential test. The test itself is looked at only when a pair is complete.
        if (d.Ajouter(p) && sprt) {
            const double llr = LlrSprt(d.paires, o.sprt[0], o.sprt[1]);
            std::printf("sprt pair %d llr %s bounds %s %s\n", p.demande.paire,
                        Nombre(llr, 3).c_str(), Nombre(seuils.bas, 3).c_str(),
                        Nombre(seuils.haut, 3).c_str());
            // At or above the upper bound H1 is accepted, at or below the lower one H0; between
            // the two the match goes on. Each comparison includes the bound itself.
            if (llr >= seuils.haut || llr <= seuils.bas) {
                verdict = std::string("sprt accepts ") + (llr >= seuils.haut ? "H1" : "H0") +
                          " (elo " + Nombre(llr >= seuils.haut ? o.sprt[1] : o.sprt[0], 2) +
                          ") after " + std::to_string(d.paires.Paires()) + " pairs\n";
                suite = false;
            }
        }
        // Flushed after each game, so that a pipe or a file shows the match as it goes and an
        // interruption loses few lines.
        std::fflush(stdout);
        if (progression) {
            std::fprintf(stderr, "games %lld/%zu  +%lld -%lld =%lld",
                         static_cast<long long>(jouees), demandes.size(),
                         static_cast<long long>(d.victoires), static_cast<long long>(d.defaites),
                         static_cast<long long>(d.nulles));
            std::fflush(stderr);
        }
        return suite;
    };
    bool suite = true;
    // The recorded games go through the same steps as new ones, so the counts and the test end up
    // where an uninterrupted match would have them. If the test already stops here, no new game is
    // played.
    for (const PartieJouee& p : reprises)
        if (suite) suite = rapporter(p, false);
    if (suite) {
        // LireReprise accepts only the first games of `demandes`, in order, so skipping as many
        // requests as there are games taken up leaves exactly the unplayed ones.
        const std::vector<DemandePartie> reste(
            demandes.begin() + static_cast<std::ptrdiff_t>(reprises.size()), demandes.end());
        // `rapporter` takes no lock and Decompte pairs games by arrival, so with several threads
        // the games must still be reported one at a time and in order. Its answer, false once the
        // test is decided, is the signal to stop.
        JouerParties(o.fils, reste, [&](const PartieJouee& p) { return rapporter(p, true); });
    }
    if (progression) std::fputs("\r\033[K", stderr);
    // An empty verdict means that neither bound was reached before the pairs ran out.
    if (sprt && verdict.empty())
        verdict = "sprt inconclusive after " + std::to_string(d.paires.Paires()) + " pairs\n";
    std::fputs((verdict + Resume(d)).c_str(), stdout);
    // Closing counts as a write too: a failure at this point makes the command fail like one
    // during the match.
    if (enregistre && !records.Fermer()) ecrit = false;
    if (!ecrit) {
        std::fprintf(stderr, "brandovel-cli match: cannot write the records '%s': %s\n",
                     o.enregistrements.c_str(), std::strerror(errno));
        return EXIT_ERREUR;
    }
    return 0;
}

} // namespace

// Declares the options and ties them to CommandeMatch. Parsing happens later, so the options live
// in a shared_ptr held by the callback, and `code` must still exist when it runs.
void AjouterCommandeMatch(CLI::App& app, int& code) {
    auto match = std::make_shared<OptionsMatch>();
    CLI::App* cMatch = app.add_subcommand(
        "match", "play pairs of games between two computer players from openings; print each "
                 "game, then the score, the Elo difference with its 95 % interval, the LOS and "
                 "the pentanomial counts");
    cMatch->add_option("--first", match->premier,
                       "first player: a kind, or Maitre with its budget (Maitre:0.5s, "
                       "Maitre:20000n, Maitre:2s:2t, Maitre:level3:seed7)");
    cMatch->add_option("--second", match->second, "second player, named as --first");
    OptionsOuvertures(cMatch, match->source);
    // The range starts at 1, so a user can't enter the 0 that stands for an absent option.
    OptionNombre<int32_t>(cMatch, "--pairs", match->paires,
                          "pairs to play (default: one per opening)", 1, 100000000);
    OptionNombre<int32_t>(cMatch, "--concurrency", match->fils,
                          "games played at the same time, each on a thread of its own (default 1)",
                          1, 64);
    // Two values are required together, which is why CommandeMatch may read sprt[0] and sprt[1] as
    // soon as the vector isn't empty. That ELO0 is below ELO1 is checked there, not here.
    OptionNombres<double>(cMatch, "--sprt", match->sprt,
                          "sequential test of H0 'elo ELO0' against H1 'elo ELO1' on the pairs: "
                          "stop when one is accepted",
                          -ELO_SPRT_MAX, ELO_SPRT_MAX)
        ->expected(2);
    OptionNombre<double>(cMatch, "--alpha", match->alpha, "SPRT false positive rate (default 0.05)",
                         1e-9, 0.5);
    OptionNombre<double>(cMatch, "--beta", match->beta, "SPRT false negative rate (default 0.05)",
                         1e-9, 0.5);
    cMatch->add_option("--records", match->enregistrements, "write every game's record here");
    cMatch->add_flag("--resume", match->reprise,
                     "go on with an interrupted match: keep the whole pairs already in the "
                     "--records file (the same match: players, openings) and play the rest");
    cMatch->add_option("--shard", match->tranche,
                       "play only the K-th of N interleaved slices of the pairs (K/N)");
    cMatch->add_option("--merge", match->fusion,
                       "read the records of every slice and print the whole match's summary");
    cMatch->callback([match, &code] { code = CommandeMatch(*match); });
}
