// The arena's commands but match (CommandeMatch.cpp): openings, replay and ladder.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Commandes.h"
#include "Console.h"
#include "Enregistrement.h"
#include "Match.h"
#include "PositionTexte.h"
#include "Rejeu.h"
#include "Statistiques.h"

namespace {

// ---- openings ----

struct OptionsOpenings {
    SourceOuvertures source;
    std::string sortie;
};

int CommandeOpenings(const OptionsOpenings& o) {
    const std::vector<Damier> ouvertures =
        GenererOuvertures(o.source.nombre, o.source.graine, o.source.hommes);
    // The generator may find fewer positions than asked for. That is a failure, and nothing is
    // written, rather than a shorter set passing for a complete one.
    if (static_cast<int32_t>(ouvertures.size()) < o.source.nombre) {
        std::fprintf(
            stderr, "brandovel-cli openings: only %zu open positions with %d men for seed %llu\n",
            ouvertures.size(), o.source.hommes, static_cast<unsigned long long>(o.source.graine));
        return EXIT_ERREUR;
    }
    const std::string texte = TexteOuvertures(ouvertures);
    // Without --output, or with "-", the text goes to standard output.
    if (o.sortie.empty() || o.sortie == "-")
        return std::fputs(texte.c_str(), stdout) >= 0 ? 0 : EXIT_ERREUR;
    if (!EcrireFichierTexte(o.sortie.c_str(), texte)) {
        std::fprintf(stderr, "brandovel-cli openings: cannot write '%s': %s\n", o.sortie.c_str(),
                     std::strerror(errno));
        return EXIT_ERREUR;
    }
    return 0;
}

// ---- replay ----

int CommandeReplay(const std::vector<std::string>& fichiers) {
    for (const std::string& f : fichiers) {
        // Kept apart from the reader's own result: the callback clears it on a bad record, so the
        // command fails whatever the reader returns after being told to stop.
        bool legal = true;
        const bool lu =
            LireFichierEnregistrements("replay", f, [&](const Enregistrement& e, int32_t numero) {
                const Rejeu r = RejouerEnregistrement(e);
                if (!r.legal) {
                    // coupFautif counts moves from 1, so move 1 is liste[0]. When it is not
                    // positive, the fault belongs to the record as a whole and no move can be
                    // quoted.
                    if (r.coupFautif > 0) {
                        const CoupNote& c = e.liste[static_cast<std::size_t>(r.coupFautif - 1)];
                        std::fprintf(stderr,
                                     "brandovel-cli replay: %s: record %d, move %d (%s) is not "
                                     "legal: %s\n",
                                     f.c_str(), numero, r.coupFautif, TexteCoupOuPasse(c).c_str(),
                                     r.pourquoi.c_str());
                    } else {
                        std::fprintf(stderr, "brandovel-cli replay: %s: record %d: %s\n", f.c_str(),
                                     numero, r.pourquoi.c_str());
                    }
                    return legal = false;
                }
                std::printf("record %d %s %s result %d %s moves %d\n%s\n", numero, e.gauche.c_str(),
                            e.droit.c_str(), e.resultat, e.raison.c_str(), e.coups,
                            EcritDamierTexte(r.final).c_str());
                return true;
            });
        // The first file that fails ends the command; the files after it are not opened.
        if (!lu || !legal) return EXIT_ERREUR;
    }
    return 0;
}

// ---- ladder ----

struct OptionsLadder {
    SourceOuvertures source;
    // 0 means --pairs was not given. The option's lowest value is 1, so the two cannot be
    // confused.
    int32_t paires = 0;
    int32_t fils = 1;
    std::vector<std::string> noms;
};

// Builds the list of players, loads the openings, lays out every game of every pairing, then plays
// them while filling two score tables. The ratings are computed once from the full tables and
// printed best first. A player is known throughout by its index in joueurs, which the tables and
// the ratings share.
int CommandeLadder(const OptionsLadder& o) {
    std::vector<JoueurNomme> joueurs;
    // With no names given, the kinds from 1 up play; kind 0 is left out.
    if (o.noms.empty())
        for (int32_t k = 1; k < NOMBRE_TYPES; ++k)
            joueurs.push_back({k, {}});
    for (const std::string& nom : o.noms) {
        const auto j = JoueurDuNom("ladder", nom);
        if (!j) return EXIT_USAGE;
        // Equality is tested on the resolved player, so two spellings of the same one are caught
        // too. A duplicate would break the scoring, as indice returns the first match and would
        // credit it with both players' games.
        if (std::find(joueurs.begin(), joueurs.end(), *j) != joueurs.end())
            return Refus("ladder", NomDe(*j) + " is named twice");
        joueurs.push_back(*j);
    }
    if (joueurs.size() < 2) return Refus("ladder", "a ladder needs two players or more");
    std::vector<Damier> ouvertures;
    // When openings are generated without --count, there are as many as --pairs asks for, or one
    // if that is absent too.
    if (!ChargerOuvertures("ladder", o.source, o.paires > 0 ? o.paires : 1, ouvertures))
        return EXIT_USAGE;
    // Without --pairs, each opening loaded gives one pair: a file of 50 openings means 50 pairs
    // for each pairing.
    const int32_t paires = o.paires > 0 ? o.paires : static_cast<int32_t>(ouvertures.size());
    // Every pairing plays the same pairs of openings; game numbers run on over the pairings.
    std::vector<DemandePartie> demandes;
    std::vector<int32_t> numeros;
    for (int32_t p = 1; p <= paires; ++p)
        numeros.push_back(p);
    // b starts after a, so each pairing comes up once and nobody meets themselves: 7 players make
    // 21 pairings.
    for (std::size_t a = 0; a < joueurs.size(); ++a)
        for (std::size_t b = a + 1; b < joueurs.size(); ++b)
            for (DemandePartie dp : PartiesDesPaires(numeros, joueurs[a], joueurs[b], ouvertures)) {
                // Replaces the number given within the pairing by one that is unique over the
                // ladder. The size is read before the push, so the first game gets 1.
                dp.numero = static_cast<int32_t>(demandes.size()) + 1;
                demandes.push_back(dp);
            }
    const std::size_t m = joueurs.size();
    // The search cannot miss, since the games were made from the players in this same list.
    auto indice = [&](const JoueurNomme& k) {
        return static_cast<std::size_t>(std::find(joueurs.begin(), joueurs.end(), k) -
                                        joueurs.begin());
    };
    // points[i][j] is what i scored against j, and parties[i][j] how many games they played. Both
    // sides of a pairing are filled after each game, and the diagonal stays at zero.
    std::vector<std::vector<double>> points(m, std::vector<double>(m, 0));
    std::vector<std::vector<int64_t>> parties(m, std::vector<int64_t>(m, 0));
    const bool progression = isatty(STDERR_FILENO) != 0;
    JouerParties(o.fils, demandes, [&](const PartieJouee& p) {
        // Goes back to the start of the line and erases the counter, so that on a terminal showing
        // both streams the game's line does not run into it.
        if (progression) std::fputs("\r\033[K", stderr);
        std::printf("game %d %s %s result %d %s moves %d\n", p.demande.numero,
                    NomDe(p.demande.gauche).c_str(), NomDe(p.demande.droit).c_str(),
                    p.issue.resultat, NomRaison(p.issue.raison), p.issue.coups);
        // Lets a reader at the other end of a pipe see each game as it is reported, not when the
        // buffer fills.
        std::fflush(stdout);
        const std::size_t g = indice(p.demande.gauche), d = indice(p.demande.droit);
        // Result 1 is a win for the left player, 2 for the right one, and anything else is half a
        // point each. The two shares always add up to 1.
        const double s = p.issue.resultat == 1 ? 1 : p.issue.resultat == 2 ? 0 : 0.5;
        points[g][d] += s;
        points[d][g] += 1 - s;
        ++parties[g][d];
        ++parties[d][g];
        if (progression) {
            std::fprintf(stderr, "games %d/%zu", p.demande.numero, demandes.size());
            std::fflush(stderr);
        }
        return true;
    });
    if (progression) std::fputs("\r\033[K", stderr);
    const Classement c = ClasserJoueurs(points, parties);
    // Indices are sorted, not the players, because the names, tables and ratings are all looked up
    // by original position. The stable sort keeps players of equal rating in the order they were
    // listed.
    std::vector<std::size_t> ordre(m);
    for (std::size_t i = 0; i < m; ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::size_t a, std::size_t b) { return c.elo[a] > c.elo[b]; });
    std::printf("ladder %zu players %zu games (%d pair%s a pairing): maximum likelihood Elo, the "
                "mean of the finite ratings at 0, 95 %% intervals\n",
                m, demandes.size(), paires, paires == 1 ? "" : "s");
    for (std::size_t r = 0; r < m; ++r) {
        const std::size_t i = ordre[r];
        // The totals are sums over the player's row: 1.5 from 2 games against one opponent and 0.5
        // from 2 against another print as 2.0/4.
        double marque = 0;
        int64_t jouees = 0;
        for (std::size_t j = 0; j < m; ++j) {
            marque += points[i][j];
            jouees += parties[i][j];
        }
        // An infinite rating has no interval to show, so a dash takes its place.
        std::printf("%zu %-10s %8s +/- %6s score %s/%lld\n", r + 1, NomDe(joueurs[i]).c_str(),
                    Nombre(c.elo[i], 1).c_str(),
                    std::isinf(c.elo[i]) ? "-" : Nombre(c.demiIntervalle[i], 1).c_str(),
                    Nombre(marque, 1).c_str(), static_cast<long long>(jouees));
    }
    return 0;
}

} // namespace

// CLI11 fills the options while parsing, after this function has returned. The callback's copy of
// the shared pointer keeps them alive until then; code is held by reference and must outlive the
// parse as well.
void AjouterCommandeOpenings(CLI::App& app, int& code) {
    auto openings = std::make_shared<OptionsOpenings>();
    CLI::App* cOpenings = app.add_subcommand(
        "openings", "write N opening positions for matches: a few men placed at random near the "
                    "ball, neither side winning within three plies");
    OptionNombre<int32_t>(cOpenings, "--count", openings->source.nombre, "number of openings", 1,
                          1000000)
        ->required();
    OptionNombre<uint64_t>(cOpenings, "--seed", openings->source.graine, "seed (default 1)", 0,
                           UINT64_MAX);
    OptionNombre<int32_t>(cOpenings, "--men", openings->source.hommes,
                          "men placed in each (default " + std::to_string(HOMMES_OUVERTURE) + ")",
                          0, 40);
    cOpenings->add_option("--output", openings->sortie, "file to write (default standard output)");
    cOpenings->callback([openings, &code] { code = CommandeOpenings(*openings); });
}

void AjouterCommandeReplay(CLI::App& app, int& code) {
    auto replay = std::make_shared<std::vector<std::string>>();
    CLI::App* cReplay = app.add_subcommand(
        "replay", "check every move of every game record against the rules; print each final "
                  "position");
    // At least one file is required, so the command cannot succeed without having read anything.
    cReplay->add_option("FILE", *replay, "game record files, - for standard input")->required();
    cReplay->callback([replay, &code] { code = CommandeReplay(*replay); });
}

void AjouterCommandeLadder(CLI::App& app, int& code) {
    auto ladder = std::make_shared<OptionsLadder>();
    CLI::App* cLadder = app.add_subcommand(
        "ladder", "play every pairing of the named computer players (default: all seven) and "
                  "print their ratings with 95 % intervals, best first");
    OptionsOuvertures(cLadder, ladder->source);
    OptionNombre<int32_t>(cLadder, "--pairs", ladder->paires,
                          "pairs per pairing (default: one per opening)", 1, 100000000);
    OptionNombre<int32_t>(cLadder, "--concurrency", ladder->fils,
                          "games played at the same time, each on a thread of its own (default 1)",
                          1, 64);
    // Not required: an empty list is what makes CommandeLadder take its default players.
    cLadder->add_option("NAME", ladder->noms, "computer players (default: the seven)");
    cLadder->callback([ladder, &code] { code = CommandeLadder(*ladder); });
}
