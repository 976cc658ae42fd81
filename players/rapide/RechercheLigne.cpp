// The principal variation of a search, and its moves as the console writes them.
#include <vector>

#include "Recherche.h"

namespace rapide {

namespace {

// The landings of a chain from the men it removes and where it ends: the one walk of jumps from
// b over the men `hommes` that takes exactly the men `otes` and leaves the ball on `fin`; with
// `bordsFinissent`, one that goes on from no landing on column 1 or 19.
bool Parcours(const RegleSaut& saut, const Bits& hommes, int32_t b, const Bits& otes,
              const Bits& reste, int32_t fin, bool bordsFinissent, std::vector<int32_t>& chemin) {
    if (b == fin) {
        bool egal = true;
        for (int32_t mot = 0; mot < MOTS; ++mot)
            egal = egal && hommes.m[mot] == reste.m[mot];
        if (egal) return true;
    }
    if (b >= CASES_MAX) return false;
    if (bordsFinissent && chemin.size() > 1 && GagnantSelonBalle(b) != 0) return false;
    for (int32_t j = 0; j < 8; ++j) {
        const int32_t c = saut.Saut(hommes, b, j);
        if (c < 0) continue;
        const int32_t s = DirectionsSaut[j];
        Bits apres = hommes;
        bool permis = true;
        for (int32_t k = b + s;; k += s) {
            if (c < CASES_MAX && k == c) break;
            permis = permis && Test(otes, k);
            Oter(apres, k);
            if (c >= CASES_MAX && Bord[k]) break;
        }
        if (!permis) continue;
        chemin.push_back(c);
        if (Parcours(saut, apres, c, otes, reste, fin, bordsFinissent, chemin)) return true;
        chemin.pop_back();
    }
    return false;
}

} // namespace

CoupNote Recherche::Noter(const Coup& coup, const Chaine* chaines) const {
    CoupNote note;
    if (coup.pose != AUCUN) {
        note.pose = coup.pose;
        return note;
    }
    const Chaine& chaine = chaines[coup.chaine];
    Bits reste = position_.hommes;
    for (int32_t mot = 0; mot < MOTS; ++mot)
        reste.m[mot] &= ~chaine.otes.m[mot];
    note.chemin.push_back(position_.balle);
    if (!Parcours(saut_, position_.hommes, position_.balle, chaine.otes, reste, chaine.balle,
                  chainesHumaines_, note.chemin))
        note.chemin.push_back(chaine.balle); // not met: its start and its end at least
    return note;
}

// Played down the line and undone again; each ply's listing is its level's own, which the search
// no longer needs.
std::vector<CoupNote> Recherche::LigneDepuis(int32_t indice) {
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
