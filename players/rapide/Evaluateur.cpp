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
