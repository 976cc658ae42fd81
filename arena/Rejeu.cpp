#include "Rejeu.h"

#include "PartieMachines.h"

Rejeu RejouerEnregistrement(const Enregistrement& e) {
    Rejeu r;
    r.final = e.depart;
    const std::optional<JoueurNomme> g = LireJoueur(e.gauche), d = LireJoueur(e.droit);
    const int32_t types[3] = {0, g ? g->type : -1, d ? d->type : -1};
    if (types[1] < 0 || types[2] < 0) {
        r.pourquoi = "unknown player '" + (types[1] < 0 ? e.gauche : e.droit) + "'";
        return r;
    }
    if (!EstIntersection(CaseBalle(e.depart)) || Gagnant(e.depart) != 0) {
        r.pourquoi = "the starting position is a finished game";
        return r;
    }
    // The clocks are not in the record: judged with clocks at zero.
    const Pendule arret{};
    RaisonFin raison = RaisonFin::Coups;
    int32_t resultat = 0;
    for (std::size_t i = 0; i < e.liste.size(); ++i) {
        const int32_t numero = static_cast<int32_t>(i) + 1;
        if (resultat != 0) {
            r.coupFautif = numero;
            r.pourquoi = "the game was already over";
            return r;
        }
        const int32_t cote = numero % 2 == 1 ? CoteGauche : CoteDroit;
        if (!JouerCoupNote(r.final, e.liste[i], types[cote], cote, r.pourquoi)) {
            r.coupFautif = numero;
            return r;
        }
        resultat = JugerPartie(r.final, arret, numero, raison);
    }
    // A loss on time ends the game with its last move, which left it undecided or reached the
    // moves' limit: a game is judged by its ball, then its clocks, then its length, so a move
    // that brings the ball home wins by it.
    const bool temps = e.raison == "time" && e.resultat != 3 && !e.liste.empty() &&
                       (resultat == 0 || raison == RaisonFin::Coups);
    // A game saved unfinished (the window saves one as it stands).
    const bool ouverte = e.resultat == 0 && resultat == 0;
    if (!temps && !ouverte) {
        const char* noms[] = {"ball", "time", "moves"};
        const std::string donne = resultat == 0 ? std::string("undecided")
                                                : "'result " + std::to_string(resultat) + " " +
                                                      noms[static_cast<int32_t>(raison)] + "'";
        if (resultat == 0 || e.resultat != resultat ||
            e.raison != noms[static_cast<int32_t>(raison)]) {
            r.pourquoi = "the moves give " + donne + ", the header says 'result " +
                         std::to_string(e.resultat) + " " + e.raison + "'";
            return r;
        }
    }
    r.legal = true;
    return r;
}
