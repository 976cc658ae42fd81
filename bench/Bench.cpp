#include <chrono>
#include <string>

#include "Moteur.h"
#include "PositionTexte.h"
#include "SuiteBench.h"

namespace {

// FNV-1a over 32-bit words: enough to tell two builds that play differently apart.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Mot(uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
};

} // namespace

bool LanceBench(std::FILE* sortie, BilanBench* bilan) {
    Damier positions[64];
    if (NombrePositionsBench > 64) return false;
    for (int32_t i = 0; i < NombrePositionsBench; ++i) {
        std::string erreur;
        if (!LitDamierTexte(PositionsBench[i].texte, positions[i], erreur)) {
            std::fprintf(stderr, "bench position %s: %s\n", PositionsBench[i].nom, erreur.c_str());
            return false;
        }
    }

    Fnv fnv;
    BilanBench total;
    for (int32_t type = Simplet; type <= Introspect; ++type) {
        BilanBench joueur;
        for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
            JoueurGauche = cote == CoteGauche ? type : Humain;
            JoueurDroit = cote == CoteDroit ? type : Humain;
            for (int32_t i = 0; i < NombrePositionsBench; ++i) {
                CoteMoteur = cote;
                ChoisirProfondeur();
                const uint64_t avant = NoeudsRecherche;
                const auto debut = std::chrono::steady_clock::now();
                const int32_t v = Recherche(positions[i], 0, -VICTOIRE, VICTOIRE);
                const auto fin = std::chrono::steady_clock::now();
                joueur.noeuds += NoeudsRecherche - avant;
                joueur.secondes += std::chrono::duration<double>(fin - debut).count();
                ++joueur.recherches;
                fnv.Mot(static_cast<uint32_t>(v));
                for (const uint32_t w : CoupChoisi.w)
                    fnv.Mot(w);
            }
        }
        const double nps = joueur.secondes > 0 ? joueur.noeuds / joueur.secondes : 0;
        std::fprintf(sortie, "%-11s positions %3d nodes %12llu seconds %9.3f nps %12.0f\n",
                     NomsJoueurs[type], joueur.recherches,
                     static_cast<unsigned long long>(joueur.noeuds), joueur.secondes, nps);
        total.noeuds += joueur.noeuds;
        total.secondes += joueur.secondes;
        total.recherches += joueur.recherches;
    }
    const double nps = total.secondes > 0 ? total.noeuds / total.secondes : 0;
    std::fprintf(sortie, "%-11s positions %3d nodes %12llu seconds %9.3f nps %12.0f\n", "total",
                 total.recherches, static_cast<unsigned long long>(total.noeuds), total.secondes,
                 nps);
    std::fprintf(sortie, "signature %016llx\n", static_cast<unsigned long long>(fnv.h));
    total.signature = fnv.h;
    if (bilan) *bilan = total;
    return true;
}
