// The principal variation of a search, and its moves as the console writes them.
#include <optional>
#include <vector>

#include "Recherche.h"

namespace rapide {

// The chain's landings, rebuilt from the positions before and after it as every notation is.
CoupNote Recherche::Noter(const Coup& coup, const Chaine* chaines) const {
    CoupNote note;
    if (coup.pose != AUCUN) {
        note.pose = coup.pose;
        return note;
    }
    const Damier avant = position_.VersDamier();
    const Damier apres = Appliquer(avant, coup, chaines);
    if (std::optional<CoupNote> chaine = ChaineEntre(avant, apres, regleChaines_)) return *chaine;
    // Not met: its start and its end at least.
    note.chemin = {position_.balle, chaines[coup.chaine].balle};
    return note;
}

// Played down the line and undone again; each ply's listing is its level's own, which the search
// no longer needs.
std::vector<CoupNote> Recherche::VarianteDepuis(int32_t indice) {
    std::vector<CoupNote> ligne;
    if (indice == AUCUN) return ligne;
    Coup joues[PROFONDEUR_LIMITE];
    Position::Annulation annulations[PROFONDEUR_LIMITE];
    int32_t n = 0;
    Coup coup = niveaux_[0].liste[indice];
    for (;;) {
        const Chaine* chaines = niveaux_[n].liste.Chaines();
        ligne.push_back(Noter(coup, chaines));
        joues[n] = coup;
        annulations[n] = position_.Jouer(coup, chaines);
        ++n;
        if (n >= profondeurMax_ || (n % 2 == 0 ? Perdue() : Gagnee())) break;
        const Entree* entree = table_.Sonder(CleNoeud(n), etage_[n]);
        if (entree == nullptr || entree->nature != Exacte || entree->meilleur == AUCUN) break;
        ListeCoups& liste = Lister(n, n);
        liste.Tout();
        int32_t i = 0;
        while (i < liste.Nombre() && liste[i].rang != entree->meilleur)
            ++i;
        if (i == liste.Nombre()) break;
        coup = liste[i];
    }
    while (n > 0) {
        --n;
        position_.Defaire(joues[n], niveaux_[n].liste.Chaines(), annulations[n]);
    }
    return ligne;
}

} // namespace rapide
