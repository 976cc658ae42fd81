#include "Portees.h"

#include "Etendue.h"

namespace rapide {

namespace {

struct Issue {
    int32_t resultat;
    int32_t sauts; // landing jumps made
    bool limite;   // the guard or the threshold ended the walk inside: nothing above is kept
};

} // namespace

// A walk that has made this many jumps is a long one: the ball's extent, worked out once, may
// then end it early.
constexpr int32_t SAUTS_AVANT_ETENDUE = 1024;

template <bool Max, bool Memo> struct Portees::Marche {
    Portees& portees;
    Position& position;
    uint64_t cleHommes;      // key of the men as the walk goes
    int32_t seuil;           // a result that reaches it ends the walk (the caller needs no more)
    const Bits hommesDepart; // the men and the ball the walk started from
    const int32_t balleDepart;
    const uint64_t cleDepart;
    int32_t explores = 0; // jumps made, not answered by the memory

    Marche(Portees& p, Position& pos, int32_t s)
        : portees(p), position(pos), cleHommes(pos.cle ^ CLES.balle[pos.balle]), seuil(s),
          hommesDepart(pos.hommes), balleDepart(pos.balle), cleDepart(pos.cle) {
        // Worked out already for this position (by the evaluation, or the other walk): it
        // bounds the walk from the start.
        if (p.cleEtendue_ == cleDepart) Resserrer(p.etendue_);
    }

    bool Atteint(int32_t r) const { return Max ? r >= seuil : r <= seuil; }

    // No column past the ball's extent can come: reaching its end is the walk's result.
    void Resserrer() {
        if (portees.cleEtendue_ != cleDepart) {
            portees.etendue_ = portees.EtendueDe(hommesDepart, balleDepart);
            portees.cleEtendue_ = cleDepart;
        }
        Resserrer(portees.etendue_);
    }
    void Resserrer(const Etendue& e) {
        if (Max ? e.max < seuil : e.min > seuil) seuil = Max ? e.max : e.min;
    }

    // The walk's result.
    int32_t Explore() { return Explore(position.balle, PORTEE_SAUTS_MAX).resultat; }

    // The walk from the ball on b with `reste` landing jumps left before the guard.
    Issue Explore(int32_t b, int32_t reste) {
        constexpr int32_t but = Max ? BUT_DROIT : BUT_GAUCHE;
        constexpr int32_t extreme = Max ? 20 : -20;
        // Kept in registers across the recursive calls, rather than read again through `this`.
        const RegleSaut& saut = portees.saut_;
        Bits& hommes = position.hommes;
        int32_t meilleur = Colonne[b];
        if (Atteint(meilleur)) return {meilleur, 0, true};
        // A cell with no man next to it ends here: cheaper to see than to look up.
        uint32_t directions = saut.Directions(hommes, b);
        if (directions == 0) return {meilleur, 0, false};
        const uint64_t cleEtat = cleHommes ^ CLES.balle[b] ^ (Max ? 0x5bd1e995ull : 0);
        if constexpr (Memo) {
            const Etape& etape = portees.memoire_[cleEtat & (TAILLE_MEMOIRE - 1)];
            if (etape.cle == cleEtat && etape.max == Max && etape.sauts <= reste)
                return {etape.resultat, etape.sauts, false};
        }
        int32_t faits = 0;
        for (; directions != 0; directions &= directions - 1) {
            const int32_t j = __builtin_ctz(directions);
            const int32_t arrivee = saut.Saut(hommes, b, j);
            if (arrivee < 0) continue;
            if (arrivee == but) {
                meilleur = extreme;
                break;
            }
            if (arrivee >= CASES_MAX) continue; // the other goal changes nothing
            if (faits == reste) return {meilleur, faits, true};
            ++faits;
            if (++explores == SAUTS_AVANT_ETENDUE) Resserrer();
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
            if (suite.limite || Atteint(meilleur)) return {meilleur, faits, true};
        }
        if constexpr (Memo)
            portees.memoire_[cleEtat & (TAILLE_MEMOIRE - 1)] = {cleEtat, faits,
                                                                static_cast<int8_t>(meilleur), Max};
        return {meilleur, faits, false};
    }
};

template <bool Max> int32_t Portees::Portee(Position& position, int32_t seuil) {
    if (position.balle == BUT_GAUCHE) return -20;
    if (position.balle == BUT_DROIT) return 20;
    if (arret_.Demande()) return 0;
    if (Clairseme(position)) return Marche<Max, false>(*this, position, seuil).Explore();
    Marche<Max, true> marche(*this, position, seuil);
    const int32_t resultat = marche.Explore();
    moyenne_ += (marche.explores - moyenne_) / 16;
    return resultat;
}
template int32_t Portees::Portee<true>(Position&, int32_t);
template int32_t Portees::Portee<false>(Position&, int32_t);

const Portees::Etendue& Portees::EtendueDe(const Position& position) {
    if (cleEtendue_ != position.cle) {
        etendue_ = EtendueDe(position.hommes, position.balle);
        cleEtendue_ = position.cle;
    }
    return etendue_;
}

Portees::Etendue Portees::EtendueDe(const Bits& hommes, int32_t balle) const {
    Etendue e{Colonne[balle], Colonne[balle]};
    ParcourirEtendue(
        saut_, hommes, balle,
        [&e](int32_t c) {
            if (Colonne[c] < e.min) e.min = Colonne[c];
            if (Colonne[c] > e.max) e.max = Colonne[c];
            return false;
        },
        [&e](int32_t but) {
            if (but == BUT_GAUCHE) e.min = -20;
            if (but == BUT_DROIT) e.max = 20;
            return false;
        });
    return e;
}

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
        for (uint32_t directions = portees.saut_.Directions(position.hommes, b);
             directions != 0 && !(butDroit && butGauche); directions &= directions - 1) {
            const int32_t j = __builtin_ctz(directions);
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
