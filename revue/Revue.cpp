#include "Revue.h"

#include <algorithm>

#include "Chercher.h"
#include "CoupsNotes.h"
#include "Echelle.h"
#include "Joueurs.h"

const char* NomClasse(ClasseCoup c) {
    constexpr const char* noms[NOMBRE_CLASSES] = {"best",    "inaccuracy", "mistake",
                                                  "blunder", "lost-win",   "missed-win"};
    return noms[static_cast<int32_t>(c)];
}

bool TypesJoueurs(const Enregistrement& e, int32_t types[3]) {
    const std::optional<JoueurNomme> g = LireJoueur(e.gauche), d = LireJoueur(e.droit);
    types[0] = 0;
    types[1] = g ? g->type : -1;
    types[2] = d ? d->type : -1;
    return g && d;
}

namespace {

// The value of a position for its side to move, the solver's proof before Maitre's view.
struct Valeur {
    int32_t valeur;
    int32_t plies;
};
Valeur ValeurDe(const AvisPosition& a) {
    if (a.verdict == Verdict::Gain) return {VICTOIRE, a.plies};
    if (a.verdict == Verdict::Perte) return {-VICTOIRE, a.plies};
    const bool decidee = a.valeur >= VICTOIRE || a.valeur <= -VICTOIRE;
    return {a.valeur, decidee ? a.pliesMaitre : -1};
}

// `prouver`: the solver's verdict too (a best move's position needs only Maitre's value).
AvisPosition JugerPosition(Chercheur& moteur, const Damier& d, int32_t cote, int32_t type,
                           const ReglagesRevue& reglages, const std::atomic<bool>* arret,
                           bool prouver = true) {
    AvisPosition a;
    a.cote = cote;
    a.position = d;
    a.choisi = d;
    a.gagnant = Gagnant(d);
    if (a.gagnant != 0) {
        const bool gain = a.gagnant == cote;
        a.valeur = gain ? VICTOIRE : -VICTOIRE;
        a.verdict = gain ? Verdict::Gain : Verdict::Perte;
        a.plies = 0;
        return a;
    }
    // Under the side's own rule for chains: a human's moves are those a click makes.
    const RegleChaines regle = type == Humain ? RegleChaines::Humain : RegleChaines::Ordinateur;
    Requete q{d, cote, TypeMaitre, arret};
    q.maitre = reglages.maitre;
    q.maitre.chaines = regle;
    const Reponse r = moteur.Chercher(q);
    if (r.interrompue) {
        a.interrompue = true;
        return a;
    }
    a.valeur = r.valeur;
    a.pliesMaitre = r.pliesProuves;
    a.choisi = r.choisi;
    a.meilleur = CoupEntre(d, r.choisi);
    a.noeuds = r.noeuds;
    if (!prouver) return a;

    ReglagesSolveur rs;
    rs.noeudsMax = reglages.noeudsSolveur;
    rs.pliesMax = reglages.pliesSolveur;
    rs.bitsTable = 16; // a small budget needs no more
    rs.chaines = regle;
    Solveur solveur(rs);
    if (arret != nullptr)
        solveur.SurAvancement([&](const Avancement&) {
            if (arret->load(std::memory_order_relaxed)) solveur.Arreter(Arret::Interrompu);
        });
    const ResultatPreuve p = solveur.Resoudre(d, cote);
    if (p.arret == Arret::Interrompu) {
        a.interrompue = true;
        return a;
    }
    a.verdict = p.verdict;
    a.plies = p.plies;
    a.ligne = p.ligne;
    a.noeuds += p.noeuds;
    return a;
}

} // namespace

CoupRevu ClasserCoup(int32_t numero, const CoupNote& joue, const AvisPosition& avant,
                     const AvisPosition& apres) {
    CoupRevu c;
    c.numero = numero;
    c.cote = avant.cote;
    c.joue = joue;
    c.meilleur = avant.meilleur;
    const Valeur v = avant.meilleurJuge && avant.verdict == Verdict::Inconnu
                         ? Valeur{avant.valeurMeilleur, avant.pliesMeilleur}
                         : ValeurDe(avant);
    c.avant = v.valeur;
    c.pliesAvant = v.plies;
    // After the move the other side is to move: its value, turned round.
    const Valeur w = ValeurDe(apres);
    c.apres = -w.valeur;
    c.pliesApres = w.plies;
    c.chanceAvant = ChanceDeGain(c.avant);
    c.chanceApres = ChanceDeGain(c.apres);
    c.perte = std::max(0.0, c.chanceAvant - c.chanceApres);

    const bool gagne = apres.verdict == Verdict::Perte; // the other side lost: still won
    if (avant.verdict == Verdict::Gain && !avant.ligne.empty()) {
        if (!gagne) {
            c.classe = ClasseCoup::GainPerdu;
            c.coupCle = avant.ligne.front();
        } else if (apres.plies > avant.plies - 1) {
            // Still won, but not by the fastest win that was on the board.
            c.classe = ClasseCoup::GainManque;
            c.coupCle = avant.ligne.front();
        }
        return c;
    }
    // Maitre's own move (or one leading to the same position) is the best by definition: a
    // deeper look from the next position does not make it worse.
    if (apres.position == avant.choisi) {
        c.perte = 0;
        return c;
    }
    if (c.perte >= SEUIL_GAFFE)
        c.classe = ClasseCoup::Gaffe;
    else if (c.perte >= SEUIL_ERREUR)
        c.classe = ClasseCoup::Erreur;
    else if (c.perte >= SEUIL_IMPRECISION)
        c.classe = ClasseCoup::Imprecision;
    if (c.classe != ClasseCoup::Meilleur && apres.verdict == Verdict::Gain && !apres.ligne.empty())
        c.coupCle = apres.ligne.front();
    return c;
}

Revue RevoirPartie(const Enregistrement& e, const ReglagesRevue& reglages,
                   const std::atomic<bool>* arret,
                   const std::function<void(int32_t, int32_t)>& avancement) {
    Revue revue;
    int32_t types[3];
    if (!TypesJoueurs(e, types)) return revue;
    const int32_t total = static_cast<int32_t>(e.liste.size()) + 1;
    Chercheur moteur(Moteur::Rapide, 1);
    Damier d = e.depart;
    for (int32_t i = 0; i < total; ++i) {
        const int32_t cote = i % 2 == 0 ? CoteGauche : CoteDroit;
        AvisPosition a = JugerPosition(moteur, d, cote, types[cote], reglages, arret);
        if (a.interrompue) {
            revue.interrompue = true;
            break;
        }
        revue.positions.push_back(std::move(a));
        if (avancement) avancement(i + 1, total);
        if (i + 1 == total) break;
        std::string pourquoi;
        if (!JouerCoupNote(d, e.liste[static_cast<std::size_t>(i)], types[cote], cote, pourquoi))
            break; // the caller replays the record first: not reached
        // Another move than Maitre's: the position its move leads to is searched as the one
        // played is, so that the two compare like for like (a search from the position before
        // reaches other depths than one from the position after).
        AvisPosition& avant = revue.positions.back();
        if (d == avant.choisi || !avant.meilleur) continue;
        const int32_t autre = cote == CoteGauche ? CoteDroit : CoteGauche;
        const AvisPosition m =
            JugerPosition(moteur, avant.choisi, autre, types[autre], reglages, arret, false);
        if (m.interrompue) {
            revue.interrompue = true;
            break;
        }
        const Valeur v = ValeurDe(m);
        avant.meilleurJuge = true;
        avant.valeurMeilleur = -v.valeur;
        avant.pliesMeilleur = v.plies;
    }
    for (std::size_t i = 0; i + 1 < revue.positions.size(); ++i) {
        CoupRevu c = ClasserCoup(static_cast<int32_t>(i) + 1, e.liste[i], revue.positions[i],
                                 revue.positions[i + 1]);
        BilanCote& b = revue.bilans[c.cote - 1];
        ++b.classes[static_cast<int32_t>(c.classe)];
        ++b.coups;
        b.perteMoyenne += c.perte;
        revue.coups.push_back(std::move(c));
    }
    for (BilanCote& b : revue.bilans) {
        if (b.coups > 0) b.perteMoyenne /= b.coups;
        b.precision = 100.0 * (1.0 - b.perteMoyenne);
    }
    return revue;
}
