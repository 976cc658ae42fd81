// The deepening's schedule: one table pass for every depth, each depth's nodes keyed by the
// plies left and the side to move, and the last depth's keys kept to find its choices again.
#include "Recherche.h"

namespace rapide {

namespace {

// Told into the key of a minimising node in a deepening: a position searched as the engine
// side's move and as the opponent's, the same plies left, are different nodes.
constexpr uint64_t CLE_MINIMISANTE = 0x6A09E667F3BCC909ull;

} // namespace

void Recherche::PreparerApprofondissement(const Damier& p, int32_t cote, int32_t type,
                                          const std::atomic<bool>* arret, const Montre* montre,
                                          Instant echeance) {
    Commencer(p, cote, type, arret);
    arret_.signaux.montre = montre;
    arret_.signaux.echeance = echeance;
    noeuds_ = 0;
    approfondir_ = true;
    rangPrecedent_ = AUCUN;
}

// The plies left counted down from PROFONDEUR_LIMITE: nearer the root, a smaller etage, so the
// table's rule that a node nearer the root keeps its place holds in a deepening too.
void Recherche::Approfondir(int32_t profondeur) {
    profondeurMax_ = profondeur;
    ++noeuds_; // the root
    for (int32_t ply = 0; ply < profondeur; ++ply) {
        const int32_t reste = profondeur - ply;
        const uint64_t cote = ply % 2 == 0 ? 0 : CLE_MINIMISANTE;
        cleNiveau_[ply] = CLES.profondeur[reste] ^ cote;
        etage_[ply] = static_cast<uint8_t>(PROFONDEUR_LIMITE - reste);
        clePrecedente_[ply] = CLES.profondeur[reste - 1] ^ cote;
        etagePrecedent_[ply] = static_cast<uint8_t>(PROFONDEUR_LIMITE - reste + 1);
    }
}

} // namespace rapide
