#include "Balayage.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "Alea.h"
#include "Chercher.h"

namespace {

// The thread's processor time: the machine is shared, and a search's wall time says more about
// its neighbours than about it.
double Processeur() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

int32_t Case(int32_t x, int32_t y) {
    return CaseXY[x][y];
}

// Each draw in a statement of its own: the order of a call's arguments is the compiler's.
struct Tirage {
    Alea alea;
    int32_t operator()(int32_t a, int32_t b) { return alea.Entre(a, b); }
};

// The ball's cell for the place drawn: never on a goal column, so the board is not won yet
// except by the "anywhere" place.
int32_t CaseDeLaBalle(Tirage& t, int32_t place) {
    switch (place) {
    case 0: {
        const int32_t x = t(2, 18);
        return Case(x, t(1, 19));
    }
    case 1: {
        if (t(0, 1)) {
            const int32_t x = t(2, 18);
            return Case(x, t(0, 1) ? 1 : 19);
        }
        const int32_t x = t(0, 1) ? 2 : 18;
        return Case(x, t(1, 19));
    }
    case 2: {
        const int32_t x = t(0, 1) ? t(2, 3) : t(17, 18);
        return Case(x, t(1, 19));
    }
    default:
        return t(0, CASES_MAX - 1);
    }
}

struct MesureBalayage {
    uint32_t graine;
    int32_t type, cote;
    double secondes;
    uint64_t noeuds;
};

void Ecrire(std::FILE* sortie, const MesureBalayage& r) {
    const PlateauBalaye b = PlateauDuBalayage(r.graine);
    std::fprintf(sortie, "%9.3f s %12llu nodes  %-10s side %d  seed %u  men %d ball %s layout %s\n",
                 r.secondes, static_cast<unsigned long long>(r.noeuds), NomsJoueurs[r.type], r.cote,
                 r.graine, b.hommes, b.balle, b.dessin);
}

} // namespace

PlateauBalaye PlateauDuBalayage(uint32_t graine) {
    static const char* const Places[] = {"middle", "edge", "goal", "anywhere"};
    static const char* const Dessins[] = {"uniform", "lines", "lattice"};
    Tirage t{Alea(graine)};
    PlateauBalaye b{};
    const int32_t place = t(0, 3);
    const int32_t dessin = t(0, 2);
    // Crowded boards are the slow ones: half of the seeds draw 150 men or more.
    b.hommes = t(0, 1) ? t(150, 340) : t(0, 149);
    b.balle = Places[place];
    b.dessin = Dessins[dessin];
    const int32_t balle = CaseDeLaBalle(t, place);

    // The cells a man may go on, in the order the layout fills them.
    std::vector<int32_t> cases;
    if (dessin == 0) {
        for (int32_t k = 0; k < CASES_MAX; ++k)
            cases.push_back(k);
        t.alea.Melanger(cases);
    } else if (dessin == 1) {
        // Whole rows or columns, a random run of them: long straight lines of men.
        const bool lignes = t(0, 1);
        std::vector<int32_t> ordre;
        for (int32_t i = 1; i <= 19; ++i)
            ordre.push_back(i);
        t.alea.Melanger(ordre);
        for (const int32_t i : ordre)
            for (int32_t j = 1; j <= 19; ++j)
                cases.push_back(lignes ? Case(j, i) : Case(i, j));
    } else {
        // Every other cell, or every third, from a random corner: the jumps chain everywhere.
        const int32_t pas = t(2, 3);
        const int32_t dx = t(0, pas - 1);
        const int32_t dy = t(0, pas - 1);
        for (int32_t x = 1; x <= 19; ++x)
            for (int32_t y = 1; y <= 19; ++y)
                if ((x + dx) % pas == 0 || (y + dy) % pas == 0) cases.push_back(Case(x, y));
        t.alea.Melanger(cases);
    }
    Damier& p = b.position;
    int32_t poses = 0;
    for (const int32_t k : cases) {
        if (poses == b.hommes) break;
        if (k == balle) continue;
        MettreCase(p, k, Pierre);
        ++poses;
    }
    b.hommes = poses;
    MettreCase(p, balle, Balle);
    FixeCaseBalle(p, balle);
    return b;
}

bool LanceBalayage(std::FILE* sortie, uint32_t premiere, int32_t nombre, int32_t lents) {
    Chercheur chercheur;
    std::vector<MesureBalayage> toutes;
    MesureBalayage pires[NOMBRE_TYPES] = {};
    double total = 0;
    for (int32_t n = 0; n < nombre; ++n) {
        const uint32_t graine = premiere + static_cast<uint32_t>(n);
        const Damier p = PlateauDuBalayage(graine).position;
        for (int32_t type = Simplet; type <= Introspect; ++type)
            for (int32_t cote = CoteGauche; cote <= CoteDroit; ++cote) {
                const double debut = Processeur();
                const Reponse r = chercheur.Chercher({p, cote, type});
                const double s = Processeur() - debut;
                const MesureBalayage mesure{graine, type, cote, s, r.noeuds};
                toutes.push_back(mesure);
                total += s;
                if (s >= pires[type].secondes) pires[type] = mesure;
            }
    }
    if (toutes.empty()) return false;
    std::fprintf(sortie, "boards %d searches %zu cpu-seconds %.3f\n", nombre, toutes.size(), total);
    std::fprintf(sortie, "slowest per player:\n");
    for (int32_t type = Simplet; type <= Introspect; ++type)
        Ecrire(sortie, pires[type]);
    std::sort(toutes.begin(), toutes.end(), [](const MesureBalayage& a, const MesureBalayage& b) {
        return a.secondes > b.secondes;
    });
    std::fprintf(sortie, "slowest searches:\n");
    for (int32_t i = 0; i < lents && i < static_cast<int32_t>(toutes.size()); ++i)
        Ecrire(sortie, toutes[static_cast<size_t>(i)]);
    return true;
}
