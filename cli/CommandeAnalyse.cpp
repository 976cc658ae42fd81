// analyse: one kind's search deepened depth by depth, each completed depth printed as it ends.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Analyse.h"
#include "Chercher.h"
#include "Commandes.h"
#include "Console.h"
#include "CoupsNotes.h"
#include "Maitre.h"
#include "Notation.h"
#include "Solveur.h"

namespace {

// The most first moves --multipv reports: each costs a search of the root's other moves.
constexpr int32_t MULTIPV_MAX = 100;

struct OptionsAnalyse {
    std::string joueur; // empty: the strongest kind
    std::string cote;
    std::string fichier;
    std::string chaines = "computer";
    int32_t profondeur = 0;
    double secondes = 0;
    int32_t variantes = 1;
    bool json = false;
    bool progression = false;
};

// A decided value's word and number: proven over every move, the line's length in whole moves
// (the winner's, the last one winning); otherwise the kind's view, with the first depth of its
// search that found it.
struct Issue {
    const char* mot; // as text; JSON writes it with an underscore
    int32_t nombre;
};
Issue IssueDe(int32_t valeur, int32_t decideeEn, int32_t pliesProuves) {
    const bool gain = valeur > 0;
    if (pliesProuves > 0) return {gain ? "win-in" : "loss-in", (pliesProuves + 1) / 2};
    return {gain ? "kind-win" : "kind-loss", decideeEn};
}

// What one line of output reports: the best first move's (rang 1) or a next best one's.
struct Rapport {
    int32_t rang; // 0: the only one (no --multipv)
    int32_t valeur, decideeEn, pliesProuves;
    const std::vector<CoupNote>& coups;
};

std::string Mesures(const analyse::Iteration& it, bool json) {
    const double nps = it.secondesProfondeur > 0
                           ? static_cast<double>(it.noeudsProfondeur) / it.secondesProfondeur
                           : 0;
    char texte[160];
    std::snprintf(texte, sizeof texte,
                  json ? ",\"nodes\":%llu,\"seconds\":%.3f,\"depth_seconds\":%.3f,\"nps\":%.0f"
                       : " nodes %llu seconds %.3f depth-seconds %.3f nps %.0f",
                  static_cast<unsigned long long>(it.noeuds), it.secondes, it.secondesProfondeur,
                  nps);
    return texte;
}

std::string RapportTexte(const analyse::Iteration& it, const Rapport& l) {
    std::string texte = "depth " + std::to_string(it.profondeur);
    if (l.rang > 0) texte += " pv " + std::to_string(l.rang);
    texte += " value ";
    if (l.decideeEn == 0) {
        texte += std::to_string(l.valeur);
    } else {
        const Issue issue = IssueDe(l.valeur, l.decideeEn, l.pliesProuves);
        texte += issue.mot + (' ' + std::to_string(issue.nombre));
    }
    texte += Mesures(it, false) + " line";
    for (const CoupNote& coup : l.coups)
        texte += ' ' + TexteCoup(coup);
    return texte + '\n';
}

// The moves' texts hold only letters, digits, spaces and dashes: nothing to escape.
std::string RapportJson(const analyse::Iteration& it, const Rapport& l) {
    std::string texte = "{\"depth\":" + std::to_string(it.profondeur);
    if (l.rang > 0) texte += ",\"pv\":" + std::to_string(l.rang);
    texte += ",\"value\":" + std::to_string(l.valeur);
    if (l.decideeEn != 0) {
        const Issue issue = IssueDe(l.valeur, l.decideeEn, l.pliesProuves);
        std::string mot = issue.mot;
        mot[mot.find('-')] = '_';
        texte += ",\"" + mot + "\":" + std::to_string(issue.nombre);
    }
    texte += Mesures(it, true) + ",\"line\":[";
    for (std::size_t i = 0; i < l.coups.size(); ++i)
        texte += (i > 0 ? ",\"" : "\"") + TexteCoup(l.coups[i]) + '"';
    return texte + "]}\n";
}

// Set by Ctrl-C, read by the analysis as its stop flag: a signal handler can only reach a flag
// of its own.
std::atomic<bool> interruption{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void SurInterruption(int) {
    interruption.store(true);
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
        if (preuve_->verdict != (it.valeur > 0 ? Verdict::Gain : Verdict::Perte)) return true;
        std::vector<CoupNote> propre = std::move(it.ligne);
        it.pliesProuves = preuve_->plies;
        it.ligne = preuve_->ligne;
        // With several first moves reported, the kind's own choice, when the proof's first move
        // is another, stays among them, and the proof's is not reported twice.
        if (it.suivantes.empty() || propre.empty() || it.ligne.empty() ||
            TexteCoup(propre[0]) == TexteCoup(it.ligne[0]))
            return true;
        const std::size_t nombre = it.suivantes.size();
        std::erase_if(it.suivantes, [&](const analyse::Iteration::Variante& v) {
            return !v.ligne.empty() && TexteCoup(v.ligne[0]) == TexteCoup(it.ligne[0]);
        });
        it.suivantes.insert(it.suivantes.begin(),
                            {it.valeur, it.decideeEn, std::move(propre), it.choisi});
        it.suivantes.resize(nombre);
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

// Maitre's analysis: its proof, then each completed depth of its own search with its best move;
// a decided value found by the search alone is Maitre's view (kind-win, kind-loss), one the
// proof found holds over every move (win-in, loss-in).
int AnalyseMaitre(const OptionsAnalyse& o, const Damier& d, int32_t cote) {
    if (o.variantes > 1 || o.progression || o.json)
        return Refus("analyse", "--multipv, --progress and --json are for the roster's kinds");
    std::printf("chains %s\nplayer %s\n", o.chaines.c_str(), NOM_MAITRE);
    const int32_t gagnant = Gagnant(d);
    if (gagnant != 0) {
        std::printf("game over winner %s\nbest none\n", gagnant == CoteGauche ? "left" : "right");
        return 0;
    }
    const auto debut = std::chrono::steady_clock::now();
    auto secondes = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    };
    double avant = 0;
    uint64_t noeudsAvant = 0;
    std::string meilleur;
    auto ecrire = [&](const char* tete, int32_t valeur, int32_t plies, bool prouve, uint64_t n,
                      const Damier& choisi) {
        std::string v = std::to_string(valeur);
        if (plies > 0)
            v = std::string(valeur > 0 ? (prouve ? "win-in " : "kind-win ")
                                       : (prouve ? "loss-in " : "kind-loss ")) +
                std::to_string((plies + 1) / 2);
        const std::optional<CoupNote> coup = CoupEntre(d, choisi);
        meilleur = coup ? TexteCoup(*coup) : "";
        const double s = secondes(), ds = s - avant;
        std::printf("%s value %s nodes %llu seconds %.3f depth-seconds %.3f nps %.0f line %s\n",
                    tete, v.c_str(), static_cast<unsigned long long>(n), s, ds,
                    ds > 0 ? static_cast<double>(n - noeudsAvant) / ds : 0, meilleur.c_str());
        std::fflush(stdout);
        avant = s;
        noeudsAvant = n;
    };
    BudgetMaitre r;
    r.secondes = o.secondes > 0 ? o.secondes : SECONDES_MAX;
    r.profondeurMax = o.profondeur;
    r.fils = 1;
    r.chaines = o.chaines == "human" ? RegleChaines::Humain : RegleChaines::Ordinateur;
    const SurProfondeurMaitre surProfondeur = [&](const ProfondeurMaitre& p) {
        ecrire(("depth " + std::to_string(p.profondeur)).c_str(), p.valeur, p.pliesDecides, false,
               p.noeuds, p.choisi);
    };
    struct sigaction action {
    }, ancienne{};
    action.sa_handler = SurInterruption;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    interruption.store(false);
    sigaction(SIGINT, &action, &ancienne);
    Maitre maitre;
    const AvisMaitre a = maitre.Jouer(d, cote, r, &interruption, 0, surProfondeur);
    sigaction(SIGINT, &ancienne, nullptr);
    if (a.prouve)
        ecrire("proof", a.reponse.valeur, a.pliesDecides, true, a.reponse.noeuds, a.reponse.choisi);
    std::printf("best %s\n", meilleur.empty() ? "none" : meilleur.c_str());
    return interruption.load() ? 128 + SIGINT : 0;
}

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
    if (type == TypeMaitre) return AnalyseMaitre(o, d, cote);
    const bool chrono = o.secondes > 0;
    analyse::Limites limites;
    limites.chainesHumaines = o.chaines == "human";
    Juge juge(d, cote, limites.chainesHumaines ? RegleChaines::Humain : RegleChaines::Ordinateur);
    limites.verifier = [&juge](analyse::Iteration& it, const std::function<bool()>& arretee) {
        return juge(it, arretee);
    };
    limites.variantes = o.variantes;
    limites.arret = &interruption;
    if (chrono) {
        limites.duree = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(o.secondes));
        limites.arreterSiDecidee = true;
    } else if (o.profondeur > 0) {
        limites.profondeur = o.profondeur;
    } else {
        limites.arreterSiDecidee = true; // until interrupted, or decided
    }
    if (o.progression)
        limites.progression = [](const analyse::Progression& a) {
            std::fprintf(stderr, "progress depth %d nodes %llu seconds %lld\n", a.profondeur,
                         static_cast<unsigned long long>(a.noeuds),
                         static_cast<long long>(a.secondes));
        };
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
    const auto ecrire = [&o](const analyse::Iteration& it, const Rapport& l) {
        std::fputs((o.json ? RapportJson(it, l) : RapportTexte(it, l)).c_str(), stdout);
    };
    // Ctrl-C ends the analysis with its last completed depth; a second one ends the program.
    struct sigaction action {
    }, avant{};
    action.sa_handler = SurInterruption;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    interruption.store(false);
    sigaction(SIGINT, &action, &avant);
    analyseur->Analyser(d, cote, type, limites, [&](const analyse::Iteration& it) {
        const int32_t multiple = o.variantes > 1 ? 1 : 0;
        ecrire(it, {multiple, it.valeur, it.decideeEn, it.pliesProuves, it.ligne});
        for (std::size_t i = 0; i < it.suivantes.size(); ++i) {
            const analyse::Iteration::Variante& v = it.suivantes[i];
            ecrire(it, {static_cast<int32_t>(i) + 2, v.valeur, v.decideeEn, 0, v.ligne});
        }
        std::fflush(stdout);
        meilleur = it.ligne.empty() ? "" : TexteCoup(it.ligne[0]);
    });
    sigaction(SIGINT, &avant, nullptr);
    if (o.json)
        std::printf("{\"best\":%s}\n", meilleur.empty() ? "null" : ("\"" + meilleur + '"').c_str());
    else
        std::printf("best %s\n", meilleur.empty() ? "none" : meilleur.c_str());
    return interruption.load() ? 128 + SIGINT : 0;
}

} // namespace

void AjouterCommandeAnalyse(CLI::App& app, int& statut) {
    const auto analyse = std::make_shared<OptionsAnalyse>();
    CLI::App* cAnalyse = app.add_subcommand(
        "analyse", "deepen the search of FILE as PLAYER on SIDE depth by depth; print each "
                   "completed depth's value and line, then the best move");
    OptionJoueur(cAnalyse, "--player", analyse->joueur,
                 std::string("player name or kind number (default ") +
                     NomsJoueurs[JoueurLePlusFort] + ", the tournament's best; or Maitre)",
                 false, true);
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
                       "deepen for this many seconds; keep the last completed depth (without "
                       "--depth or --time: until Ctrl-C)");
    oProfondeur->excludes(oTemps);
    oTemps->excludes(oProfondeur);
    OptionNombre(cAnalyse, "--multipv", analyse->variantes,
                 "print the K best first moves of each depth, each with its value and line", 1,
                 MULTIPV_MAX);
    cAnalyse->add_flag(
        "--progress", analyse->progression,
        "print 'progress depth D nodes N seconds S' on standard error every second of a depth");
    cAnalyse->add_flag("--json", analyse->json, "print each line as one JSON object");
    OptionFichier(cAnalyse, analyse->fichier);
    cAnalyse->callback([analyse, &statut] { statut = CommandeAnalyse(*analyse); });
}
