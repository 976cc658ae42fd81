#include "Evaluateur.h"

namespace rapide {

namespace {

int32_t Absolu(int32_t v) {
    return v < 0 ? -v : v;
}
int32_t EcartMilieu(int32_t k) {
    return Absolu(Ligne[k] - 10);
}

} // namespace

void Evaluateur::Preparer(int32_t cote, RegleEvaluation evaluation) {
    cote_ = cote;
    evaluation_ = evaluation;
    cleEvaluation_ = 0x9E3779B97F4A7C15ull *
                     static_cast<uint64_t>(1 + cote * 16 + static_cast<int32_t>(evaluation));
}

int32_t Evaluateur::ValeurBalle(int32_t b) const {
    const int32_t gagnant = GagnantSelonBalle(b);
    const int32_t decide = gagnant == CoteGauche ? VICTOIRE : -VICTOIRE;
    switch (evaluation_) {
    case RegleEvaluation::ColonneDeLaBalle:
        return PourMoteur(gagnant != 0 ? decide : Colonne[b]);
    case RegleEvaluation::Decidee:
        return PourMoteur(gagnant != 0 ? decide : 0);
    default: // ColonneSeule: the goals, and otherwise the column, edge columns included
        if (b >= CASES_MAX) return ValeurBut(cote_, b);
        return PourMoteur(Colonne[b]);
    }
}

int32_t Evaluateur::Evaluer(Position& position) {
    switch (evaluation_) {
    case RegleEvaluation::ColonneDeLaBalle:
    case RegleEvaluation::Decidee:
    case RegleEvaluation::ColonneSeule:
        return ValeurBalle(position.balle);
    case RegleEvaluation::RayonImpair:
        return Hurnavi(position);
    case RegleEvaluation::Positionnelle:
        if (position.balle >= CASES_MAX) return ValeurBut(cote_, position.balle);
        return ValeurDorvel(Sommes(position));
    case RegleEvaluation::PorteesSomme:
    case RegleEvaluation::ColonnePlusPortee:
        break;
    }
    if (position.balle >= CASES_MAX) return ValeurBut(cote_, position.balle);
    // The walks cost the most: the cache answers for positions already valued.
    const uint64_t cleCache = position.cle ^ cleEvaluation_;
    EntreeEval& entree = cache_[cleCache & (TAILLE_CACHE - 1)];
    if (entree.cle == cleCache) return entree.valeur;
    const int32_t valeur = ValeurPortees(position);
    if (!arret_.vu) entree = {cleCache, valeur}; // a stopped evaluation's value means nothing
    return valeur;
}

int32_t Evaluateur::EvaluerApres(Position& position, const Coup& coup, const Chaine* chaines) {
    const Position::Annulation annulation = position.Jouer(coup, chaines);
    const int32_t valeur = Evaluer(position);
    position.Defaire(coup, chaines, annulation);
    return valeur;
}

int32_t Evaluateur::EvaluerApresEntre(Position& position, const Coup& coup, const Chaine* chaines,
                                      int32_t bas, int32_t haut) {
    const Position::Annulation annulation = position.Jouer(coup, chaines);
    const int32_t valeur = EvaluerEntre(position, bas, haut);
    position.Defaire(coup, chaines, annulation);
    return valeur;
}

namespace {

// Where a value known to lie in [min, max] stands against bas and haut: the bound it passes,
// when it passes one whatever the value, or the value itself when min == max; else AUCUN. The
// bound, not the value, whether the value was walked, cached or bounded, so that a search's
// course does not depend on what the memories held.
int32_t Tranche(int32_t min, int32_t max, int32_t bas, int32_t haut) {
    if (min >= haut) return haut;
    if (max <= bas) return bas;
    return min == max ? min : AUCUN;
}

} // namespace

// The walk towards the right goal gives the largest column reached, at least the ball's, or 20;
// the walk towards the left one the smallest, at most the ball's, or -20. So the column alone
// bounds either evaluation, one walk made bounds the sum of both, and a walk may stop once what
// it has seen settles the answer. Values are worked on as the left side's, s, and the engine
// side's bas and haut turned to s's bounds sBas and sHaut: s <= sBas and s >= sHaut settle it.
int32_t Evaluateur::EvaluerEntre(Position& position, int32_t bas, int32_t haut) {
    if (!ParPortees() || position.balle >= CASES_MAX) return Evaluer(position);
    const uint64_t cleCache = position.cle ^ cleEvaluation_;
    EntreeEval& entree = cache_[cleCache & (TAILLE_CACHE - 1)];
    if (entree.cle == cleCache) return Tranche(entree.valeur, entree.valeur, bas, haut);
    const bool gauche = cote_ == CoteGauche;
    const int32_t sBas = gauche ? bas : -haut;
    const int32_t sHaut = gauche ? haut : -bas;
    // The engine side's value for s known to lie in [min, max], when that settles it.
    auto borne = [this, bas, haut](int32_t min, int32_t max) {
        return cote_ == CoteGauche ? Tranche(min, max, bas, haut) : Tranche(-max, -min, bas, haut);
    };
    const int32_t c = Colonne[position.balle];
    int32_t s = 0;
    if (evaluation_ == RegleEvaluation::ColonnePlusPortee) {
        // s = the reach towards the side's goal + 100 times the column.
        if (gauche) {
            if (const int32_t b = borne(101 * c, 100 * c + 20); b != AUCUN) return b;
            const int32_t max = portees_.Portee<true>(position, sHaut - 100 * c);
            if (max + 100 * c >= sHaut) return borne(max + 100 * c, 100 * c + 20);
            s = max + 100 * c;
        } else {
            if (const int32_t b = borne(100 * c - 20, 101 * c); b != AUCUN) return b;
            const int32_t min = portees_.Portee<false>(position, sBas - 100 * c);
            if (min + 100 * c <= sBas) return borne(100 * c - 20, min + 100 * c);
            s = min + 100 * c;
        }
    } else {
        // s = both reaches added.
        if (const int32_t b = borne(c - 20, c + 20); b != AUCUN) return b;
        if (Portees::Clairseme(position)) {
            const int32_t v = ValeurPortees(position);
            if (!arret_.vu) entree = {cleCache, v};
            return Tranche(v, v, bas, haut);
        }
        // When walks run long, how far the ball could go at all often settles it without one
        // (many crowded boards have no line into one goal or the other); when they are short,
        // working it out costs more than the walks.
        const Portees::Etendue e =
            portees_.Longues() ? portees_.EtendueDe(position) : Portees::Etendue{-20, 20};
        if (const int32_t b = borne(c + e.min, c + e.max); b != AUCUN) return b;
        if (gauche) {
            // The walk towards the right first: it may alone show s high enough; then the
            // other may stop as soon as s is low enough.
            const int32_t max = portees_.Portee<true>(position, sHaut - e.min);
            if (const int32_t b = borne(max + e.min, max + c); b != AUCUN) return b;
            const int32_t min = portees_.Portee<false>(position, sBas - max);
            if (max + min <= sBas) return borne(-20 + max, max + min);
            s = max + min;
        } else {
            const int32_t min = portees_.Portee<false>(position, sBas - e.max);
            if (const int32_t b = borne(min + c, min + e.max); b != AUCUN) return b;
            const int32_t max = portees_.Portee<true>(position, sHaut - min);
            if (max + min >= sHaut) return borne(max + min, 20 + min);
            s = max + min;
        }
    }
    if (arret_.vu) return 0;
    const int32_t valeur = PourMoteur(s);
    entree = {cleCache, valeur};
    return Tranche(valeur, valeur, bas, haut);
}

int32_t Evaluateur::ValeurPortees(Position& position) {
    if (evaluation_ == RegleEvaluation::PorteesSomme) {
        int32_t somme = 0;
        if (Portees::Clairseme(position) && portees_.SommeDesDeux(position, somme))
            return PourMoteur(somme);
        return PourMoteur(portees_.Portee<true>(position) + portees_.Portee<false>(position));
    }
    const int32_t portee =
        cote_ == CoteGauche ? portees_.Portee<true>(position) : portees_.Portee<false>(position);
    return PourMoteur(portee + 100 * Colonne[position.balle]);
}

// The column and, for each man ahead of the ball on its row at an odd distance, 19 less that
// distance; seen from the engine side.
int32_t Evaluateur::Hurnavi(const Position& position) const {
    const int32_t b = position.balle;
    if (b >= CASES_MAX) return ValeurBut(cote_, b);
    const int32_t x = Colonne[b];
    const int32_t y = Ligne[b];
    int32_t v = 0;
    if (cote_ == CoteGauche) {
        v = x;
        for (int32_t i = x + 1; i <= 19; i += 2)
            if (Test(position.hommes, CaseXY[i][y])) v += 19 - (i - x);
    } else {
        v = 19 - x;
        for (int32_t i = x - 1; i >= 1; i -= 2)
            if (Test(position.hommes, CaseXY[i][y])) v += 19 - (x - i);
    }
    return v;
}

int32_t Evaluateur::ColonnePourCote(int32_t k) const {
    return cote_ == CoteGauche ? Colonne[k] : 19 - Colonne[k];
}

Evaluateur::SommesDorvel Evaluateur::Sommes(const Position& position) const {
    SommesDorvel s;
    s.ecartBalle = EcartMilieu(position.balle);
    s.colonneBalle = ColonnePourCote(position.balle);
    s.base = 100 * s.colonneBalle + 100 * s.ecartBalle;
    PourChaque(position.hommes, [this, &s](int32_t k) {
        s.colonnes += ColonnePourCote(k);
        s.ecarts += Absolu(EcartMilieu(k) - s.ecartBalle);
        ++s.hommes;
    });
    return s;
}

int32_t Evaluateur::ValeurDorvel(const SommesDorvel& s) const {
    int32_t v = s.base;
    if (s.hommes > 0) {
        if (cote_ == CoteGauche && s.colonneBalle <= 10)
            v += (20 * (s.colonnes - s.ecarts)) / s.hommes;
        else
            v += (20 * (s.colonnes + s.ecarts)) / s.hommes;
    }
    return v;
}

int32_t Evaluateur::ValeurPose(Feuilles& feuilles, Position& position, const Coup& coup) {
    if (ParPortees()) // the walks go over the new man: only the made position tells
        return EvaluerApres(position, coup, nullptr);
    const int32_t balle = position.balle;
    if (!feuilles.pret) {
        feuilles.pret = true;
        feuilles.parent = Evaluer(position);
        if (evaluation_ == RegleEvaluation::Positionnelle && balle < CASES_MAX)
            feuilles.dorvel = Sommes(position);
    }
    const int32_t k = coup.pose;
    switch (evaluation_) {
    case RegleEvaluation::RayonImpair: {
        if (balle >= CASES_MAX || Ligne[k] != Ligne[balle]) return feuilles.parent;
        const int32_t distance =
            cote_ == CoteGauche ? Colonne[k] - Colonne[balle] : Colonne[balle] - Colonne[k];
        return distance > 0 && distance % 2 == 1 ? feuilles.parent + 19 - distance
                                                 : feuilles.parent;
    }
    case RegleEvaluation::Positionnelle: {
        if (balle >= CASES_MAX) return feuilles.parent;
        SommesDorvel s = feuilles.dorvel;
        s.colonnes += ColonnePourCote(k);
        s.ecarts += Absolu(EcartMilieu(k) - s.ecartBalle);
        ++s.hommes;
        return ValeurDorvel(s);
    }
    default: // the ball's place alone
        return feuilles.parent;
    }
}

} // namespace rapide
