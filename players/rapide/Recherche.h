#pragma once
// The fast engine's search: alpha-beta over make/unmake, with the transposition table, killer
// moves, null windows after the first child, and leaves valued without being made where the
// evaluation allows. Why its values and moves are those of the literal engine:
// - a node's value depends only on its position and its depth, so the table may answer for any
//   node it has seen;
// - the successors of a node are listed in the literal order, the 1000-successor cap counted on
//   the full list, duplicates included; a duplicate has its earlier twin's value, so it need
//   not be searched;
// - inner nodes are searched in any order with fail-soft bounds, so the root receives exact
//   values within its window, and the root keeps the first best successor in generation order,
//   exactly as the literal search does, whichever it searches first (RegleRacine.h);
// - the evaluations are the literal ones (Evaluateur.h, Portees.h).
// One class, its code by concern: setting up (Recherche.cpp), the root (RechercheRacine.cpp), the
// helper thread's narrow way in (RechercheAide.cpp), the inner nodes (RechercheNoeuds.cpp), the
// leaves (RechercheFeuilles.cpp), the deepening's schedule (RechercheApprofondissement.cpp) and
// the principal line (RechercheVariante.cpp). Unlike Maitre's, its table answers only at the exact
// depth: a deeper entry could change which of two equal moves the root keeps.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Evaluateur.h"
#include "Horizon.h"
#include "Interruption.h"
#include "ListeCoups.h"
#include "Montre.h"
#include "Notation.h"
#include "PositionBits.h"
#include "RegleRacine.h"
#include "Requete.h"
#include "TableTransposition.h"

namespace rapide {

constexpr int32_t NIVEAUX = 8; // deepest roster depth (6) and the leaves, with room to spare

class Recherche {
  public:
    // Room for nodes down to depth `niveaux` - 1, and a table of `entrees` (a power of two).
    explicit Recherche(int32_t niveaux = NIVEAUX, uint32_t entrees = TableTransposition::ENTREES);

    // Sets a search up: the kind's rules, the position, the depth, the caller's stop flag.
    void Preparer(const Damier& p, int32_t cote, int32_t type, int32_t profondeur,
                  const std::atomic<bool>* arret = nullptr);

    // Iterative deepening: sets up the searches of p at depth 1, 2, 3..., each readied by
    // Approfondir and run by Racine, stopped by the flag or once `montre` (if given) reads
    // `echeance`. They share one table pass, keyed by the plies left and the side to move (a
    // node's value depends on nothing else, so an earlier depth's entry answers for a later
    // one's node), the killers and the node count; a depth's root takes the last one's choice
    // first, and a node the last depth's best move when the table has nothing of its own.
    void PreparerApprofondissement(const Damier& p, int32_t cote, int32_t type,
                                   const std::atomic<bool>* arret, const Montre* montre,
                                   Instant echeance);
    void Approfondir(int32_t profondeur);
    // Chains end on a landing on column 1 or 19, as a human's clicks do (the deepening analysis
    // under that rule); by default they pass over, as the kinds' own do. Kept until changed.
    void ChainesHumaines(bool oui) {
        regleChaines_ = oui ? RegleChaines::Humain : RegleChaines::Ordinateur;
    }
    // The deadline from now on (none with a null clock).
    void FixerEcheance(const Montre* montre, Instant echeance) {
        arret_.signaux.montre = montre;
        arret_.signaux.echeance = echeance;
    }
    // The last Racine's choice, as the index of its root successor, or AUCUN when it had none
    // to choose (no successor, the game lost, or stopped).
    int32_t IndiceChoisi() const { return indiceChoisi_; }
    // The last Racine's principal variation: its choice, then the best moves the table keeps for
    // exact nodes as far as it keeps them.
    std::vector<CoupNote> Variante() { return VarianteDepuis(indiceChoisi_); }
    // The same from the root's successor of index `indice` in its level 0 listing (AUCUN: none).
    std::vector<CoupNote> VarianteDepuis(int32_t indice);
    // The root's value and the rank of its choice in the root's listing.
    struct Choix {
        int32_t valeur;
        int32_t rang;
        bool interrompue; // by the caller, seen by whoever searched
    };
    // Searches a root's successors in place of Racines (RacinePartagee.h), or declines.
    using AutresRacines = std::function<std::optional<Choix>(const ListeCoups&)>;

    // The search of the position prepared, whose record is `racine`. Stopped by the caller, it
    // unwinds at once, keeps nothing it found on the way and answers `interrompue`.
    Reponse Racine(const Damier& racine, const AutresRacines& autres = {});

    // For a root shared between searches of the same request: the value of the successor
    // liste[i] of the root (`liste` is this object's level 0 listing) within alpha..beta,
    // fail-soft like any child's, and whether the stop was seen.
    int32_t SuccesseurRacine(const ListeCoups& liste, int32_t i, int32_t alpha, int32_t beta);
    bool Arretee() const { return arret_.vu; }
    uint64_t Noeuds() const { return noeuds_; }

    // For the engine's test helpers: the position as it stands, a new listing of its successors
    // at depth `profondeur` in the level `niveau`'s list, and its evaluation.
    Position& PositionCourante() { return position_; }
    ListeCoups& Lister(int32_t niveau, int32_t profondeur);
    int32_t Evaluer() { return evaluateur_.Evaluer(position_); }

  private:
    friend class AccesAide;

    // A first-level node shared between threads (AccesAide, RechercheAide.cpp), in the steps
    // Noeud takes for it (for searches of depth 3 and more): the root's successor racine[i]
    // played or undone; the node begun within alpha..beta: its value when that settles it (won,
    // the table, no successor), else none, its successors listed at level 1 and their order (the
    // table's move, the killers, the rest), which the other thread may read until the node ends;
    // one successor's value within alpha..beta, asked as Noeud asks it; the value found kept.
    void Descendre(const ListeCoups& racine, int32_t i);
    void Remonter(const ListeCoups& racine, int32_t i);
    std::optional<int32_t> OuvrirNiveauUn(int32_t alpha, int32_t beta);
    const ListeCoups& ListeNiveauUn() const { return niveaux_[1].liste; }
    const int32_t* OrdreNiveauUn() const { return niveaux_[1].ordre; }
    int32_t NombreNiveauUn() const { return nombreNiveauUn_; }
    int32_t EnfantNiveauUn(const ListeCoups& liste, int32_t j, int32_t alpha, int32_t beta,
                           bool premier);
    void FermerNiveauUn(int32_t alpha, int32_t beta, int32_t valeur, int32_t rang);

    // What a depth keeps for its nodes: the listing, the order of a full listing's moves, and
    // the moves that cut this depth off lately.
    struct Niveau {
        ListeCoups liste;
        int32_t ordre[MAX_SUCCESSEURS];
        uint64_t tueurs[2];
    };

    // A node's best value so far within its window, fail-soft: Retenir takes a child's value
    // and says whether the node is cut off; NatureDuMeilleur says what the best is once the node
    // is done.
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
        // Values lie within +-VICTOIRE: a bound at either end is the value itself, which lets
        // a decided line be followed whole.
        Nature NatureDuMeilleur() const {
            if (meilleur <= -VICTOIRE || meilleur >= VICTOIRE) return Exacte;
            return meilleur <= alpha0 ? Majorant : meilleur >= beta0 ? Minorant : Exacte;
        }
    };

    // Setting up and listing (Recherche.cpp).
    void Commencer(const Damier& p, int32_t cote, int32_t type, const std::atomic<bool>* arret);
    bool Perdue() const;
    bool Gagnee() const { return position_.Gagnant() == cote_; }
    uint64_t CleNoeud(int32_t profondeur) const { return position_.cle ^ cleNiveau_[profondeur]; }

    // The root (RechercheRacine.cpp).
    Choix Racines(const ListeCoups& liste);
    int32_t ValeurExacte(const ListeCoups& liste, const Coup& coup, Evaluateur::Feuilles& feuilles);

    // The inner nodes (RechercheNoeuds.cpp).
    int32_t Noeud(int32_t profondeur, int32_t alpha, int32_t beta);
    int32_t NoeudALaDemande(int32_t profondeur, int32_t alpha, int32_t beta, uint64_t cleNoeud,
                            int32_t rangTable);
    int32_t NoeudComplet(int32_t profondeur, int32_t alpha, int32_t beta, uint64_t cleNoeud,
                         int32_t rangTable);
    int32_t Ordonner(Niveau& niveau, int32_t rangTable) const;
    int32_t Enfant(int32_t profondeur, const ListeCoups& liste, const Coup& coup,
                   Evaluateur::Feuilles& feuilles, int32_t alpha, int32_t beta);
    int32_t EnfantFenetreNulle(int32_t profondeur, const ListeCoups& liste, const Coup& coup,
                               Evaluateur::Feuilles& feuilles, int32_t alpha, int32_t beta,
                               bool premier);
    int32_t SansSuccesseur(uint64_t cleNoeud, int32_t profondeur);
    void Stocker(uint64_t cleNoeud, int32_t profondeur, int32_t valeur, Nature nature,
                 int32_t rang);
    int32_t Conclure(uint64_t cleNoeud, int32_t profondeur, const Fenetre& fenetre);

    // The leaves and the nodes just above them (RechercheFeuilles.cpp).
    bool HorsDePortee(int32_t profondeur, int32_t alpha, int32_t beta);
    int32_t NoeudFeuilles(int32_t profondeur, int32_t alpha, int32_t beta, uint64_t cleNoeud);
    int32_t Feuille(const ListeCoups& liste, const Coup& coup, bool egaux,
                    Evaluateur::Feuilles& feuilles, int32_t bas, int32_t haut);

    // The principal line (RechercheVariante.cpp).
    CoupNote Noter(const Coup& coup, const Chaine* chaines) const;

    // The search's parameters.
    int32_t cote_ = CoteGauche;
    int32_t profondeurMax_ = 1;
    RegleSuccesseurs regle_ = RegleSuccesseurs::CasesVides;
    bool decidee_ = false; // the evaluation gives won, lost or 0 and nothing else
    RegleChaines regleChaines_ = RegleChaines::Ordinateur;

    Position position_; // changed and restored move by move
    RegleSaut saut_;
    Interruption arret_;
    Evaluateur evaluateur_{saut_, arret_};
    Horizon horizon_{saut_};
    TableTransposition table_;
    std::vector<Niveau> niveaux_;
    uint64_t noeuds_ = 0;
    Position::Annulation annulationRacine_{}; // of the root's successor played (Descendre)
    int32_t nombreNiveauUn_ = 0;
    int32_t indiceChoisi_ = AUCUN;

    // A node's table key is its position's and its depth's: cleNiveau_ and etage_ (the depth as
    // the table tells depths apart) per ply, the ply itself in one search, the plies left and
    // the side to move in a deepening. The last depth's, per ply, for the deepening's ordering.
    uint64_t cleNiveau_[PROFONDEUR_LIMITE] = {};
    uint8_t etage_[PROFONDEUR_LIMITE] = {};
    bool approfondir_ = false;
    uint64_t clePrecedente_[PROFONDEUR_LIMITE] = {};
    uint8_t etagePrecedent_[PROFONDEUR_LIMITE] = {};
    int32_t rangPrecedent_ = AUCUN; // the last depth's choice, by rank
};

// All that a root shared between two threads (RacinePartagee.h) may do with a search: a root
// successor's value, and a first-level node taken in the steps Noeud takes for it.
class AccesAide {
  public:
    explicit AccesAide(Recherche& recherche) : r_(recherche) {}

    int32_t SuccesseurRacine(const ListeCoups& liste, int32_t i, int32_t alpha, int32_t beta) {
        return r_.SuccesseurRacine(liste, i, alpha, beta);
    }
    bool Arretee() const { return r_.Arretee(); }
    void Descendre(const ListeCoups& racine, int32_t i) { r_.Descendre(racine, i); }
    void Remonter(const ListeCoups& racine, int32_t i) { r_.Remonter(racine, i); }
    std::optional<int32_t> OuvrirNiveauUn(int32_t alpha, int32_t beta) {
        return r_.OuvrirNiveauUn(alpha, beta);
    }
    const ListeCoups& ListeNiveauUn() const { return r_.ListeNiveauUn(); }
    const int32_t* OrdreNiveauUn() const { return r_.OrdreNiveauUn(); }
    int32_t NombreNiveauUn() const { return r_.NombreNiveauUn(); }
    int32_t EnfantNiveauUn(const ListeCoups& liste, int32_t j, int32_t alpha, int32_t beta,
                           bool premier) {
        return r_.EnfantNiveauUn(liste, j, alpha, beta, premier);
    }
    void FermerNiveauUn(int32_t alpha, int32_t beta, int32_t valeur, int32_t rang) {
        r_.FermerNiveauUn(alpha, beta, valeur, rang);
    }

  private:
    Recherche& r_;
};

} // namespace rapide
