#include "ListeCoups.h"

namespace rapide {

void ListeCoups::Commencer(const Position& position, const RegleSaut& saut, RegleSuccesseurs regle,
                           int32_t cote, int32_t profondeur, RegleChaines chaines) {
    position_ = &position;
    saut_ = &saut;
    cote_ = cote;
    regleChaines_ = chaines;
    nCoups_ = nChaines_ = total_ = 0;
    posees_ = Bits{};
    vues_ = Bits{};
    nAtteintes_ = 0;
    noter_ = regle != RegleSuccesseurs::CasesVides;
    if (noter_) NoteAtteinte(position.balle);
    surAtteinte_ = regle == RegleSuccesseurs::AtteintesEtVoisines;
    switch (regle) {
    case RegleSuccesseurs::CasesVides:
        phases_[0] = Sauts;
        phases_[1] = CasesVides;
        break;
    case RegleSuccesseurs::DevantOuVoisines:
        if (profondeur % 2 == 0) { // the engine side's node
            phases_[0] = Devant;
            phases_[1] = Sauts;
            break;
        }
        [[fallthrough]];
    default:
        phases_[0] = Sauts;
        phases_[1] = Autour;
        break;
    }
    phases_[2] = Fini;
    iPhase_ = -1;
    PhaseSuivante();
}

void ListeCoups::PhaseSuivante() {
    ++iPhase_;
    switch (phases_[iPhase_]) {
    case Sauts: {
        hauteur_ = 0;
        const int32_t balle = position_->balle;
        // A goal's ball jumps no more; a ball with no man around it has no jump at all.
        if (balle < CASES_MAX && saut_->Entoure(position_->hommes, balle)) {
            gen_ = position_->hommes;
            otes_ = Bits{};
            pile_[hauteur_++] = {balle, saut_->Directions(gen_, balle), 0, 0};
        }
        break;
    }
    case CasesVides:
    case Autour:
        iPose_ = 0;
        iVoisin_ = -1;
        break;
    default:
        break;
    }
}

bool ListeCoups::Suivant() {
    for (;;) {
        if (total_ >= MAX_SUCCESSEURS) return false;
        switch (phases_[iPhase_]) {
        case Devant: { // one placement at most, and the phase is over
            const int32_t avant = nCoups_;
            PoseDevantBalle();
            PhaseSuivante();
            if (nCoups_ > avant) return true;
            continue;
        }
        case Sauts:
            if (PasDeChaine()) return true;
            break;
        case CasesVides:
            if (PoseSurCaseVide()) return true;
            break;
        case Autour:
            if (PoseAutourDesAtteintes()) return true;
            break;
        case Fini:
            return false;
        }
        if (total_ >= MAX_SUCCESSEURS) return false; // the cap ended the phase, not its end
        PhaseSuivante();
    }
}

// True when a new move was appended (a duplicate is counted, not listed).
bool ListeCoups::AjoutePose(int32_t k) {
    if (total_ >= MAX_SUCCESSEURS) return false;
    const int32_t rang = total_++;
    if (Test(posees_, k)) return false; // the same position as an earlier successor
    Poser(posees_, k);
    coups_[nCoups_++] = {k, AUCUN, CLES.homme[k], rang, INCONNUE};
    return true;
}

void ListeCoups::NoteAtteinte(int32_t k) {
    if (k < CASES_MAX) {
        if (Test(vues_, k)) return;
        Poser(vues_, k);
    }
    atteintes_[nAtteintes_++] = k;
}

// Gusmir's one man ahead of the ball: on the next cell towards the goal when it is free, else
// behind the first free cell after the men that follow.
int32_t CaseDevantBalle(const Position& position, int32_t cote) {
    const int32_t balle = position.balle;
    if (balle >= CASES_MAX) return AUCUN;
    const int32_t pas = cote == CoteGauche ? +1 : -1;
    const int32_t colonneBord = pas > 0 ? 19 : 1;
    auto cellule = [](int32_t k) { return k >= 0 && k < CASES_MAX; };
    if (cellule(balle + pas) && position.Vide(balle + pas)) return balle + pas;
    for (int32_t i = balle + pas; cellule(i); i += pas)
        if (position.Vide(i) && Colonne[i] != colonneBord && position.Vide(i + pas)) return i + pas;
    return AUCUN;
}

void ListeCoups::PoseDevantBalle() {
    const int32_t k = CaseDevantBalle(*position_, cote_);
    if (k != AUCUN) AjoutePose(k);
}

// The depth-first walk of the chains, one successor per call; false when the walk is done.
bool ListeCoups::PasDeChaine() {
    while (hauteur_ > 0) {
        if (total_ >= MAX_SUCCESSEURS) return false;
        Cadre& cadre = pile_[hauteur_ - 1];
        if (cadre.directions == 0) { // every direction tried: back to where the ball came from
            if (hauteur_ > 1) {
                const int32_t depart = pile_[hauteur_ - 2].balle;
                BasculeLigne(gen_, depart, cadre.pas, cadre.balle);
                BasculeLigne(otes_, depart, cadre.pas, cadre.balle);
            }
            --hauteur_;
            continue;
        }
        const int32_t j = __builtin_ctz(cadre.directions);
        cadre.directions &= cadre.directions - 1;
        const int32_t arrivee = saut_->Saut(gen_, cadre.balle, j);
        if (arrivee < 0) continue;
        const int32_t pas = DirectionsSaut[j];
        const int32_t rang = total_++;
        Chaine& chaine = chaines_[nChaines_];
        uint64_t delta = cadre.delta ^ CLES.balle[cadre.balle] ^ CLES.balle[arrivee];
        chaine.balle = arrivee;
        if (arrivee < CASES_MAX) {
            delta ^= BasculeLigne(gen_, cadre.balle, pas, arrivee);
            BasculeLigne(otes_, cadre.balle, pas, arrivee);
            chaine.otes = otes_;
            coups_[nCoups_++] = {AUCUN, nChaines_++, delta, rang, INCONNUE};
            if (noter_) NoteAtteinte(arrivee);
            const bool finie = ChaineFinitSur(regleChaines_, arrivee);
            pile_[hauteur_++] = {arrivee, finie ? 0u : saut_->Directions(gen_, arrivee), pas,
                                 delta};
        } else { // into a goal: the line goes, its edge man included; nothing follows
            chaine.otes = otes_;
            for (int32_t k = cadre.balle + pas;; k += pas) {
                Poser(chaine.otes, k);
                delta ^= CLES.homme[k];
                if (Bord[k]) break;
            }
            coups_[nCoups_++] = {AUCUN, nChaines_++, delta, rang, ValeurBut(cote_, arrivee)};
        }
        return true;
    }
    return false;
}

// A man on every empty cell in turn; false when the cells are done.
bool ListeCoups::PoseSurCaseVide() {
    while (iPose_ < CASES_MAX) {
        const int32_t k = iPose_++;
        if (position_->Vide(k) && AjoutePose(k)) return true;
        if (total_ >= MAX_SUCCESSEURS) return false;
    }
    return false;
}

// A man on each reached cell (when the rule allows it) and then on its neighbours, reached cell
// after reached cell; false when they are done.
bool ListeCoups::PoseAutourDesAtteintes() {
    while (iPose_ < nAtteintes_) {
        const int32_t atteinte = atteintes_[iPose_];
        if (atteinte >= CASES_MAX) {
            ++iPose_;
            continue;
        }
        const int32_t* voisins = Voisins[atteinte];
        if (iVoisin_ > voisins[0]) {
            ++iPose_;
            iVoisin_ = -1;
            continue;
        }
        // iVoisin_ -1 stands for the reached cell itself, 1.. for its neighbours.
        const int32_t i = iVoisin_++;
        const int32_t k = i < 1 ? (surAtteinte_ && i == -1 ? atteinte : AUCUN) : voisins[i];
        if (i == -1) iVoisin_ = 1;
        if (k != AUCUN && position_->Vide(k) && AjoutePose(k)) return true;
        if (total_ >= MAX_SUCCESSEURS) return false;
    }
    return false;
}

int32_t OrdreDesCoups(const ListeCoups& liste, int32_t rangTable, const uint64_t (&tueurs)[2],
                      int32_t* ordre) {
    int32_t premiers = 0;
    for (int32_t i = 0; i < liste.Nombre(); ++i)
        if (liste[i].rang == rangTable) ordre[premiers++] = i;
    for (const uint64_t tueur : tueurs)
        for (int32_t i = 0; i < liste.Nombre(); ++i)
            if (liste[i].delta == tueur && liste[i].rang != rangTable) {
                if (premiers == 0 || ordre[premiers - 1] != i) ordre[premiers++] = i;
                break;
            }
    int32_t n = premiers;
    for (int32_t i = 0; i < liste.Nombre(); ++i) {
        bool deja = false;
        for (int32_t q = 0; q < premiers; ++q)
            deja = deja || ordre[q] == i;
        if (!deja) ordre[n++] = i;
    }
    return n;
}

int32_t GagnantProbable(const ListeCoups& liste) {
    for (int32_t i = 0; i < liste.Nombre(); ++i)
        if (liste[i].feuille == VICTOIRE) return i;
    return 0;
}

} // namespace rapide
