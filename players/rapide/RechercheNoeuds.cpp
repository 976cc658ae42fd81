// The inner nodes: the table first, then the successors in their order, each child after the
// first on a null window, and the node's value kept in the table once it is known.
#include "Recherche.h"

namespace rapide {

int32_t Recherche::Noeud(int32_t profondeur, int32_t alpha, int32_t beta) {
    ++noeuds_;
    if (arret_.Demande()) return 0; // the value means nothing: every caller unwinds
    const bool max = profondeur % 2 == 0;
    if (max ? Perdue() : Gagnee()) return max ? -VICTOIRE : VICTOIRE;

    const uint64_t cleNoeud = CleNoeud(profondeur);
    int32_t rangTable = AUCUN; // the best move the table remembers
    if (const Entree* entree = table_.Sonder(cleNoeud, etage_[profondeur])) {
        if (entree->Repond(alpha, beta)) return entree->valeur;
        rangTable = entree->meilleur;
    } else if (approfondir_ && profondeurMax_ - profondeur >= 2) {
        const uint64_t cle = position_.cle ^ clePrecedente_[profondeur];
        if (const Entree* precedente = table_.Sonder(cle, etagePrecedent_[profondeur]))
            rangTable = precedente->meilleur; // the last depth's choice here
    }
    if (HorsDePortee(profondeur, alpha, beta)) return 0;
    if (profondeur + 1 == profondeurMax_) return NoeudFeuilles(profondeur, alpha, beta, cleNoeud);
    // Below a reach evaluation every child costs a listing of all its chains: the whole
    // listing here is cheap beside them, and lets the moves be ordered.
    if (evaluateur_.ParPortees()) return NoeudComplet(profondeur, alpha, beta, cleNoeud, rangTable);
    return NoeudALaDemande(profondeur, alpha, beta, cleNoeud, rangTable);
}

// The table's move first, then the others in generation order, listed as needed.
int32_t Recherche::NoeudALaDemande(int32_t profondeur, int32_t alpha, int32_t beta,
                                   uint64_t cleNoeud, int32_t rangTable) {
    ListeCoups& liste = Lister(profondeur, profondeur);
    int32_t premier = AUCUN; // the table's move in the listing
    if (rangTable != AUCUN)
        while (liste.Total() <= rangTable && liste.Suivant())
            if (liste.Dernier().rang == rangTable) {
                premier = liste.Nombre() - 1;
                break;
            }
    if (liste.Nombre() == 0 && !liste.Suivant()) return SansSuccesseur(cleNoeud, profondeur);

    Fenetre fenetre(profondeur % 2 == 0, alpha, beta);
    Evaluateur::Feuilles feuilles;
    for (int32_t q = premier == AUCUN ? 0 : -1;; ++q) {
        const int32_t i = q < 0 ? premier : q;
        if (q >= 0 && i == premier) continue;
        if (i >= liste.Nombre() && !liste.Suivant()) break;
        const Coup coup = liste[i];
        const int32_t v = EnfantFenetreNulle(profondeur, liste, coup, feuilles, fenetre.alpha,
                                             fenetre.beta, fenetre.rang == AUCUN);
        if (arret_.vu) return 0;
        if (fenetre.Retenir(v, coup.rang)) break;
    }
    return Conclure(cleNoeud, profondeur, fenetre);
}

// The table's move first, then the moves that cut this depth off before, then the rest in
// generation order.
int32_t Recherche::NoeudComplet(int32_t profondeur, int32_t alpha, int32_t beta, uint64_t cleNoeud,
                                int32_t rangTable) {
    Niveau& niveau = niveaux_[profondeur];
    ListeCoups& liste = Lister(profondeur, profondeur);
    liste.Tout();
    if (liste.Nombre() == 0) return SansSuccesseur(cleNoeud, profondeur);
    const int32_t n = Ordonner(niveau, rangTable);

    Fenetre fenetre(profondeur % 2 == 0, alpha, beta);
    Evaluateur::Feuilles feuilles;
    for (int32_t q = 0; q < n; ++q) {
        const Coup& coup = liste[niveau.ordre[q]];
        const int32_t v = EnfantFenetreNulle(profondeur, liste, coup, feuilles, fenetre.alpha,
                                             fenetre.beta, q == 0);
        if (arret_.vu) return 0;
        if (fenetre.Retenir(v, coup.rang)) {
            RetenirTueur(niveau.tueurs, coup.delta);
            break;
        }
    }
    return Conclure(cleNoeud, profondeur, fenetre);
}

// Fills the level's order with its listing's moves; gives their count.
int32_t Recherche::Ordonner(Niveau& niveau, int32_t rangTable) const {
    return OrdreDesCoups(niveau.liste, rangTable, niveau.tueurs, niveau.ordre);
}

// The value of the successor `coup` of the node at depth `profondeur`.
int32_t Recherche::Enfant(int32_t profondeur, const ListeCoups& liste, const Coup& coup,
                          Evaluateur::Feuilles& feuilles, int32_t alpha, int32_t beta) {
    if (profondeur + 1 == profondeurMax_) {
        ++noeuds_;
        return Feuille(liste, coup, false, feuilles, alpha, beta);
    }
    const Position::Annulation annulation = position_.Jouer(coup, liste.Chaines());
    const int32_t v = Noeud(profondeur + 1, alpha, beta);
    position_.Defaire(coup, liste.Chaines(), annulation);
    return v;
}

// A child after the first is first asked only whether it beats the best so far (a null window,
// which lets its own children cut off sooner); only a child that does is searched again for
// its value. Fail-soft bounds keep every answer exact where it counts.
int32_t Recherche::EnfantFenetreNulle(int32_t profondeur, const ListeCoups& liste, const Coup& coup,
                                      Evaluateur::Feuilles& feuilles, int32_t alpha, int32_t beta,
                                      bool premier) {
    if (premier || profondeur + 1 == profondeurMax_)
        return Enfant(profondeur, liste, coup, feuilles, alpha, beta);
    if (profondeur % 2 == 0) {
        const int32_t v = Enfant(profondeur, liste, coup, feuilles, alpha, alpha + 1);
        return v > alpha && v < beta ? Enfant(profondeur, liste, coup, feuilles, alpha, beta) : v;
    }
    const int32_t v = Enfant(profondeur, liste, coup, feuilles, beta - 1, beta);
    return v < beta && v > alpha ? Enfant(profondeur, liste, coup, feuilles, alpha, beta) : v;
}

// A node with no successor is worth its own evaluation.
int32_t Recherche::SansSuccesseur(uint64_t cleNoeud, int32_t profondeur) {
    const int32_t v = Evaluer();
    Stocker(cleNoeud, profondeur, v, Exacte, AUCUN);
    return v;
}

int32_t Recherche::Conclure(uint64_t cleNoeud, int32_t profondeur, const Fenetre& fenetre) {
    Stocker(cleNoeud, profondeur, fenetre.meilleur, fenetre.NatureDuMeilleur(), fenetre.rang);
    return fenetre.meilleur;
}

// A stopped search's values mean nothing: none goes into the table.
void Recherche::Stocker(uint64_t cleNoeud, int32_t profondeur, int32_t valeur, Nature nature,
                        int32_t rang) {
    if (!arret_.vu) table_.Stocker(cleNoeud, etage_[profondeur], valeur, nature, rang);
}

} // namespace rapide
