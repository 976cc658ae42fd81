// The rules and the engine on positions made from the bytes: the human's jumps, the successors
// of every kind on both sides, every evaluation and a shallow search keep their invariants.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Moteur.h"
#include "Successeurs.h"

namespace {

// An invariant that fails names its line, then stops the run for libFuzzer to report.
void Echec(int ligne) {
    std::fprintf(stderr, "invariant broken at %s:%d\n", __FILE__, ligne);
    std::abort();
}
#define Exiger(condition) ((condition) ? (void)0 : Echec(__LINE__))

int32_t Hommes(const Damier& d) {
    int32_t n = 0;
    for (int32_t k = 0; k < CASES_MAX; ++k)
        n += EtatCase(d, k) == Pierre;
    return n;
}

// One ball on its intersection, or a ball in a goal and none on the board.
void ExigerUneBalle(const Damier& d) {
    const int32_t balle = CaseBalle(d);
    int32_t balles = 0;
    for (int32_t k = 0; k < CASES_MAX; ++k)
        balles += EtatCase(d, k) == Balle;
    if (EstIntersection(balle))
        Exiger(balles == 1 && EtatCase(d, balle) == Balle);
    else
        Exiger(balles == 0 && (balle == BUT_GAUCHE || balle == BUT_DROIT));
}

// A successor of p adds exactly one man where the ball is not, or moves the ball by jumps that
// remove men (a chain may bring the ball back to where it started).
void ExigerSuccesseur(const Damier& p, const Damier& s) {
    ExigerUneBalle(s);
    if (Hommes(s) >= Hommes(p)) {
        Exiger(Hommes(s) == Hommes(p) + 1 && CaseBalle(s) == CaseBalle(p));
        for (int32_t k = 0; k < CASES_MAX; ++k)
            Exiger(EtatCase(p, k) == EtatCase(s, k) ||
                   (EtatCase(p, k) == Vide && EtatCase(s, k) == Pierre));
    } else {
        Exiger(Hommes(s) < Hommes(p));
        for (int32_t k = 0; k < CASES_MAX; ++k)
            Exiger(EtatCase(s, k) != Pierre || EtatCase(p, k) == Pierre);
    }
}

litteral::ListeSuccesseurs Liste;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille < 2) return 0;
    // Two bytes place the ball, each further pair a man (at most 80: the reach walk of a
    // crowded board is the engine's business, not the fuzzer's).
    Damier p{};
    const int32_t balle = (donnees[0] | donnees[1] << 8) % CASES_MAX;
    for (size_t i = 2; i + 1 < taille && i < 2 + 2 * 80; i += 2) {
        const int32_t k = (donnees[i] | donnees[i + 1] << 8) % CASES_MAX;
        if (k != balle && EtatCase(p, k) == Vide) MettreCase(p, k, Pierre);
    }
    MettreCase(p, balle, Balle);
    FixeCaseBalle(p, balle);
    ExigerUneBalle(p);

    // The human's single jumps.
    int32_t l[CAPACITE_DESTINATIONS];
    SautsPossibles(p, balle, l);
    Exiger(l[0] >= 0 && l[0] <= 8);
    for (int32_t j = 1; j <= l[0]; ++j) {
        Damier q = p;
        if (EstIntersection(l[j])) {
            Exiger(EtatCase(p, l[j]) == Vide);
            JouerSaut(q, l[j]);
            Exiger(CaseBalle(q) == l[j]);
        } else {
            Exiger(l[j] == BUT_GAUCHE || l[j] == BUT_DROIT);
            JouerSautBut(q, l[j]);
            Exiger(CaseBalle(q) == l[j] && EtatCase(q, l[j]) == Balle);
            ViderCase(q, l[j]); // the engine's goal successors leave the goal cell alone
        }
        ExigerSuccesseur(p, q);
    }

    const int32_t gagnant = Gagnant(p);
    for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote)
        for (int32_t type = Humain; type < NOMBRE_TYPES; ++type) {
            litteral::CoteMoteur = cote;
            litteral::JoueurGauche = cote == CoteGauche ? type : Humain;
            litteral::JoueurDroit = cote == CoteDroit ? type : Humain;
            for (int32_t profondeur = 0; profondeur < 2; ++profondeur) {
                litteral::ProfondeurCourante = profondeur;
                Liste.n = 0;
                litteral::GenereSuccesseurs(p, Liste);
                Exiger(Liste.n >= 0 && Liste.n <= MAX_SUCCESSEURS);
                for (int32_t i = 0; i < Liste.n; ++i)
                    ExigerSuccesseur(p, Liste.d[i]);
            }
            if (type == Humain) continue;
            const int32_t v = litteral::Evalue(p);
            Exiger(v >= -VICTOIRE && v <= VICTOIRE);
            // A shallow search: two plies, whatever the kind's own depth.
            litteral::ProfondeurMax = 2;
            const int32_t r = litteral::Recherche(p, 0, -VICTOIRE, VICTOIRE);
            Exiger(r >= -VICTOIRE && r <= VICTOIRE);
            if (gagnant == 0 && !(litteral::CoupChoisi == p))
                ExigerSuccesseur(p, litteral::CoupChoisi);
            if (gagnant != 0 && gagnant != cote) Exiger(r == -VICTOIRE); // already lost
        }
    return 0;
}
