#include "MoteurRapide.h"

#include <climits>
#include <cstring>
#include <vector>

#include "Geometrie.h"

// Why the values and moves are those of the literal engine:
// - a node's value depends only on its position and its depth (the side and the kind are fixed
//   for a search), so a table keyed by both may answer for any node it has seen;
// - the successors of a node are generated in the literal order, the 1000-successor cap counted
//   on the full list, duplicates included; a duplicate has its earlier twin's value, so it need
//   not be searched;
// - inner nodes are searched in any order with fail-soft bounds, so the root receives exact
//   values within its window, and the root itself walks its successors in generation order
//   (asking each later one first whether it beats the best so far) and keeps the first best,
//   exactly as the literal search does;
// - the reach walks follow the same directions in the same order with the same jump count, so
//   the 100 000-jump guard and the early return at +-20 stop them at the same place.

namespace {

constexpr int32_t MOTS = 6; // 6 x 64 bits hold the 361 intersections
constexpr int32_t AUCUN = -1;
constexpr int32_t NIVEAUX = 8; // deepest roster depth (6) and the leaves, with room to spare

constexpr bool ProfondeursTiennent() {
    for (const FicheJoueur& f : Joueurs)
        if (f.profondeur < 0 || f.profondeur >= NIVEAUX) return false;
    return true;
}
static_assert(ProfondeursTiennent(), "a roster depth needs more levels of successors");

struct Bits {
    uint64_t m[MOTS];
};
inline bool Test(const Bits& b, int32_t k) {
    return (b.m[k >> 6] >> (k & 63)) & 1u;
}
inline void Poser(Bits& b, int32_t k) {
    b.m[k >> 6] |= uint64_t{1} << (k & 63);
}
inline void Oter(Bits& b, int32_t k) {
    b.m[k >> 6] &= ~(uint64_t{1} << (k & 63));
}

// Zobrist keys: one per man's cell, per place of the ball, per depth.
struct Cles {
    uint64_t homme[CASES_MAX];
    uint64_t balle[CASES_MAX + 2];
    uint64_t profondeur[PROFONDEUR_LIMITE];
};

const Cles& LesCles() {
    static const Cles cles = [] {
        Cles c{};
        uint64_t x = 0x9E3779B97F4A7C15ull;
        auto suivant = [&x] {
            uint64_t z = (x += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        };
        for (uint64_t& k : c.homme)
            k = suivant();
        for (uint64_t& k : c.balle)
            k = suivant();
        for (uint64_t& k : c.profondeur)
            k = suivant();
        return c;
    }();
    return cles;
}

inline int32_t Absolu(int32_t v) {
    return v < 0 ? -v : v;
}

} // namespace

struct MoteurRapide::Etat {
    // A successor: a man placed on `pose`, or the jump chain `chaine` of the node's level.
    struct Coup {
        int32_t pose;    // the cell, or AUCUN for a chain
        int32_t chaine;  // index in the level's chains
        uint64_t delta;  // what the move XORs into the position's key
        int32_t rang;    // its place in the generation order (duplicates counted)
        int32_t feuille; // its evaluation when listing tells it (a goal), else INCONNUE
    };
    static constexpr int32_t INCONNUE = INT32_MIN;
    struct Chaine {
        Bits otes;     // the men the chain removes
        int32_t balle; // where the ball ends: a cell or a goal
    };
    // One node's successors, reused by every node of its depth.
    struct Niveau {
        Coup coups[MAX_SUCCESSEURS];
        Chaine chaines[MAX_SUCCESSEURS];
        int32_t nCoups;
        int32_t nChaines;
        int32_t total; // successors in the generation order, duplicates included (the cap)
        Bits posees;   // cells that already have a placement in this list
        int32_t atteintes[CASES_MAX + 2];
        int32_t nAtteintes;
        Bits vues; // cells in `atteintes`
        int32_t ordre[MAX_SUCCESSEURS];
        // Listing on demand: the search takes successors one by one, and a cut-off ends the
        // listing there. The chains' walk keeps its own copy of the men.
        enum Phase : int32_t { Devant, Chaines, CasesVides, Autour, Fini };
        struct Cadre {
            int32_t b;      // the ball
            int32_t j;      // the next direction to try
            int32_t s;      // the step that brought the ball here (0 at the node)
            uint64_t delta; // the chain so far, as a key change
        };
        Phase phases[3];
        int32_t iPhase;
        bool noter, surAtteinte;
        Cadre pile[CASES_MAX + 1];
        int32_t hauteur;
        Bits gen, otes;
        int32_t iPose, iVoisin;
        uint64_t tueurs[2]; // moves that cut this depth off lately
    };
    enum Drapeau : uint8_t { Exacte, Minorant, Majorant };
    // A node's best value so far within its window, fail-soft: Retenir takes a child's value
    // and says whether the node is cut off; Drapeau says what the best is once the node is done.
    struct Fenetre {
        bool max;
        int32_t alpha, beta;
        int32_t alpha0, beta0;
        int32_t meilleur;
        int32_t rang = AUCUN; // of the best move
        Fenetre(bool max_, int32_t a, int32_t b)
            : max(max_), alpha(a), beta(b), alpha0(a), beta0(b),
              meilleur(max_ ? -VICTOIRE : VICTOIRE) {}
        bool Retenir(int32_t v, int32_t rangCoup) {
            if (!(max ? v > meilleur : v < meilleur)) return false;
            meilleur = v;
            rang = rangCoup;
            if (!(max ? meilleur > alpha : meilleur < beta)) return false;
            (max ? alpha : beta) = meilleur;
            return alpha >= beta;
        }
        uint8_t Drapeau() const {
            return meilleur <= alpha0 ? Majorant : meilleur >= beta0 ? Minorant : Exacte;
        }
    };
    struct Entree {
        uint64_t cle;
        int32_t valeur;
        int32_t meilleur; // rang of the best move, or AUCUN
        uint32_t passe;   // the search that wrote it
        uint8_t profondeur;
        uint8_t drapeau;
    };
    struct EntreeEval {
        uint64_t cle;
        int32_t valeur;
        uint32_t passe;
    };
    static constexpr uint32_t TAILLE_TABLE = 1u << 15;      // 3 MB
    static constexpr uint32_t TAILLE_CACHE_EVAL = 1u << 15; // 0.5 MB

    // The search's parameters.
    int32_t cote = CoteGauche;
    int32_t profondeurMax = 1;
    RegleSuccesseurs regle = RegleSuccesseurs::CasesVides;
    RegleEvaluation evaluation = RegleEvaluation::Colonne;

    // The position being searched, changed and restored move by move.
    Bits hommes{};
    int32_t balle = 0;
    uint64_t cle = 0;

    int16_t depart[CASES_MAX][8]; // DepartSaut of the board's rule, looked up
    Bits voisinage[CASES_MAX];    // those cells: no man there, no jump at all
    std::vector<Niveau> niveaux = std::vector<Niveau>(NIVEAUX);
    std::vector<Entree> table = std::vector<Entree>(TAILLE_TABLE);
    std::vector<EntreeEval> cacheEval = std::vector<EntreeEval>(TAILLE_CACHE_EVAL);
    uint32_t passe = 0;
    uint64_t noeuds = 0;
    uint64_t cleEvaluation = 0; // the side and the kind of evaluation, in the cache's keys

    Etat() {
        for (int32_t b = 0; b < CASES_MAX; ++b) {
            voisinage[b] = Bits{};
            for (int32_t j = 0; j < 8; ++j) {
                const int32_t c = DepartSaut(b, DirectionsSaut[j]);
                depart[b][j] = static_cast<int16_t>(c);
                if (c >= 0) Poser(voisinage[b], c);
            }
        }
    }

    // Sets the search up: the kind's rules, the position's men, ball and key.
    void Preparer(const Damier& p, int32_t cote_, int32_t type, int32_t profondeur) {
        const FicheJoueur& fiche = FicheDe(type);
        cote = cote_;
        profondeurMax = profondeur;
        regle = fiche.successeurs;
        evaluation = fiche.evaluation;
        hommes = Bits{};
        const Cles& K = LesCles();
        cle = 0;
        for (int32_t k = 0; k < CASES_MAX; ++k)
            if (EtatCase(p, k) == Pierre) {
                Poser(hommes, k);
                cle ^= K.homme[k];
            }
        balle = CaseBalle(p);
        cle ^= K.balle[balle];
        ++passe;
        noeuds = 1;
        // The walks' memory holds what states give, whatever the search: it is kept.
        cleEvaluation = 0x9E3779B97F4A7C15ull *
                        static_cast<uint64_t>(1 + cote * 16 + static_cast<int32_t>(evaluation));
    }

    // ---- the rules on the set of men ----

    bool Vide(int32_t k) const { return !Test(hommes, k) && k != balle; }

    // Whether a man of `h` stands next to b, where every jump from b starts.
    bool Entoure(const Bits& h, int32_t b) const {
        uint64_t x = 0;
        for (int32_t w = 0; w < MOTS; ++w)
            x |= h.m[w] & voisinage[b].m[w];
        return x != 0;
    }

    // The jump rule of the board, on the men `h` (the ball itself is no man): a landing cell,
    // a goal, or AUCUN.
    [[gnu::always_inline]] int32_t SautSur(const Bits& h, int32_t b, int32_t j) const {
        return FinSaut([&h](int32_t k) { return Test(h, k); },
                       [&h](int32_t k) { return !Test(h, k); }, depart[b][j], DirectionsSaut[j]);
    }
    [[gnu::always_inline]] int32_t Saut(int32_t b, int32_t j) const {
        return SautSur(hommes, b, j);
    }

    int32_t Gagnant() const { return GagnantSelonBalle(balle); }
    bool Perdue() const { return Gagnant() == (cote == CoteGauche ? CoteDroit : CoteGauche); }
    bool Gagnee() const { return Gagnant() == cote; }

    // ---- evaluations ----

    int32_t PourMoteur(int32_t v) const { return cote == CoteGauche ? v : -v; }
    bool Portees() const {
        return evaluation == RegleEvaluation::PorteesSomme ||
               evaluation == RegleEvaluation::ColonnePlusPortee;
    }

    // The reach walk: the largest (Max) or smallest column the ball stands on along its chains,
    // +-20 for the goal it looks for, explored depth first in direction order with at most
    // PORTEE_SAUTS_MAX landing jumps, counted and cut exactly as the literal walk does. What a
    // state (ball, men) gives does not depend on how the walk came to it, so a state explored
    // whole is remembered with its result and its count of landing jumps: met again with
    // enough of the guard's allowance left, it answers at once; otherwise the walk goes into it
    // and stops where the literal walk stops.
    struct Etape {
        uint64_t cle;
        uint32_t passe;
        int32_t sauts;   // landing jumps the literal walk makes from this state
        int8_t resultat; // the column reached, or +-20
        int8_t max;      // which walk wrote it
    };
    struct Memoire {
        std::vector<Etape> etapes;
        uint32_t passe = 0;
        explicit Memoire(uint32_t taille) : etapes(taille) {}
    };
    Memoire memoire{1u << 14}; // shared by all the walks (small: it must stay in cache)

    struct Issue {
        int32_t resultat;
        int32_t sauts; // landing jumps made
        bool limite;   // the guard stopped the walk inside
    };

    template <bool Max, bool Memo> struct Marche {
        Etat& e;
        Memoire& m;
        uint64_t h; // key of the men as the walk goes

        // The walk from the ball on b with `reste` landing jumps left before the guard.
        Issue Explore(int32_t b, int32_t reste) {
            constexpr int32_t but = Max ? BUT_DROIT : BUT_GAUCHE;
            constexpr int32_t extreme = Max ? 20 : -20;
            const uint64_t cleEtat = h ^ LesCles().balle[b] ^ (Max ? 0x5bd1e995ull : 0);
            const uint32_t masque = static_cast<uint32_t>(m.etapes.size()) - 1;
            if constexpr (Memo) {
                const Etape& et = m.etapes[cleEtat & masque];
                if (et.passe == m.passe && et.cle == cleEtat && et.max == Max && et.sauts <= reste)
                    return {et.resultat, et.sauts, false};
            }
            int32_t meilleur = Colonne[b];
            if (!e.Entoure(e.hommes, b)) return {meilleur, 0, false};
            int32_t faits = 0;
            for (int32_t j = 0; j < 8; ++j) {
                const int32_t c = e.Saut(b, j);
                if (c < 0) continue;
                if (c == but) {
                    meilleur = extreme;
                    break;
                }
                if (c >= CASES_MAX) continue; // the other goal changes nothing
                if (faits == reste) return {meilleur, faits, true};
                ++faits;
                const int32_t s = DirectionsSaut[j];
                const Cles& K = LesCles();
                for (int32_t k = b + s; k != c; k += s) {
                    Oter(e.hommes, k);
                    if constexpr (Memo) h ^= K.homme[k];
                }
                const Issue r = Explore(c, reste - faits);
                for (int32_t k = b + s; k != c; k += s) {
                    Poser(e.hommes, k);
                    if constexpr (Memo) h ^= K.homme[k];
                }
                faits += r.sauts;
                if (r.resultat == extreme) {
                    meilleur = extreme;
                    break;
                }
                if (Max ? r.resultat > meilleur : r.resultat < meilleur) meilleur = r.resultat;
                if (r.limite) return {meilleur, faits, true};
            }
            if constexpr (Memo)
                m.etapes[cleEtat & masque] = {cleEtat, m.passe, faits,
                                              static_cast<int8_t>(meilleur), Max};
            return {meilleur, faits, false};
        }
    };

    bool Clairseme() const {
        int32_t n = 0;
        for (int32_t w = 0; w < MOTS; ++w)
            n += __builtin_popcountll(hommes.m[w]);
        return n < 40;
    }

    template <bool Max> int32_t Portee() {
        if (balle == BUT_GAUCHE) return -20;
        if (balle == BUT_DROIT) return 20;
        // On a board with few men the walks are short: the memory would cost more than it saves.
        if (Clairseme()) {
            Marche<Max, false> marche{*this, memoire, 0};
            return marche.Explore(balle, PORTEE_SAUTS_MAX).resultat;
        }
        Marche<Max, true> marche{*this, memoire, cle ^ LesCles().balle[balle]};
        return marche.Explore(balle, PORTEE_SAUTS_MAX).resultat;
    }

    static constexpr int32_t PORTEE_SAUTS_MAX = 100000;

    // The value for the engine side of a position whose ball stands on b, for the evaluations
    // that read nothing else.
    int32_t ValeurBalle(int32_t b) const {
        const int32_t g = GagnantSelonBalle(b);
        switch (evaluation) {
        case RegleEvaluation::Colonne:
            return PourMoteur(g == CoteGauche ? VICTOIRE : g == CoteDroit ? -VICTOIRE : Colonne[b]);
        case RegleEvaluation::Decidee:
            return PourMoteur(g == CoteGauche ? VICTOIRE : g == CoteDroit ? -VICTOIRE : 0);
        default: // ColonneSeule: the goals, and otherwise the column, edge columns included
            if (b >= CASES_MAX) return PourMoteur(b == BUT_DROIT ? VICTOIRE : -VICTOIRE);
            return PourMoteur(Colonne[b]);
        }
    }

    // The value of the position for the engine side, as the kind's evaluation gives it.
    int32_t Evaluer() {
        const int32_t b = balle;
        switch (evaluation) {
        case RegleEvaluation::Colonne:
        case RegleEvaluation::Decidee:
        case RegleEvaluation::ColonneSeule:
            return ValeurBalle(b);
        case RegleEvaluation::RayonImpair:
            return Hurnavi();
        case RegleEvaluation::Positionnelle:
            return Dorvel();
        case RegleEvaluation::PorteesSomme:
        case RegleEvaluation::ColonnePlusPortee:
            break;
        }
        if (b >= CASES_MAX) return PourMoteur(b == BUT_DROIT ? VICTOIRE : -VICTOIRE);
        // The walks cost the most: a cache answers for positions already valued.
        // It outlives the search: a game's searches meet the same positions again, and a value
        // depends only on the position, the side and the kind of evaluation.
        const uint64_t c = cle ^ cleEvaluation;
        EntreeEval& en = cacheEval[c & (TAILLE_CACHE_EVAL - 1)];
        if (en.cle == c) return en.valeur;
        const int32_t v = ValeurPortees();
        en = {c, v, 0};
        return v;
    }

    // Both walks at once, for Tulvane on a board with few men: one depth-first pass over the
    // chains serves both while neither has stopped. Within the guard's allowance (checked on
    // the pass's own count, which bounds each walk's) each walk's result is the goal it found
    // or the column it reached; past it, the walks run apart, as they do otherwise.
    struct DoubleMarche {
        Etat& e;
        int32_t sauts = 0;
        bool trop = false;
        bool butDroit = false, butGauche = false;
        int32_t max, min;

        void Explore(int32_t b) {
            if (Colonne[b] > max) max = Colonne[b];
            if (Colonne[b] < min) min = Colonne[b];
            if (!e.Entoure(e.hommes, b)) return;
            for (int32_t j = 0; j < 8 && !(butDroit && butGauche); ++j) {
                const int32_t c = e.Saut(b, j);
                if (c < 0) continue;
                if (c == BUT_DROIT) {
                    butDroit = true;
                    continue;
                }
                if (c == BUT_GAUCHE) {
                    butGauche = true;
                    continue;
                }
                if (++sauts > PORTEE_SAUTS_MAX) {
                    trop = true;
                    return;
                }
                const int32_t s = DirectionsSaut[j];
                for (int32_t k = b + s; k != c; k += s)
                    Oter(e.hommes, k);
                Explore(c);
                for (int32_t k = b + s; k != c; k += s)
                    Poser(e.hommes, k);
                if (trop) return;
            }
        }
    };

    int32_t ValeurPortees() {
        if (evaluation == RegleEvaluation::PorteesSomme) {
            if (Clairseme()) {
                DoubleMarche m{*this, 0, false, false, false, Colonne[balle], Colonne[balle]};
                m.Explore(balle);
                if (!m.trop)
                    return PourMoteur((m.butDroit ? 20 : m.max) + (m.butGauche ? -20 : m.min));
            }
            return PourMoteur(Portee<true>() + Portee<false>());
        }
        const int32_t r = cote == CoteGauche ? Portee<true>() : Portee<false>();
        return PourMoteur(r + 100 * Colonne[balle]);
    }

    int32_t Hurnavi() const {
        const int32_t b = balle;
        if (b >= CASES_MAX) return PourMoteur(b == BUT_DROIT ? VICTOIRE : -VICTOIRE);
        const int32_t x = Colonne[b];
        const int32_t y = Ligne[b];
        int32_t v = 0;
        if (cote == CoteGauche) {
            v = x;
            for (int32_t i = x + 1; i <= 19; i += 2)
                if (Test(hommes, CaseXY[i][y])) v += 19 - (i - x);
        } else {
            v = 19 - x;
            for (int32_t i = x - 1; i >= 1; i -= 2)
                if (Test(hommes, CaseXY[i][y])) v += 19 - (x - i);
        }
        return v;
    }

    // Dorvel's sums over the men, kept apart so a placement can add one man to them.
    struct SommesDorvel {
        int32_t c = 0, d = 0, n = 0, g = 0, colonneBalle = 0, base = 0;
    };
    int32_t ColonnePourCote(int32_t i) const {
        return cote == CoteGauche ? Colonne[i] : 19 - Colonne[i];
    }
    static int32_t EcartMilieu(int32_t i) { return Absolu(Ligne[i] - 10); }
    SommesDorvel Sommes() const {
        SommesDorvel s;
        s.g = EcartMilieu(balle);
        s.colonneBalle = ColonnePourCote(balle);
        s.base = 100 * s.colonneBalle + 100 * s.g;
        for (int32_t w = 0; w < MOTS; ++w)
            for (uint64_t m = hommes.m[w]; m != 0; m &= m - 1) {
                const int32_t j = w * 64 + __builtin_ctzll(m);
                s.c += ColonnePourCote(j);
                s.d += Absolu(EcartMilieu(j) - s.g);
                ++s.n;
            }
        return s;
    }
    int32_t ValeurDorvel(const SommesDorvel& s) const {
        int32_t v = s.base;
        if (s.n > 0) {
            if (cote == CoteGauche && s.colonneBalle <= 10)
                v += (20 * (s.c - s.d)) / s.n;
            else
                v += (20 * (s.c + s.d)) / s.n;
        }
        return v;
    }
    int32_t Dorvel() const {
        if (balle >= CASES_MAX) return PourMoteur(balle == BUT_DROIT ? VICTOIRE : -VICTOIRE);
        return ValeurDorvel(Sommes());
    }

    // ---- successors, in the literal order ----

    // True when a new move was appended (a duplicate is counted, not listed).
    bool AjoutePose(Niveau& nv, int32_t k) {
        if (nv.total >= MAX_SUCCESSEURS) return false;
        const int32_t rang = nv.total++;
        if (Test(nv.posees, k)) return false; // the same position as an earlier successor
        Poser(nv.posees, k);
        nv.coups[nv.nCoups++] = {k, AUCUN, LesCles().homme[k], rang, INCONNUE};
        return true;
    }

    void NoteAtteinte(Niveau& nv, int32_t c) {
        if (c < CASES_MAX) {
            if (Test(nv.vues, c)) return;
            Poser(nv.vues, c);
        }
        nv.atteintes[nv.nAtteintes++] = c;
    }

    void PoseDevantBalle(Niveau& nv) {
        const int32_t b = balle;
        if (b >= CASES_MAX) return;
        const int32_t s = cote == CoteGauche ? +1 : -1;
        const int32_t colonneBord = s > 0 ? 19 : 1;
        auto cellule = [](int32_t k) { return k >= 0 && k < CASES_MAX; };
        if (cellule(b + s) && Vide(b + s)) {
            AjoutePose(nv, b + s);
            return;
        }
        for (int32_t i = b + s; cellule(i); i += s)
            if (Vide(i) && Colonne[i] != colonneBord && Vide(i + s)) {
                AjoutePose(nv, i + s);
                return;
            }
    }

    // ---- successors in the literal order, listed on demand ----

    void Commencer(int32_t profondeur, Niveau& nv) {
        nv.nCoups = nv.nChaines = nv.total = 0;
        nv.posees = Bits{};
        nv.vues = Bits{};
        nv.nAtteintes = 0;
        nv.noter = regle != RegleSuccesseurs::CasesVides;
        if (nv.noter) NoteAtteinte(nv, balle);
        using P = Niveau::Phase;
        nv.surAtteinte = regle == RegleSuccesseurs::AtteintesEtVoisines;
        switch (regle) {
        case RegleSuccesseurs::CasesVides:
            nv.phases[0] = P::Chaines;
            nv.phases[1] = P::CasesVides;
            break;
        case RegleSuccesseurs::DevantOuVoisines:
            if (profondeur % 2 == 0) {
                nv.phases[0] = P::Devant;
                nv.phases[1] = P::Chaines;
                break;
            }
            [[fallthrough]];
        default:
            nv.phases[0] = P::Chaines;
            nv.phases[1] = P::Autour;
            break;
        }
        nv.phases[2] = P::Fini;
        nv.iPhase = -1;
        PhaseSuivante(nv);
    }

    void PhaseSuivante(Niveau& nv) {
        ++nv.iPhase;
        switch (nv.phases[nv.iPhase]) {
        case Niveau::Chaines:
            nv.hauteur = 0;
            if (balle < CASES_MAX && Entoure(hommes, balle)) { // a goal's ball jumps no more
                nv.gen = hommes;
                nv.otes = Bits{};
                nv.pile[nv.hauteur++] = {balle, 0, 0, 0};
            }
            break;
        case Niveau::CasesVides:
        case Niveau::Autour:
            nv.iPose = 0;
            nv.iVoisin = -1;
            break;
        default:
            break;
        }
    }

    // Appends the next successor that is not a duplicate; false when there is none left.
    bool Suivant(Niveau& nv) {
        for (;;) {
            if (nv.total >= MAX_SUCCESSEURS) return false;
            switch (nv.phases[nv.iPhase]) {
            case Niveau::Devant: {
                const int32_t avant = nv.nCoups;
                PoseDevantBalle(nv);
                PhaseSuivante(nv);
                if (nv.nCoups > avant) return true;
                break;
            }
            case Niveau::Chaines:
                if (PasDeChaine(nv)) return true;
                PhaseSuivante(nv);
                break;
            case Niveau::CasesVides:
                while (nv.iPose < CASES_MAX) {
                    const int32_t i = nv.iPose++;
                    if (Vide(i) && AjoutePose(nv, i)) return true;
                    if (nv.total >= MAX_SUCCESSEURS) return false;
                }
                PhaseSuivante(nv);
                break;
            case Niveau::Autour:
                while (nv.iPose < nv.nAtteintes) {
                    const int32_t r = nv.atteintes[nv.iPose];
                    if (r >= CASES_MAX) {
                        ++nv.iPose;
                        continue;
                    }
                    const int32_t* v = Voisins[r];
                    if (nv.iVoisin > v[0]) {
                        ++nv.iPose;
                        nv.iVoisin = -1;
                        continue;
                    }
                    const int32_t i = nv.iVoisin++;
                    const int32_t k = i < 1 ? (nv.surAtteinte && i == -1 ? r : AUCUN) : v[i];
                    if (i == -1) nv.iVoisin = 1;
                    if (k != AUCUN && Vide(k) && AjoutePose(nv, k)) return true;
                    if (nv.total >= MAX_SUCCESSEURS) return false;
                }
                PhaseSuivante(nv);
                break;
            case Niveau::Fini:
                return false;
            }
        }
    }

    // The depth-first walk of the chains, one successor per call.
    bool PasDeChaine(Niveau& nv) {
        const Cles& K = LesCles();
        while (nv.hauteur > 0) {
            if (nv.total >= MAX_SUCCESSEURS) return false;
            Niveau::Cadre& f = nv.pile[nv.hauteur - 1];
            if (f.j == 8) { // every direction tried: back to where the ball came from
                if (nv.hauteur > 1) {
                    const int32_t depart = nv.pile[nv.hauteur - 2].b;
                    for (int32_t k = depart + f.s; k != f.b; k += f.s) {
                        Poser(nv.gen, k);
                        Oter(nv.otes, k);
                    }
                }
                --nv.hauteur;
                continue;
            }
            const int32_t j = f.j++;
            const int32_t c = SautSur(nv.gen, f.b, j);
            if (c < 0) continue;
            const int32_t s = DirectionsSaut[j];
            const int32_t rang = nv.total++;
            Chaine& ch = nv.chaines[nv.nChaines];
            uint64_t d = f.delta ^ K.balle[f.b] ^ K.balle[c];
            if (c < CASES_MAX) {
                for (int32_t k = f.b + s; k != c; k += s) {
                    Oter(nv.gen, k);
                    Poser(nv.otes, k);
                    d ^= K.homme[k];
                }
                ch.otes = nv.otes;
                ch.balle = c;
                nv.coups[nv.nCoups++] = {AUCUN, nv.nChaines++, d, rang, INCONNUE};
                if (nv.noter) NoteAtteinte(nv, c);
                nv.pile[nv.hauteur++] = {c, 0, s, d};
            } else { // into a goal: the line goes, its edge man included; nothing follows
                ch.otes = nv.otes;
                for (int32_t k = f.b + s;; k += s) {
                    Poser(ch.otes, k);
                    d ^= K.homme[k];
                    if (Bord[k]) break;
                }
                ch.balle = c;
                nv.coups[nv.nCoups++] = {AUCUN, nv.nChaines++, d, rang,
                                         PourMoteur(c == BUT_DROIT ? VICTOIRE : -VICTOIRE)};
            }
            return true;
        }
        return false;
    }

    // The node's successors, all at once.
    void Generer(int32_t profondeur, Niveau& nv) {
        Commencer(profondeur, nv);
        while (Suivant(nv)) {
        }
    }

    // ---- make / unmake ----

    struct Annulation {
        int32_t balle;
    };
    Annulation Jouer(const Niveau& nv, const Coup& c) {
        const Annulation a{balle};
        if (c.pose != AUCUN) {
            Poser(hommes, c.pose);
        } else {
            const Chaine& ch = nv.chaines[c.chaine];
            for (int32_t w = 0; w < MOTS; ++w)
                hommes.m[w] &= ~ch.otes.m[w];
            balle = ch.balle;
        }
        cle ^= c.delta;
        return a;
    }
    void Defaire(const Niveau& nv, const Coup& c, Annulation a) {
        if (c.pose != AUCUN) {
            Oter(hommes, c.pose);
        } else {
            const Chaine& ch = nv.chaines[c.chaine];
            for (int32_t w = 0; w < MOTS; ++w)
                hommes.m[w] |= ch.otes.m[w];
        }
        balle = a.balle;
        cle ^= c.delta;
    }

    // ---- the search ----

    // The values of a leaf-parent's placements without making them: they share the parent's
    // ball, so Hurnavi's and Dorvel's follow from the parent's in a step; the reach
    // evaluations walk the position with its new man.
    struct Feuilles {
        bool pret = false;
        int32_t parent = 0; // the evaluation of the node's own position
        SommesDorvel dorvel;
    };

    int32_t ValeurPose(Feuilles& f, const Niveau& nv, const Coup& c) {
        if (Portees()) {
            const Annulation a = Jouer(nv, c);
            const int32_t v = Evaluer();
            Defaire(nv, c, a);
            return v;
        }
        if (!f.pret) {
            f.pret = true;
            f.parent = Evaluer();
            if (evaluation == RegleEvaluation::Positionnelle && balle < CASES_MAX)
                f.dorvel = Sommes();
        }
        const int32_t k = c.pose;
        switch (evaluation) {
        case RegleEvaluation::RayonImpair: {
            if (balle >= CASES_MAX || Ligne[k] != Ligne[balle]) return f.parent;
            const int32_t d =
                cote == CoteGauche ? Colonne[k] - Colonne[balle] : Colonne[balle] - Colonne[k];
            return d > 0 && d % 2 == 1 ? f.parent + 19 - d : f.parent;
        }
        case RegleEvaluation::Positionnelle: {
            if (balle >= CASES_MAX) return f.parent;
            SommesDorvel s = f.dorvel;
            s.c += ColonnePourCote(k);
            s.d += Absolu(EcartMilieu(k) - s.g);
            ++s.n;
            return ValeurDorvel(s);
        }
        default: // the ball's place alone
            return f.parent;
        }
    }

    // The value of the successor c of the node at depth d.
    int32_t Enfant(int32_t d, const Niveau& nv, const Coup& c, Feuilles& f, int32_t alpha,
                   int32_t beta) {
        if (d + 1 == profondeurMax) {
            ++noeuds;
            if (c.feuille != INCONNUE) return c.feuille;
            if (c.pose != AUCUN) return ValeurPose(f, nv, c);
            const Annulation a = Jouer(nv, c);
            const int32_t v = Evaluer();
            Defaire(nv, c, a);
            return v;
        }
        const Annulation a = Jouer(nv, c);
        const int32_t v = Noeud(d + 1, alpha, beta);
        Defaire(nv, c, a);
        return v;
    }

    // A child after the first is first asked only whether it beats the best so far (a null
    // window, which lets its own children cut off sooner); only a child that does is searched
    // again for its value. Fail-soft bounds keep every answer exact where it counts.
    int32_t EnfantFenetreNulle(int32_t d, const Niveau& nv, const Coup& c, Feuilles& f,
                               int32_t alpha, int32_t beta, bool premier) {
        if (premier || d + 1 == profondeurMax) return Enfant(d, nv, c, f, alpha, beta);
        if (d % 2 == 0) {
            const int32_t v = Enfant(d, nv, c, f, alpha, alpha + 1);
            return v > alpha && v < beta ? Enfant(d, nv, c, f, alpha, beta) : v;
        }
        const int32_t v = Enfant(d, nv, c, f, beta - 1, beta);
        return v < beta && v > alpha ? Enfant(d, nv, c, f, alpha, beta) : v;
    }

    int32_t Noeud(int32_t d, int32_t alpha, int32_t beta) {
        ++noeuds;
        const bool max = d % 2 == 0;
        if (max ? Perdue() : Gagnee()) return max ? -VICTOIRE : VICTOIRE;

        const uint64_t cleNoeud = cle ^ LesCles().profondeur[d];
        Entree& en = table[cleNoeud & (TAILLE_TABLE - 1)];
        int32_t meilleurRang = AUCUN;
        if (en.passe == passe && en.cle == cleNoeud && en.profondeur == d) {
            if (en.drapeau == Exacte) return en.valeur;
            if (en.drapeau == Minorant && en.valeur >= beta) return en.valeur;
            if (en.drapeau == Majorant && en.valeur <= alpha) return en.valeur;
            meilleurRang = en.meilleur;
        }

        Niveau& nv = niveaux[d];
        const bool feuilles = d + 1 == profondeurMax;
        if (feuilles) return NoeudFeuilles(d, nv, alpha, beta, cleNoeud);
        // Below a reach evaluation every child costs a listing of all its chains: the whole
        // listing here is cheap beside them, and lets the moves be ordered.
        if (Portees()) return NoeudComplet(d, nv, alpha, beta, cleNoeud, meilleurRang);

        // The table's move first, then the others in generation order, listed as needed.
        Commencer(d, nv);
        int32_t prems = AUCUN;
        if (meilleurRang != AUCUN)
            while (nv.total <= meilleurRang && Suivant(nv))
                if (nv.coups[nv.nCoups - 1].rang == meilleurRang) {
                    prems = nv.nCoups - 1;
                    break;
                }
        if (nv.nCoups == 0 && !Suivant(nv)) {
            const int32_t v = Evaluer();
            Stocker(cleNoeud, d, v, Exacte, AUCUN);
            return v;
        }

        Fenetre w(max, alpha, beta);
        Feuilles f;
        for (int32_t q = prems == AUCUN ? 0 : -1;; ++q) {
            int32_t i = q < 0 ? prems : q;
            if (q >= 0 && i == prems) continue;
            if (i >= nv.nCoups && !Suivant(nv)) break;
            const Coup c = nv.coups[i];
            if (w.Retenir(EnfantFenetreNulle(d, nv, c, f, w.alpha, w.beta, w.rang == AUCUN),
                          c.rang))
                break;
        }
        Stocker(cleNoeud, d, w.meilleur, w.Drapeau(), w.rang);
        return w.meilleur;
    }

    // A node just above the leaves of an evaluation that reads the ball's place (and, for
    // Dorvel and Hurnavi, the men): a chain's leaf is valued from where it leaves the ball,
    // and a placement keeps the ball where it is, so the columns' kinds give every placement
    // the node's own value: one of them stands for all.
    bool PlacementsEgaux() const {
        return evaluation == RegleEvaluation::Colonne || evaluation == RegleEvaluation::Decidee ||
               evaluation == RegleEvaluation::ColonneSeule;
    }

    int32_t NoeudFeuilles(int32_t d, Niveau& nv, int32_t alpha, int32_t beta, uint64_t cleNoeud) {
        const bool egaux = PlacementsEgaux();
        Commencer(d, nv);
        Fenetre w(d % 2 == 0, alpha, beta);
        bool pose = false; // a placement has been valued
        Feuilles f;
        while (Suivant(nv)) {
            const Coup& c = nv.coups[nv.nCoups - 1];
            if (c.pose != AUCUN && egaux && pose) {
                const bool phasePoses = nv.phases[nv.iPhase] == Niveau::CasesVides ||
                                        nv.phases[nv.iPhase] == Niveau::Autour;
                if (phasePoses) break; // only placements are left, all of the same value
                continue;
            }
            ++noeuds;
            int32_t v;
            if (c.feuille != INCONNUE) {
                v = c.feuille;
            } else if (c.pose != AUCUN) {
                pose = true;
                v = egaux ? ValeurBalle(balle) : ValeurPose(f, nv, c);
            } else if (egaux) {
                v = ValeurBalle(nv.chaines[c.chaine].balle);
            } else {
                const Annulation a = Jouer(nv, c);
                v = Evaluer();
                Defaire(nv, c, a);
            }
            if (w.Retenir(v, c.rang)) break;
        }
        if (nv.nCoups == 0) {
            const int32_t v = Evaluer();
            Stocker(cleNoeud, d, v, Exacte, AUCUN);
            return v;
        }
        Stocker(cleNoeud, d, w.meilleur, w.Drapeau(), w.rang);
        return w.meilleur;
    }

    int32_t NoeudComplet(int32_t d, Niveau& nv, int32_t alpha, int32_t beta, uint64_t cleNoeud,
                         int32_t meilleurRang) {
        Generer(d, nv);
        if (nv.nCoups == 0) {
            const int32_t v = Evaluer();
            Stocker(cleNoeud, d, v, Exacte, AUCUN);
            return v;
        }
        // The table's move first, then the moves that cut this depth off before, then the rest
        // in generation order.
        int32_t premiers = 0;
        for (int32_t i = 0; i < nv.nCoups; ++i)
            if (nv.coups[i].rang == meilleurRang) nv.ordre[premiers++] = i;
        for (int32_t t = 0; t < 2; ++t)
            for (int32_t i = 0; i < nv.nCoups; ++i)
                if (nv.coups[i].delta == nv.tueurs[t] && nv.coups[i].rang != meilleurRang) {
                    if (premiers == 0 || nv.ordre[premiers - 1] != i) nv.ordre[premiers++] = i;
                    break;
                }
        int32_t n = premiers;
        for (int32_t i = 0; i < nv.nCoups; ++i) {
            bool deja = false;
            for (int32_t q = 0; q < premiers; ++q)
                deja = deja || nv.ordre[q] == i;
            if (!deja) nv.ordre[n++] = i;
        }

        Fenetre w(d % 2 == 0, alpha, beta);
        Feuilles f;
        for (int32_t q = 0; q < n; ++q) {
            const Coup& c = nv.coups[nv.ordre[q]];
            if (w.Retenir(EnfantFenetreNulle(d, nv, c, f, w.alpha, w.beta, q == 0), c.rang)) {
                if (nv.tueurs[0] != c.delta) {
                    nv.tueurs[1] = nv.tueurs[0];
                    nv.tueurs[0] = c.delta;
                }
                break;
            }
        }
        Stocker(cleNoeud, d, w.meilleur, w.Drapeau(), w.rang);
        return w.meilleur;
    }

    // A node nearer the root stands for a larger subtree: within a search it keeps its place
    // against a deeper one.
    void Stocker(uint64_t cleNoeud, int32_t d, int32_t v, uint8_t drapeau, int32_t rang) {
        Entree& en = table[cleNoeud & (TAILLE_TABLE - 1)];
        if (en.passe == passe && en.cle != cleNoeud && en.profondeur < d) return;
        en = {cleNoeud, v, rang, passe, static_cast<uint8_t>(d), drapeau};
    }

    // The position the root's move c leads to, made on the root's own record as the literal
    // generation makes it (so every bit of the answer is the literal one).
    static Damier Appliquer(const Damier& racine, const Niveau& nv, const Coup& c) {
        Damier q = racine;
        if (c.pose != AUCUN) {
            MettreCase(q, c.pose, Pierre);
            return q;
        }
        const Chaine& ch = nv.chaines[c.chaine];
        ViderCase(q, CaseBalle(racine));
        for (int32_t w = 0; w < MOTS; ++w)
            for (uint64_t m = ch.otes.m[w]; m != 0; m &= m - 1)
                ViderCase(q, w * 64 + __builtin_ctzll(m));
        if (ch.balle < CASES_MAX) MettreCase(q, ch.balle, Balle);
        FixeCaseBalle(q, ch.balle);
        return q;
    }
};

MoteurRapide::MoteurRapide() : e_(std::make_unique<Etat>()) {}
MoteurRapide::~MoteurRapide() = default;

bool MoteurRapide::SaitChercher(const Requete& r) {
    if (r.cote != CoteGauche && r.cote != CoteDroit) return false;
    const int32_t b = CaseBalle(r.position);
    if (b > BUT_DROIT) return false;
    for (int32_t k = 0; k < CASES_MAX; ++k) {
        const int32_t etat = EtatCase(r.position, k);
        if (etat == 3 || (etat == Balle) != (k == b)) return false;
    }
    return true;
}

Reponse MoteurRapide::Cherche(const Requete& r) {
    Etat& e = *e_;
    e.Preparer(r.position, r.cote, r.type, FicheDe(r.type).profondeur);
    for (auto& nv : e.niveaux)
        nv.tueurs[0] = nv.tueurs[1] = 0;

    Reponse reponse{0, r.position, 0};
    if (e.profondeurMax == 0) {
        reponse.valeur = e.Evaluer();
    } else if (e.Perdue()) {
        reponse.valeur = -VICTOIRE;
    } else {
        Etat::Niveau& nv = e.niveaux[0];
        e.Generer(0, nv);
        if (nv.nCoups == 0) {
            reponse.valeur = e.Evaluer();
        } else {
            // Generation order and the strict test: the first best successor is the choice
            // (the first one when every one is lost).
            Etat::Fenetre w(true, -VICTOIRE, VICTOIRE);
            Etat::Feuilles f;
            for (int32_t i = 0; i < nv.nCoups; ++i)
                if (w.Retenir(e.EnfantFenetreNulle(0, nv, nv.coups[i], f, w.alpha, w.beta, i == 0),
                              i))
                    break;
            reponse.valeur = w.meilleur;
            const int32_t choix = w.rang == AUCUN ? 0 : w.rang;
            reponse.choisi = Etat::Appliquer(r.position, nv, nv.coups[choix]);
        }
    }
    reponse.noeuds = e.noeuds;
    return reponse;
}

namespace {

// A position's record made from the fast engine's state (men and ball).
Damier VersDamier(const Bits& hommes, int32_t balle) {
    Damier d{};
    for (int32_t k = 0; k < CASES_MAX; ++k)
        if (Test(hommes, k)) MettreCase(d, k, Pierre);
    if (balle < CASES_MAX) MettreCase(d, balle, Balle);
    FixeCaseBalle(d, balle);
    return d;
}

} // namespace

std::vector<MoteurRapide::Successeur> MoteurRapide::Liste(const Damier& p, int32_t type,
                                                          int32_t cote, int32_t profondeur) {
    Etat& e = *e_;
    e.Preparer(p, cote, type, profondeur + 1);
    Etat::Niveau& nv = e.niveaux[0];
    e.Generer(profondeur, nv);
    std::vector<Successeur> liste;
    for (int32_t i = 0; i < nv.nCoups; ++i)
        liste.push_back(
            {nv.coups[i].rang, Etat::Appliquer(p, nv, nv.coups[i]), nv.coups[i].feuille});
    return liste;
}

int32_t MoteurRapide::Evaluation(const Damier& p, int32_t type, int32_t cote) {
    Liste(p, type, cote, 0);
    return e_->Evaluer();
}

std::string MoteurRapide::JouerDefaire(const Damier& p, int32_t type, int32_t cote, uint32_t graine,
                                       int32_t coups) {
    Etat& e = *e_;
    Liste(p, type, cote, 0);
    struct Pas {
        Bits hommes;
        int32_t balle;
        uint64_t cle;
        Etat::Coup coup;
        Etat::Annulation annulation;
    };
    std::vector<Pas> pas;
    auto cleDe = [](const Bits& h, int32_t b) {
        uint64_t c = LesCles().balle[b];
        for (int32_t k = 0; k < CASES_MAX; ++k)
            if (Test(h, k)) c ^= LesCles().homme[k];
        return c;
    };
    for (int32_t n = 0; n < coups && n < NIVEAUX; ++n) {
        Etat::Niveau& nv = e.niveaux[n];
        e.Commencer(n, nv);
        while (e.Suivant(nv)) {
        }
        if (nv.nCoups == 0) break;
        graine = graine * 1103515245u + 12345u;
        const Etat::Coup c = nv.coups[(graine >> 8) % static_cast<uint32_t>(nv.nCoups)];
        const Damier attendu = Etat::Appliquer(VersDamier(e.hommes, e.balle), nv, c);
        Pas pa{e.hommes, e.balle, e.cle, c, {}};
        pa.annulation = e.Jouer(nv, c);
        pas.push_back(pa);
        Damier obtenu = VersDamier(e.hommes, e.balle);
        Damier sansBut = attendu;
        ViderCase(sansBut, BUT_GAUCHE);
        ViderCase(sansBut, BUT_DROIT);
        if (!(obtenu == sansBut)) return "move " + std::to_string(n) + " made another position";
        if (e.cle != cleDe(e.hommes, e.balle)) return "move " + std::to_string(n) + ": wrong key";
    }
    for (int32_t n = static_cast<int32_t>(pas.size()) - 1; n >= 0; --n) {
        e.Defaire(e.niveaux[n], pas[n].coup, pas[n].annulation);
        if (std::memcmp(&e.hommes, &pas[n].hommes, sizeof(Bits)) != 0 || e.balle != pas[n].balle ||
            e.cle != pas[n].cle)
            return "undoing move " + std::to_string(n) + " left another position";
    }
    return {};
}
