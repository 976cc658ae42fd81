// analyse: one kind's search deepened depth by depth, each completed depth printed as it ends.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Analyse.h"
#include "Chercher.h"
#include "Commandes.h"
#include "Console.h"
#include "Notation.h"
#include "Solveur.h"

namespace {

struct OptionsAnalyse {
    std::string joueur; // empty: the strongest kind
    std::string cote;
    std::string fichier;
    std::string chaines = "computer";
    int32_t profondeur = 0;
    double secondes = 0;
    bool json = false;
};

// A decided value's word and number: proven over every move, the line's length in whole moves
// (the winner's, the last one winning); otherwise the kind's view, with the first depth of its
// search that found it.
struct Issue {
    const char* mot; // as text; JSON writes it with an underscore
    int32_t nombre;
};
Issue IssueDe(const analyse::Iteration& it) {
    const bool gain = it.valeur > 0;
    if (it.pliesProuves > 0) return {gain ? "win-in" : "loss-in", (it.pliesProuves + 1) / 2};
    return {gain ? "kind-win" : "kind-loss", it.decideeEn};
}

std::string ValeurTexte(const analyse::Iteration& it) {
    if (it.decideeEn == 0) return std::to_string(it.valeur);
    const Issue issue = IssueDe(it);
    return issue.mot + (' ' + std::to_string(issue.nombre));
}

std::string LigneTexte(const analyse::Iteration& it) {
    std::string texte = "depth " + std::to_string(it.profondeur) + " value " + ValeurTexte(it) +
                        " nodes " + std::to_string(it.noeuds);
    char secondes[32];
    std::snprintf(secondes, sizeof secondes, " seconds %.3f line", it.secondes);
    texte += secondes;
    for (const CoupNote& coup : it.ligne)
        texte += ' ' + TexteCoup(coup);
    return texte + '\n';
}

// The moves' texts hold only letters, digits, spaces and dashes: nothing to escape.
std::string LigneJson(const analyse::Iteration& it) {
    std::string texte =
        "{\"depth\":" + std::to_string(it.profondeur) + ",\"value\":" + std::to_string(it.valeur);
    if (it.decideeEn != 0) {
        std::string mot = IssueDe(it).mot;
        mot[mot.find('-')] = '_';
        texte += ",\"" + mot + "\":" + std::to_string(IssueDe(it).nombre);
    }
    char secondes[48];
    std::snprintf(secondes, sizeof secondes, ",\"seconds\":%.3f", it.secondes);
    texte += ",\"nodes\":" + std::to_string(it.noeuds) + secondes + ",\"line\":[";
    for (std::size_t i = 0; i < it.ligne.size(); ++i)
        texte += (i > 0 ? ",\"" : "\"") + TexteCoup(it.ligne[i]) + '"';
    return texte + "]}\n";
}

// The solver's word on a decided value, asked once an analysis (its answer does not depend on
// the depth) within a small budget, under the analysis's chain rule: where it proves the same
// outcome over every move, the value is kept as proven with the proof's line.
class Juge {
  public:
    Juge(const Damier& racine, int32_t cote, RegleChaines regle) : racine_(racine), cote_(cote) {
        reglages_.noeudsMax = NOEUDS;
        reglages_.pliesMax = PLIES;
        reglages_.chaines = regle;
    }

    bool operator()(analyse::Iteration& it, const std::function<bool()>& arretee) {
        if (it.decideeEn == 0) return true;
        if (!preuve_) {
            if (!solveur_) solveur_ = std::make_unique<Solveur>(reglages_);
            solveur_->SurAvancement([&](const Avancement&) {
                if (arretee()) solveur_->Arreter(Arret::Temps);
            });
            ResultatPreuve r = solveur_->Resoudre(racine_, cote_);
            if (r.arret == Arret::Temps) return false; // given up: asked again at the next depth
            preuve_ = std::move(r);
        }
        if (preuve_->verdict == (it.valeur > 0 ? Verdict::Gain : Verdict::Perte)) {
            it.pliesProuves = preuve_->plies;
            it.ligne = preuve_->ligne;
        }
        return true;
    }

  private:
    // About a second's proof on a board of a hundred men, a tenth of it on a sparse one.
    static constexpr uint64_t NOEUDS = 20'000;
    static constexpr int32_t PLIES = 9;

    Damier racine_;
    int32_t cote_;
    ReglagesSolveur reglages_;
    std::unique_ptr<Solveur> solveur_;
    std::optional<ResultatPreuve> preuve_;
};

// One line per completed depth, then the best move of the last one. With a time limit the depth
// the deadline interrupts is never printed.
int CommandeAnalyse(const OptionsAnalyse& o) {
    const int32_t cote = CoteDepuisNom(o.cote);
    const int32_t type = o.joueur.empty() ? JoueurLePlusFort : TypeDepuisNom(o.joueur);
    Damier d{};
    if (!LitPosition(o.fichier, d)) return EXIT_ERREUR;
    const int32_t gagnant = Gagnant(d);
    if (gagnant == 0 && !SaitChercherRapide({d, cote, type})) {
        std::fprintf(stderr,
                     "brandovel-cli: %s: a stray ball or a cell in no known state: "
                     "only search takes such a position\n",
                     o.fichier.c_str());
        return EXIT_ERREUR;
    }
    const bool chrono = o.secondes > 0;
    analyse::Limites limites;
    limites.chainesHumaines = o.chaines == "human";
    Juge juge(d, cote, limites.chainesHumaines ? RegleChaines::Humain : RegleChaines::Ordinateur);
    limites.verifier = [&juge](analyse::Iteration& it, const std::function<bool()>& arretee) {
        return juge(it, arretee);
    };
    if (chrono) {
        limites.duree = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(o.secondes));
        limites.arreterSiDecidee = true;
    } else {
        limites.profondeur = o.profondeur;
    }
    if (o.json)
        std::printf("{\"chains\":\"%s\"}\n{\"player\":\"%s\"}\n", o.chaines.c_str(),
                    NomsJoueurs[type]);
    else
        std::printf("chains %s\nplayer %s\n", o.chaines.c_str(), NomsJoueurs[type]);
    // The ball already on a winning column: nothing to analyse, no move to offer.
    if (gagnant != 0) {
        const char* nom = gagnant == CoteGauche ? "left" : "right";
        if (o.json)
            std::printf("{\"over\":true,\"winner\":\"%s\"}\n{\"best\":null}\n", nom);
        else
            std::printf("game over winner %s\nbest none\n", nom);
        return 0;
    }
    std::string meilleur; // none until a depth completes
    const auto analyseur = std::make_unique<analyse::Analyseur>();
    analyseur->Analyser(d, cote, type, limites, [&](const analyse::Iteration& it) {
        std::fputs((o.json ? LigneJson(it) : LigneTexte(it)).c_str(), stdout);
        std::fflush(stdout);
        meilleur = it.ligne.empty() ? "" : TexteCoup(it.ligne[0]);
    });
    if (o.json)
        std::printf("{\"best\":%s}\n", meilleur.empty() ? "null" : ("\"" + meilleur + '"').c_str());
    else
        std::printf("best %s\n", meilleur.empty() ? "none" : meilleur.c_str());
    return 0;
}

} // namespace

void AjouterCommandeAnalyse(CLI::App& app, int& statut) {
    const auto analyse = std::make_shared<OptionsAnalyse>();
    CLI::App* cAnalyse = app.add_subcommand(
        "analyse", "deepen the search of FILE as PLAYER on SIDE depth by depth; print each "
                   "completed depth's value and line, then the best move");
    OptionJoueur(cAnalyse, "--player", analyse->joueur,
                 std::string("player name or kind number (default ") +
                     NomsJoueurs[JoueurLePlusFort] + ", the tournament's best)",
                 false);
    OptionCote(cAnalyse, analyse->cote, "side the player is on: left or right");
    OptionChaines(cAnalyse, analyse->chaines,
                  "where a chain of jumps may stop: computer (default; it may pass over column 1 "
                  "or 19, as the computer players' moves do) or human (a landing on them ends it, "
                  "as at the board)");
    CLI::Option* oProfondeur =
        OptionNombre(cAnalyse, "--depth", analyse->profondeur, "deepen up to this depth", 1,
                     analyse::PROFONDEUR_ANALYSE_MAX);
    CLI::Option* oTemps =
        OptionSecondes(cAnalyse, "--time", analyse->secondes,
                       "deepen for this many seconds; keep the last completed depth");
    oProfondeur->excludes(oTemps);
    oTemps->excludes(oProfondeur);
    cAnalyse->add_flag("--json", analyse->json, "print each line as one JSON object");
    OptionFichier(cAnalyse, analyse->fichier);
    cAnalyse->callback([analyse, oProfondeur, oTemps, &statut] {
        if (oProfondeur->count() + oTemps->count() == 0) {
            std::fprintf(stderr, "brandovel-cli analyse: give --depth D or --time SECONDS\n");
            statut = EXIT_USAGE;
            return;
        }
        statut = CommandeAnalyse(*analyse);
    });
}
