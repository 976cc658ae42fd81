#include "Portees.h"

namespace rapide {

namespace {

struct Issue {
    int32_t resultat;
    int32_t sauts; // landing jumps made
    bool limite;   // the guard ended the walk inside
};

} // namespace

template <bool Max, bool Memo> struct Portees::Marche {
    Portees& portees;
    Position& position;
    uint64_t cleHommes; // key of the men as the walk goes

    // The walk from the ball on b with `reste` landing jumps left before the guard.
    Issue Explore(int32_t b, int32_t reste) {
        constexpr int32_t but = Max ? BUT_DROIT : BUT_GAUCHE;
        constexpr int32_t extreme = Max ? 20 : -20;
        const uint64_t cleEtat = cleHommes ^ CLES.balle[b] ^ (Max ? 0x5bd1e995ull : 0);
        if constexpr (Memo) {
            const Etape& etape = portees.memoire_[cleEtat & (TAILLE_MEMOIRE - 1)];
            if (etape.cle == cleEtat && etape.max == Max && etape.sauts <= reste)
                return {etape.resultat, etape.sauts, false};
        }
        // Kept in registers across the recursive calls, rather than read again through `this`.
        const RegleSaut& saut = portees.saut_;
        Bits& hommes = position.hommes;
        int32_t meilleur = Colonne[b];
        if (!saut.Entoure(hommes, b)) return {meilleur, 0, false};
        int32_t faits = 0;
        for (int32_t j = 0; j < 8; ++j) {
            const int32_t arrivee = saut.Saut(hommes, b, j);
            if (arrivee < 0) continue;
            if (arrivee == but) {
                meilleur = extreme;
                break;
            }
            if (arrivee >= CASES_MAX) continue; // the other goal changes nothing
            if (faits == reste) return {meilleur, faits, true};
            ++faits;
            const int32_t pas = DirectionsSaut[j];
            const uint64_t ligne = BasculeLigne(hommes, b, pas, arrivee);
            if constexpr (Memo) cleHommes ^= ligne;
            const Issue suite = Explore(arrivee, reste - faits);
            BasculeLigne(hommes, b, pas, arrivee);
            if constexpr (Memo) cleHommes ^= ligne;
            faits += suite.sauts;
            if (suite.resultat == extreme) {
                meilleur = extreme;
                break;
            }
            if (Max ? suite.resultat > meilleur : suite.resultat < meilleur)
                meilleur = suite.resultat;
            if (suite.limite) return {meilleur, faits, true};
        }
        if constexpr (Memo)
            portees.memoire_[cleEtat & (TAILLE_MEMOIRE - 1)] = {cleEtat, faits,
                                                                static_cast<int8_t>(meilleur), Max};
        return {meilleur, faits, false};
    }
};

template <bool Max> int32_t Portees::Portee(Position& position) {
    if (position.balle == BUT_GAUCHE) return -20;
    if (position.balle == BUT_DROIT) return 20;
    if (arret_.Demande()) return 0;
    if (Clairseme(position)) {
        Marche<Max, false> marche{*this, position, 0};
        return marche.Explore(position.balle, PORTEE_SAUTS_MAX).resultat;
    }
    Marche<Max, true> marche{*this, position, position.cle ^ CLES.balle[position.balle]};
    return marche.Explore(position.balle, PORTEE_SAUTS_MAX).resultat;
}
template int32_t Portees::Portee<true>(Position&);
template int32_t Portees::Portee<false>(Position&);

// One depth-first pass over the chains serves both walks while neither has stopped. Within the
// guard's allowance (checked on the pass's own count, which bounds each walk's) each walk's
// result is the goal it found or the column it reached; past it, the walks run apart.
struct Portees::DoubleMarche {
    Portees& portees;
    Position& position;
    int32_t sauts = 0;
    bool trop = false;
    bool butDroit = false, butGauche = false;
    int32_t max, min;

    void Explore(int32_t b) {
        if (Colonne[b] > max) max = Colonne[b];
        if (Colonne[b] < min) min = Colonne[b];
        if (!portees.saut_.Entoure(position.hommes, b)) return;
        for (int32_t j = 0; j < 8 && !(butDroit && butGauche); ++j) {
            const int32_t arrivee = portees.saut_.Saut(position.hommes, b, j);
            if (arrivee < 0) continue;
            if (arrivee == BUT_DROIT) {
                butDroit = true;
                continue;
            }
            if (arrivee == BUT_GAUCHE) {
                butGauche = true;
                continue;
            }
            if (++sauts > PORTEE_SAUTS_MAX) {
                trop = true;
                return;
            }
            const int32_t pas = DirectionsSaut[j];
            BasculeLigne(position.hommes, b, pas, arrivee);
            Explore(arrivee);
            BasculeLigne(position.hommes, b, pas, arrivee);
            if (trop) return;
        }
    }
};

bool Portees::SommeDesDeux(Position& position, int32_t& somme) {
    if (arret_.Demande()) return false;
    const int32_t colonne = Colonne[position.balle];
    DoubleMarche marche{*this, position, 0, false, false, false, colonne, colonne};
    marche.Explore(position.balle);
    if (marche.trop) return false;
    somme = (marche.butDroit ? 20 : marche.max) + (marche.butGauche ? -20 : marche.min);
    return true;
}

} // namespace rapide
