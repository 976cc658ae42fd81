// The fast engine against the literal one on positions made from the bytes: every kind on both
// sides gives the same value and the same chosen position, and make/unmake undoes itself.
// Searches the literal engine would take long over (a size estimate from its successor counts)
// are skipped and counted, so the fuzzer keeps its pace on crowded boards.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Alea.h"
#include "Chercher.h"
#include "MoteurRapide.h"

namespace {

void Echec(int ligne, const char* quoi) {
    std::fprintf(stderr, "engines differ at %s:%d: %s\n", __FILE__, ligne, quoi);
    std::abort();
}
#define Exiger(condition, quoi) ((condition) ? (void)0 : Echec(__LINE__, quoi))

// The literal search's leaves, roughly: the wider of the root and its first successor, to the
// depth, kept small: the sanitizers slow everything down several times.
bool TropLong(const Damier& p, int32_t type, int32_t cote) {
    const int32_t profondeur = FicheDe(type).profondeur;
    if (profondeur <= 1) return false;
    const std::vector<Damier> racine = SuccesseursLitteraux(p, type, cote, 0);
    if (racine.empty()) return false;
    const double largeur =
        std::max(racine.size(), SuccesseursLitteraux(racine[0], type, cote, 1).size() + 1);
    double feuilles = 1;
    for (int32_t d = 0; d < profondeur; ++d)
        feuilles *= largeur;
    const RegleEvaluation e = FicheDe(type).evaluation;
    const bool portees =
        e == RegleEvaluation::PorteesSomme || e == RegleEvaluation::ColonnePlusPortee;
    // A walk on a crowded board runs to the guard: its cost grows with the men.
    int32_t hommes = 0;
    for (int32_t k = 0; k < CASES_MAX; ++k)
        hommes += EtatCase(p, k) == Pierre;
    return feuilles * (portees ? 1.0 + hommes * hommes / 10.0 : 1.0) > 1e5;
}

uint64_t Essais = 0, Sautes = 0;

void Bilan() {
    std::fprintf(stderr, "fuzz-moteurs: %llu searches compared, %llu skipped as too long\n",
                 static_cast<unsigned long long>(Essais), static_cast<unsigned long long>(Sautes));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static const bool pret = (std::atexit(Bilan), true);
    (void)pret;
    if (taille < 4) return 0;
    // Byte 0: how the men come (even: one pair of bytes per man; odd: a density up to 340 and a
    // seed, for the crowded boards); bytes 1-2: the ball, anywhere, a goal column included.
    Damier p{};
    const int32_t balle = (donnees[1] | donnees[2] << 8) % CASES_MAX;
    if (donnees[0] % 2 == 0) {
        for (size_t i = 3; i + 1 < taille; i += 2) {
            const int32_t k = (donnees[i] | donnees[i + 1] << 8) % CASES_MAX;
            if (k != balle && EtatCase(p, k) == Vide) MettreCase(p, k, Pierre);
        }
    } else {
        const uint32_t hommes = (donnees[3] * 341u) / 256u;
        uint32_t graine = 0x2545F491u;
        for (size_t i = 4; i < taille; ++i)
            graine = graine * 16777619u ^ donnees[i];
        Alea alea(graine);
        for (int32_t k = 0; k < CASES_MAX; ++k)
            if (k != balle && alea.Suivant() % CASES_MAX < hommes) MettreCase(p, k, Pierre);
    }
    MettreCase(p, balle, Balle);
    FixeCaseBalle(p, balle);

    MoteurRapide moteur;
    for (int32_t type = Simplet; type <= Introspect; ++type)
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            const std::string defaire = moteur.JouerDefaire(
                p, type, cote, static_cast<uint32_t>(taille) * 31u + donnees[0], 6);
            Exiger(defaire.empty(), defaire.c_str());
            if (TropLong(p, type, cote)) {
                ++Sautes;
                continue;
            }
            ++Essais;
            const Requete r{p, cote, type};
            const Reponse l = Chercher(r, Moteur::Litteral);
            const Reponse f = moteur.Cherche(r);
            Exiger(f.valeur == l.valeur, "value");
            Exiger(f.choisi == l.choisi, "chosen position");
        }
    return 0;
}
