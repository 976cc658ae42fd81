// Setting a search up: the kind's rules, the position, the table's pass, the keys of its depths;
// and the listing every node asks for.
#include "Recherche.h"

namespace rapide {

namespace {

// Depths index niveaux_, so with NIVEAUX at 8 a roster depth of 7 passes and 8 stops the build.
constexpr bool ProfondeursTiennent() {
    for (const FicheJoueur& f : Joueurs)
        if (f.profondeur < 0 || f.profondeur >= NIVEAUX) return false;
    return true;
}
static_assert(ProfondeursTiennent(), "a roster depth needs more levels of successors");
} // namespace

Recherche::Recherche(int32_t niveaux, uint32_t entrees)
    : table_(entrees), niveaux_(static_cast<std::size_t>(niveaux)) {}

void Recherche::Commencer(const Damier& p, int32_t cote, int32_t type,
                          const std::atomic<bool>* arret) {
    // Assigned in place because evaluateur_ holds a reference to arret_. This also drops the last
    // search's clock and deadline, so FixerEcheance has to come after it.
    arret_ = Interruption{};
    arret_.signaux.drapeau = arret;
    const FicheJoueur& fiche = FicheDe(type);
    cote_ = cote;
    regle_ = fiche.successeurs;
    decidee_ = fiche.evaluation == RegleEvaluation::Decidee;
    evaluateur_.Preparer(cote, fiche.evaluation);
    position_.Charger(p);
    table_.NouvellePasse();
    // Killers belong to the previous position; the listings can stay, since Lister refills them.
    for (Niveau& niveau : niveaux_)
        niveau.tueurs[0] = niveau.tueurs[1] = 0;
    indiceChoisi_ = AUCUN;
}

void Recherche::Preparer(const Damier& p, int32_t cote, int32_t type, int32_t profondeur,
                         const std::atomic<bool>* arret) {
    Commencer(p, cote, type, arret);
    profondeurMax_ = profondeur;
    // The root counts as one node, which is why RacinePartagee takes one off the helper's count.
    noeuds_ = 1;
    approfondir_ = false;
    // One key per ply keeps the same position met at plies 2 and 4 in separate table entries.
    for (int32_t ply = 0; ply < PROFONDEUR_LIMITE; ++ply) {
        cleNiveau_[ply] = CLES.profondeur[ply];
        etage_[ply] = static_cast<uint8_t>(ply);
    }
}

// The reference is to the level's own list, so the next call for that level overwrites it.
ListeCoups& Recherche::Lister(int32_t niveau, int32_t profondeur) {
    ListeCoups& liste = niveaux_[niveau].liste;
    liste.Commencer(position_, saut_, regle_, cote_, profondeur, regleChaines_);
    return liste;
}

bool Recherche::Perdue() const {
    return position_.Gagnant() == Adversaire(cote_);
}

} // namespace rapide
