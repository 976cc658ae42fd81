#include "Commandes.h"
#include "Console.h"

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

#include <unistd.h>

#include "Enregistrement.h"
#include "Match.h"
#include "Ouvertures.h"
#include "PositionTexte.h"
#include "Rejeu.h"
#include "Statistiques.h"

namespace {

int Refus(const char* commande, const std::string& message) {
    std::fprintf(stderr, "brandovel-cli %s: %s\n", commande, message.c_str());
    return EXIT_USAGE;
}

// A computer kind's number from its name, or -1 after saying why.
int32_t KindDuNom(const char* commande, const std::string& nom) {
    const int32_t k = TypeDepuisNom(nom);
    if (k < 0)
        Refus(commande,
              "unknown player '" + nom +
                  "' (Simplet Tulvane Dorvel Gusmir Welkamp Hurnavi Introspect, or 1..7)");
    else if (k == Humain)
        Refus(commande, "'" + nom + "' is not a computer player: a match needs two");
    return k > 0 ? k : -1;
}

// The date records carry: today in UTC, or the day of SOURCE_DATE_EPOCH when it is set, so
// that a run can be repeated byte for byte.
std::string DateDuJour() {
    std::time_t t = std::time(nullptr);
    if (const char* e = std::getenv("SOURCE_DATE_EPOCH"); e && *e) t = std::strtoll(e, nullptr, 10);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char texte[16];
    std::strftime(texte, sizeof texte, "%Y-%m-%d", &tm);
    return texte;
}

std::string Nombre(double v, int chiffres) {
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char t[64];
    std::snprintf(t, sizeof t, "%.*f", chiffres, v == 0 ? 0.0 : v); // no "-0.00"
    return t;
}

// Where a match's openings come from: a file, or generated for a seed.
struct SourceOuvertures {
    std::string fichier;
    int32_t nombre = 0;
    uint64_t graine = 1;
    int32_t hommes = HOMMES_OUVERTURE;
};

void OptionsOuvertures(CLI::App* c, SourceOuvertures& s) {
    CLI::Option* f =
        c->add_option("--openings", s.fichier, "file of opening positions (see openings)");
    CLI::Option* n =
        c->add_option("--count", s.nombre, "generate this many openings (default: one per pair)")
            ->check(CLI::Range(1, 1000000));
    c->add_option("--seed", s.graine, "seed of the generated openings (default 1)");
    f->excludes(n);
}

bool ChargerOuvertures(const char* commande, const SourceOuvertures& s, int32_t defaut,
                       std::vector<Damier>& ouvertures) {
    if (!s.fichier.empty()) {
        std::string texte, erreur;
        if (!LireFichierEntier(s.fichier.c_str(), texte, erreur) ||
            !LireOuvertures(texte, ouvertures, erreur)) {
            Refus(commande, s.fichier + ": " + erreur);
            return false;
        }
        return true;
    }
    const int32_t nombre = s.nombre > 0 ? s.nombre : defaut;
    ouvertures = GenererOuvertures(nombre, s.graine, s.hommes);
    if (static_cast<int32_t>(ouvertures.size()) < nombre) {
        Refus(commande, "only " + std::to_string(ouvertures.size()) + " open positions with " +
                            std::to_string(s.hommes) + " men for seed " + std::to_string(s.graine));
        return false;
    }
    return true;
}

// ---- openings ----

struct OptionsOpenings {
    SourceOuvertures source;
    std::string sortie;
};

int CommandeOpenings(const OptionsOpenings& o) {
    const std::vector<Damier> ouvertures =
        GenererOuvertures(o.source.nombre, o.source.graine, o.source.hommes);
    if (static_cast<int32_t>(ouvertures.size()) < o.source.nombre) {
        std::fprintf(
            stderr, "brandovel-cli openings: only %zu open positions with %d men for seed %llu\n",
            ouvertures.size(), o.source.hommes, static_cast<unsigned long long>(o.source.graine));
        return EXIT_ERREUR;
    }
    const std::string texte = TexteOuvertures(ouvertures);
    if (o.sortie.empty() || o.sortie == "-")
        return std::fputs(texte.c_str(), stdout) >= 0 ? 0 : EXIT_ERREUR;
    if (!EcrireFichierTexte(o.sortie.c_str(), texte)) {
        std::fprintf(stderr, "brandovel-cli openings: cannot write '%s': %s\n", o.sortie.c_str(),
                     std::strerror(errno));
        return EXIT_ERREUR;
    }
    return 0;
}

// ---- the match's output, shared by a run and a merge ----

std::string LignePartie(const PartieJouee& p) {
    return "game " + std::to_string(p.demande.numero) + " pair " + std::to_string(p.demande.paire) +
           " " + NomsJoueurs[p.demande.gauche] + " " + NomsJoueurs[p.demande.droit] + " result " +
           std::to_string(p.issue.resultat) + " " + NomRaison(p.issue.raison) + " moves " +
           std::to_string(p.issue.coups) + "\n";
}

// The first player's points in a game: 1, 0.5 or 0.
double PointsDuPremier(const PartieJouee& p, int32_t premier) {
    if (p.issue.resultat == 3) return 0.5;
    const int32_t gagnant = p.issue.resultat == 1 ? p.demande.gauche : p.demande.droit;
    return gagnant == premier ? 1 : 0;
}

// Counts a match's games as they are reported, in order, the pairs as they complete.
struct Decompte {
    int32_t premier = 0, second = 0;
    int64_t victoires = 0, defaites = 0, nulles = 0;
    Pentanomial paires;
    double scorePaire = 0;
    int32_t jeuxDeLaPaire = 0;

    // True when the game completes its pair.
    bool Ajouter(const PartieJouee& p) {
        const double s = PointsDuPremier(p, premier);
        (s == 1 ? victoires : s == 0 ? defaites : nulles) += 1;
        scorePaire += s / 2;
        if (++jeuxDeLaPaire < 2) return false;
        paires.Ajouter(scorePaire);
        scorePaire = 0;
        jeuxDeLaPaire = 0;
        return true;
    }
};

std::string Resume(const Decompte& d) {
    const int64_t parties = d.victoires + d.defaites + d.nulles;
    const EstimationElo e = EstimerElo(d.paires);
    std::string t =
        "first " + std::string(NomsJoueurs[d.premier]) + " second " + NomsJoueurs[d.second] + "\n";
    t += "games " + std::to_string(parties) + " wins " + std::to_string(d.victoires) + " losses " +
         std::to_string(d.defaites) + " draws " + std::to_string(d.nulles) + "\n";
    const double points = static_cast<double>(d.victoires) + 0.5 * static_cast<double>(d.nulles);
    t += "score " + Nombre(e.score, 4) + " points " + Nombre(points, 1) + "/" +
         std::to_string(parties) + "\n";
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
    t += "draw-ratio " + Nombre(parties ? static_cast<double>(d.nulles) / parties : 0, 4) + "\n";
    const auto& n = d.paires.n;
    t += "pentanomial LL " + std::to_string(n[0]) + " LD " + std::to_string(n[1]) + " DD+WL " +
         std::to_string(n[2]) + " WD " + std::to_string(n[3]) + " WW " + std::to_string(n[4]) +
         "\n";
    return t;
}

// ---- match ----

struct OptionsMatch {
    std::string premier, second;
    SourceOuvertures source;
    int32_t paires = 0;
    int32_t fils = 1;
    std::vector<double> sprt;
    double alpha = 0.05, beta = 0.05;
    std::string enregistrements;
    std::string tranche;
    std::vector<std::string> fusion;
};

bool LireTranche(const std::string& t, int32_t& k, int32_t& n) {
    const std::size_t barre = t.find('/');
    if (barre == std::string::npos) return false;
    char* fin = nullptr;
    const long a = std::strtol(t.c_str(), &fin, 10);
    if (fin != t.c_str() + barre) return false;
    const long b = std::strtol(t.c_str() + barre + 1, &fin, 10);
    if (*fin != '\0' || barre + 1 == t.size() || a < 1 || b < 1 || a > b || b > 1000000)
        return false;
    k = static_cast<int32_t>(a);
    n = static_cast<int32_t>(b);
    return true;
}

int Fusionner(const OptionsMatch& o) {
    std::vector<PartieJouee> parties;
    for (const std::string& f : o.fusion) {
        std::string texte, erreur;
        if (!LireFichierEntier(f.c_str(), texte, erreur)) return Refus("match", f + ": " + erreur);
        LectureEnregistrements lu = LireEnregistrements(texte);
        if (lu.erreur)
            return Refus("match", f + ": record " + std::to_string(lu.erreur->enregistrement) +
                                      ", line " + std::to_string(lu.erreur->ligne) + ": " +
                                      lu.erreur->message);
        for (Enregistrement& e : lu.enregistrements) {
            const int32_t g = TypeDepuisNom(e.gauche), d = TypeDepuisNom(e.droit);
            if (e.partie <= 0 || g <= 0 || d <= 0)
                return Refus("match", f + ": a record without its game number or with a "
                                          "player that is not a computer player");
            PartieJouee p;
            p.demande = {e.partie, (e.partie + 1) / 2, g, d, nullptr};
            p.issue = {e.resultat,
                       e.raison == "ball"   ? RaisonFin::BalleArrivee
                       : e.raison == "time" ? RaisonFin::Temps
                                            : RaisonFin::Coups,
                       e.coups};
            parties.push_back(std::move(p));
        }
    }
    std::sort(parties.begin(), parties.end(), [](const PartieJouee& a, const PartieJouee& b) {
        return a.demande.numero < b.demande.numero;
    });
    if (parties.empty()) return Refus("match", "no game to merge");
    Decompte d;
    const PartieJouee& premiere = parties.front();
    d.premier = premiere.demande.numero % 2 == 1 ? premiere.demande.gauche : premiere.demande.droit;
    d.second = premiere.demande.numero % 2 == 1 ? premiere.demande.droit : premiere.demande.gauche;
    for (std::size_t i = 1; i < parties.size(); ++i)
        if (parties[i - 1].demande.numero == parties[i].demande.numero)
            return Refus("match", "game " + std::to_string(parties[i].demande.numero) +
                                      " is in the records twice");
    std::string sortie;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        const PartieJouee& p = parties[i];
        const int32_t n = p.demande.numero;
        const bool impaire = n % 2 == 1;
        if ((impaire ? p.demande.gauche : p.demande.droit) != d.premier ||
            (impaire ? p.demande.droit : p.demande.gauche) != d.second)
            return Refus("match", "game " + std::to_string(n) + " is not between " +
                                      NomsJoueurs[d.premier] + " and " + NomsJoueurs[d.second] +
                                      " on the sides of its pair");
        const bool complete = impaire
                                  ? i + 1 < parties.size() && parties[i + 1].demande.numero == n + 1
                                  : i > 0 && parties[i - 1].demande.numero == n - 1;
        if (!complete)
            return Refus("match", "pair " + std::to_string(p.demande.paire) +
                                      " is incomplete: game " +
                                      std::to_string(impaire ? n + 1 : n - 1) + " is missing");
        sortie += LignePartie(p);
        d.Ajouter(p);
    }
    std::fputs((sortie + Resume(d)).c_str(), stdout);
    return 0;
}

int CommandeMatch(const OptionsMatch& o) {
    if (!o.fusion.empty()) {
        if (!o.premier.empty() || !o.second.empty() || !o.sprt.empty() || !o.tranche.empty() ||
            !o.enregistrements.empty())
            return Refus("match", "--merge takes only record files");
        return Fusionner(o);
    }
    if (o.premier.empty() || o.second.empty())
        return Refus("match", "give --first NAME and --second NAME (or --merge RECORDS...)");
    const int32_t premier = KindDuNom("match", o.premier);
    if (premier < 0) return EXIT_USAGE;
    const int32_t second = KindDuNom("match", o.second);
    if (second < 0) return EXIT_USAGE;
    int32_t k = 1, n = 1;
    if (!o.tranche.empty() && !LireTranche(o.tranche, k, n))
        return Refus("match", "bad shard '" + o.tranche + "': K/N with 1 <= K <= N");
    const bool sprt = !o.sprt.empty();
    if (sprt && o.sprt[0] >= o.sprt[1])
        return Refus("match", "--sprt ELO0 ELO1 needs ELO0 below ELO1");
    if (sprt && !o.tranche.empty())
        return Refus("match", "--sprt stops on the whole sequence of pairs: not with --shard");
    std::vector<Damier> ouvertures;
    if (!ChargerOuvertures("match", o.source, o.paires > 0 ? o.paires : 1, ouvertures))
        return EXIT_USAGE;
    const int32_t total = o.paires > 0 ? o.paires : static_cast<int32_t>(ouvertures.size());
    std::vector<int32_t> numeros;
    for (int32_t p = k; p <= total; p += n)
        numeros.push_back(p);

    std::FILE* records = nullptr;
    if (!o.enregistrements.empty()) {
        records = o.enregistrements == "-" ? stdout : std::fopen(o.enregistrements.c_str(), "w");
        if (!records) {
            std::fprintf(stderr, "brandovel-cli match: cannot write the records '%s': %s\n",
                         o.enregistrements.c_str(), std::strerror(errno));
            return EXIT_ERREUR;
        }
    }
    const std::string date = DateDuJour();
    const bool progression = isatty(STDERR_FILENO) != 0;
    const BornesSprt bornes = BornesDuSprt(o.alpha, o.beta);
    Decompte d;
    d.premier = premier;
    d.second = second;
    std::string verdict;
    int64_t jouees = 0;
    bool ecrit = true;
    const std::vector<DemandePartie> demandes =
        PartiesDesPaires(numeros, premier, second, ouvertures);
    JouerParties(o.fils, demandes, [&](const PartieJouee& p) {
        if (progression) std::fputs("\r\033[K", stderr);
        std::fputs(LignePartie(p).c_str(), stdout);
        if (records) {
            Enregistrement e = p.enregistrement;
            e.date = date;
            const std::string texte = (jouees > 0 ? "\n" : "") + TexteEnregistrement(e);
            if (std::fputs(texte.c_str(), records) < 0) ecrit = false;
        }
        ++jouees;
        bool suite = true;
        if (d.Ajouter(p) && sprt) {
            const double llr = LlrSprt(d.paires, o.sprt[0], o.sprt[1]);
            std::printf("sprt pair %d llr %s bounds %s %s\n", p.demande.paire,
                        Nombre(llr, 3).c_str(), Nombre(bornes.bas, 3).c_str(),
                        Nombre(bornes.haut, 3).c_str());
            if (llr >= bornes.haut || llr <= bornes.bas) {
                verdict = std::string("sprt accepts ") + (llr >= bornes.haut ? "H1" : "H0") +
                          " (elo " + Nombre(llr >= bornes.haut ? o.sprt[1] : o.sprt[0], 2) +
                          ") after " + std::to_string(d.paires.Paires()) + " pairs\n";
                suite = false;
            }
        }
        std::fflush(stdout);
        if (progression) {
            std::fprintf(stderr, "games %lld/%zu  +%lld -%lld =%lld",
                         static_cast<long long>(jouees), demandes.size(),
                         static_cast<long long>(d.victoires), static_cast<long long>(d.defaites),
                         static_cast<long long>(d.nulles));
            std::fflush(stderr);
        }
        return suite;
    });
    if (progression) std::fputs("\r\033[K", stderr);
    if (sprt && verdict.empty())
        verdict = "sprt inconclusive after " + std::to_string(d.paires.Paires()) + " pairs\n";
    std::fputs((verdict + Resume(d)).c_str(), stdout);
    if (records && records != stdout) {
        if (std::fclose(records) != 0) ecrit = false;
    } else if (records && std::fflush(records) != 0) {
        ecrit = false;
    }
    if (!ecrit) {
        std::fprintf(stderr, "brandovel-cli match: cannot write the records '%s'\n",
                     o.enregistrements.c_str());
        return EXIT_ERREUR;
    }
    return 0;
}

// ---- replay ----

int CommandeReplay(const std::vector<std::string>& fichiers) {
    for (const std::string& f : fichiers) {
        std::string texte, erreur;
        if (!LireFichierEntier(f.c_str(), texte, erreur)) {
            std::fprintf(stderr, "brandovel-cli replay: %s: %s\n", f.c_str(), erreur.c_str());
            return EXIT_ERREUR;
        }
        const LectureEnregistrements lu = LireEnregistrements(texte);
        for (std::size_t i = 0; i < lu.enregistrements.size(); ++i) {
            const Enregistrement& e = lu.enregistrements[i];
            const Rejeu r = RejouerEnregistrement(e);
            if (!r.legal) {
                if (r.coupFautif > 0) {
                    const CoupNote& c = e.liste[static_cast<std::size_t>(r.coupFautif - 1)];
                    std::fprintf(stderr,
                                 "brandovel-cli replay: %s: record %zu, move %d (%s) is not "
                                 "legal: %s\n",
                                 f.c_str(), i + 1, r.coupFautif,
                                 EstPasse(c) ? "pass" : TexteCoup(c).c_str(), r.pourquoi.c_str());
                } else {
                    std::fprintf(stderr, "brandovel-cli replay: %s: record %zu: %s\n", f.c_str(),
                                 i + 1, r.pourquoi.c_str());
                }
                return EXIT_ERREUR;
            }
            std::printf("record %zu %s %s result %d %s moves %d\n%s\n", i + 1, e.gauche.c_str(),
                        e.droit.c_str(), e.resultat, e.raison.c_str(), e.coups,
                        EcritDamierTexte(r.final).c_str());
        }
        if (lu.erreur) {
            std::fprintf(stderr, "brandovel-cli replay: %s: record %d, line %d: %s\n", f.c_str(),
                         lu.erreur->enregistrement, lu.erreur->ligne, lu.erreur->message.c_str());
            return EXIT_ERREUR;
        }
    }
    return 0;
}

// ---- ladder ----

struct OptionsLadder {
    SourceOuvertures source;
    int32_t paires = 0;
    int32_t fils = 1;
    std::vector<std::string> noms;
};

int CommandeLadder(const OptionsLadder& o) {
    std::vector<int32_t> joueurs;
    if (o.noms.empty())
        for (int32_t k = 1; k < NOMBRE_TYPES; ++k)
            joueurs.push_back(k);
    for (const std::string& nom : o.noms) {
        const int32_t k = KindDuNom("ladder", nom);
        if (k < 0) return EXIT_USAGE;
        if (std::find(joueurs.begin(), joueurs.end(), k) != joueurs.end())
            return Refus("ladder", std::string(NomsJoueurs[k]) + " is named twice");
        joueurs.push_back(k);
    }
    if (joueurs.size() < 2) return Refus("ladder", "a ladder needs two players or more");
    std::vector<Damier> ouvertures;
    if (!ChargerOuvertures("ladder", o.source, o.paires > 0 ? o.paires : 1, ouvertures))
        return EXIT_USAGE;
    const int32_t paires = o.paires > 0 ? o.paires : static_cast<int32_t>(ouvertures.size());
    // Every pairing plays the same pairs of openings; game numbers run on over the pairings.
    std::vector<DemandePartie> demandes;
    std::vector<int32_t> numeros;
    for (int32_t p = 1; p <= paires; ++p)
        numeros.push_back(p);
    for (std::size_t a = 0; a < joueurs.size(); ++a)
        for (std::size_t b = a + 1; b < joueurs.size(); ++b)
            for (DemandePartie dp : PartiesDesPaires(numeros, joueurs[a], joueurs[b], ouvertures)) {
                dp.numero = static_cast<int32_t>(demandes.size()) + 1;
                demandes.push_back(dp);
            }
    const std::size_t m = joueurs.size();
    auto indice = [&](int32_t k) {
        return static_cast<std::size_t>(std::find(joueurs.begin(), joueurs.end(), k) -
                                        joueurs.begin());
    };
    std::vector<std::vector<double>> points(m, std::vector<double>(m, 0));
    std::vector<std::vector<int64_t>> parties(m, std::vector<int64_t>(m, 0));
    const bool progression = isatty(STDERR_FILENO) != 0;
    JouerParties(o.fils, demandes, [&](const PartieJouee& p) {
        if (progression) std::fputs("\r\033[K", stderr);
        std::printf("game %d %s %s result %d %s moves %d\n", p.demande.numero,
                    NomsJoueurs[p.demande.gauche], NomsJoueurs[p.demande.droit], p.issue.resultat,
                    NomRaison(p.issue.raison), p.issue.coups);
        std::fflush(stdout);
        const std::size_t g = indice(p.demande.gauche), d = indice(p.demande.droit);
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
        double marque = 0;
        int64_t jouees = 0;
        for (std::size_t j = 0; j < m; ++j) {
            marque += points[i][j];
            jouees += parties[i][j];
        }
        std::printf("%zu %-10s %8s +/- %6s score %s/%lld\n", r + 1, NomsJoueurs[joueurs[i]],
                    Nombre(c.elo[i], 1).c_str(),
                    std::isinf(c.elo[i]) ? "-" : Nombre(c.demiIntervalle[i], 1).c_str(),
                    Nombre(marque, 1).c_str(), static_cast<long long>(jouees));
    }
    return 0;
}

} // namespace

void AjouterCommandesArene(CLI::App& app, int& code) {
    auto openings = std::make_shared<OptionsOpenings>();
    CLI::App* cOpenings = app.add_subcommand(
        "openings", "write N opening positions for matches: a few men placed at random near the "
                    "ball, neither side winning within three plies");
    cOpenings->add_option("--count", openings->source.nombre, "number of openings")
        ->required()
        ->check(CLI::Range(1, 1000000));
    cOpenings->add_option("--seed", openings->source.graine, "seed (default 1)");
    cOpenings
        ->add_option("--men", openings->source.hommes,
                     "men placed in each (default " + std::to_string(HOMMES_OUVERTURE) + ")")
        ->check(CLI::Range(0, 40));
    cOpenings->add_option("--output", openings->sortie, "file to write (default standard output)");
    cOpenings->callback([openings, &code] { code = CommandeOpenings(*openings); });

    auto match = std::make_shared<OptionsMatch>();
    CLI::App* cMatch = app.add_subcommand(
        "match", "play pairs of games between two computer players from openings; print each "
                 "game, then the score, the Elo difference with its 95 % interval, the LOS and "
                 "the pentanomial counts");
    cMatch->add_option("--first", match->premier, "first player");
    cMatch->add_option("--second", match->second, "second player");
    OptionsOuvertures(cMatch, match->source);
    cMatch->add_option("--pairs", match->paires, "pairs to play (default: one per opening)")
        ->check(CLI::Range(1, 100000000));
    cMatch
        ->add_option("--concurrency", match->fils,
                     "games played at the same time, each on a thread of its own (default 1)")
        ->check(CLI::Range(1, 64));
    cMatch
        ->add_option("--sprt", match->sprt,
                     "sequential test of H0 'elo ELO0' against H1 'elo ELO1' on the pairs: stop "
                     "when one is accepted")
        ->expected(2);
    cMatch->add_option("--alpha", match->alpha, "SPRT false positive rate (default 0.05)")
        ->check(CLI::Range(1e-9, 0.5));
    cMatch->add_option("--beta", match->beta, "SPRT false negative rate (default 0.05)")
        ->check(CLI::Range(1e-9, 0.5));
    cMatch->add_option("--records", match->enregistrements, "write every game's record here");
    cMatch->add_option("--shard", match->tranche,
                       "play only the K-th of N interleaved slices of the pairs (K/N)");
    cMatch->add_option("--merge", match->fusion,
                       "read the records of every slice and print the whole match's summary");
    cMatch->callback([match, &code] { code = CommandeMatch(*match); });

    auto replay = std::make_shared<std::vector<std::string>>();
    CLI::App* cReplay = app.add_subcommand(
        "replay", "check every move of every game record against the rules; print each final "
                  "position");
    cReplay->add_option("FILE", *replay, "game record files")->required();
    cReplay->callback([replay, &code] { code = CommandeReplay(*replay); });

    auto ladder = std::make_shared<OptionsLadder>();
    CLI::App* cLadder = app.add_subcommand(
        "ladder", "play every pairing of the named computer players (default: all seven) and "
                  "print their ratings with 95 % intervals, best first");
    OptionsOuvertures(cLadder, ladder->source);
    cLadder->add_option("--pairs", ladder->paires, "pairs per pairing (default: one per opening)")
        ->check(CLI::Range(1, 100000000));
    cLadder
        ->add_option("--concurrency", ladder->fils,
                     "games played at the same time, each on a thread of its own (default 1)")
        ->check(CLI::Range(1, 64));
    cLadder->add_option("NAME", ladder->noms, "computer players (default: the seven)");
    cLadder->callback([ladder, &code] { code = CommandeLadder(*ladder); });
}
