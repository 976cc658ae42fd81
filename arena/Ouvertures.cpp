/*
 * Makes match openings by scattering men around the ball of the starting position, and turns lists
 * of positions into text and back. Generation draws a candidate, drops repeats, then asks a
 * three-ply solver about each side moving first and keeps the position only if both answers are
 * undecided. The same solver test judges a single position given from elsewhere, while reading
 * text only refuses finished games.
 */
#include "Ouvertures.h"

#include <algorithm>
#include <set>

#include "Alea.h"
#include "Partie.h"
#include "PositionTexte.h"
#include "Solveur.h"

namespace {

bool DecideeEnTrois(Solveur& solveur, const Damier& d, int32_t cote) {
    return solveur.Resoudre(d, cote).verdict != Verdict::Inconnu;
}

ReglagesSolveur ReglagesOuverture() {
    ReglagesSolveur r;
    r.pliesMax = 3;
    r.bitsTable = 16;
    return r;
}

} // namespace

bool OuvertureOuverte(const Damier& d) {
    const int32_t b = CaseBalle(d);
    // Cheap column test before a solver is built: the ball must stand on columns 3 to TailleDamier
    // - 2.
    if (!EstIntersection(b) || Colonne[b] <= 2 || Colonne[b] >= TailleDamier - 1) return false;
    Solveur solveur(ReglagesOuverture());
    return !DecideeEnTrois(solveur, d, CoteGauche) && !DecideeEnTrois(solveur, d, CoteDroit);
}

std::vector<Damier> GenererOuvertures(int32_t nombre, uint64_t graine, int32_t hommes) {
    const Damier depart = PositionInitiale();
    const int32_t b = CaseBalle(depart);
    std::vector<int32_t> proches;
    for (int32_t k = 0; k < NombreCases; ++k)
        if (k != b && std::abs(Colonne[k] - Colonne[b]) <= RAYON_OUVERTURE &&
            std::abs(Ligne[k] - Ligne[b]) <= RAYON_OUVERTURE)
            proches.push_back(k);
    // Keeps the draw below from running out of cells, which would make its modulo divide by zero.
    hommes = std::clamp(hommes, 0, static_cast<int32_t>(proches.size()));
    std::vector<Damier> ouvertures;
    std::set<std::vector<uint32_t>> vues;
    Solveur solveur(ReglagesOuverture());
    Alea alea(graine);
    // The cap ends the loop when distinct open positions run out: for 10 openings, at most 2000
    // tries, repeats and rejects included.
    for (int64_t essai = 0; static_cast<int32_t>(ouvertures.size()) < nombre &&
                            essai < 1000 + 100 * static_cast<int64_t>(nombre);
         ++essai) {
        Damier d = depart;
        std::vector<int32_t> libres = proches;
        for (int32_t h = 0; h < hommes; ++h) {
            const std::size_t i = alea.Suivant() % libres.size();
            MettreCase(d, libres[i], Pierre);
            // A drawn cell leaves this try's list, so two men never share one.
            libres.erase(libres.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Recorded before solving, so a rejected position drawn again is not solved twice.
        if (!vues.insert(std::vector<uint32_t>(d.w, d.w + MOTS_DAMIER)).second) continue;
        if (DecideeEnTrois(solveur, d, CoteGauche) || DecideeEnTrois(solveur, d, CoteDroit))
            continue;
        ouvertures.push_back(d);
    }
    return ouvertures;
}

std::string TexteOuvertures(const std::vector<Damier>& ouvertures) {
    std::string t;
    for (std::size_t i = 0; i < ouvertures.size(); ++i)
        t += (i > 0 ? "\n" : "") + EcritDamierTexte(ouvertures[i]);
    return t;
}

bool LireOuvertures(std::string_view texte, std::vector<Damier>& ouvertures, std::string& erreur) {
    // After a failure, the positions read before the faulty one remain here.
    ouvertures.clear();
    std::size_t debut = 0;
    for (;;) {
        debut = texte.find_first_not_of(" \t\r\n", debut);
        if (debut == std::string_view::npos) break;
        // Each position runs through its '!'; without one, the rest of the text is the last
        // position.
        const std::size_t fin = texte.find('!', debut);
        Damier d{};
        const std::string_view morceau =
            texte.substr(debut, fin == std::string_view::npos ? fin : fin + 1 - debut);
        if (!LitDamierTexte(morceau, d, erreur)) {
            erreur = "position " + std::to_string(ouvertures.size() + 1) + ": " + erreur;
            return false;
        }
        if (!EstIntersection(CaseBalle(d)) || Gagnant(d) != 0) {
            erreur = "position " + std::to_string(ouvertures.size() + 1) + " is a finished game";
            return false;
        }
        ouvertures.push_back(d);
        if (fin == std::string_view::npos) break;
        debut = fin + 1;
    }
    if (ouvertures.empty()) erreur = "no position";
    return !ouvertures.empty();
}
