#pragma once
// The successors of one node in the literal generation order, handed out one per call: the
// search takes them as it needs them, and a cut-off ends the listing there. The 1000-successor
// cap counts every successor of the full list, duplicates included; a duplicate (the same
// position as an earlier successor) is counted and skipped, since it has its twin's value.
#include <cstdint>

#include "Joueurs.h"
#include "PositionBits.h"

namespace rapide {

class ListeCoups {
  public:
    // A new listing for the node `position` at depth `profondeur` of a search by side `cote`.
    // The position must be the node's whenever Suivant is called. `chaines`: where a chain may
    // stop (ChaineFinitSur); the kinds' own chains pass over columns 1 and 19.
    void Commencer(const Position& position, const RegleSaut& saut, RegleSuccesseurs regle,
                   int32_t cote, int32_t profondeur,
                   RegleChaines chaines = RegleChaines::Ordinateur);
    // Appends the next successor that is not a duplicate; false when there is none left.
    bool Suivant();
    // Lists every successor left.
    void Tout() {
        while (Suivant()) {
        }
    }

    int32_t Nombre() const { return nCoups_; } // successors listed, duplicates left out
    int32_t Total() const { return total_; }   // successors met, duplicates counted
    const Coup& operator[](int32_t i) const { return coups_[i]; }
    const Coup& Dernier() const { return coups_[nCoups_ - 1]; }
    const Chaine* Chaines() const { return chaines_; }
    // Whether only placements can follow (the chains, which come first, are done).
    bool PosesSeulesRestent() const {
        return phases_[iPhase_] == CasesVides || phases_[iPhase_] == Autour;
    }

  private:
    enum Phase : int32_t { Devant, Sauts, CasesVides, Autour, Fini }; // Sauts: the jump chains
    // A step of the chains' depth-first walk.
    struct Cadre {
        int32_t balle;       // where the ball stands
        uint32_t directions; // those left to try (bit j: direction j), each with a man next
        int32_t pas;         // the step that brought the ball here (0 at the node)
        uint64_t delta;      // the chain so far, as a key change
    };

    void PhaseSuivante();
    bool AjoutePose(int32_t k);
    void NoteAtteinte(int32_t k);
    void PoseDevantBalle();
    bool PasDeChaine();
    bool PoseSurCaseVide();
    bool PoseAutourDesAtteintes();

    const Position* position_ = nullptr;
    const RegleSaut* saut_ = nullptr;
    int32_t cote_ = CoteGauche;
    RegleChaines regleChaines_ = RegleChaines::Ordinateur;

    Coup coups_[MAX_SUCCESSEURS];
    Chaine chaines_[MAX_SUCCESSEURS];
    int32_t nCoups_ = 0;
    int32_t nChaines_ = 0;
    int32_t total_ = 0;
    Bits posees_{}; // cells that already have a placement in this list

    // The cells the ball reaches (the node's own first), for the placements around them.
    int32_t atteintes_[CASES_MAX + 2];
    int32_t nAtteintes_ = 0;
    Bits vues_{}; // cells in atteintes_
    bool noter_ = false;
    bool surAtteinte_ = false; // a man may go on a reached cell itself, not only next to it

    Phase phases_[3] = {Fini, Fini, Fini};
    int32_t iPhase_ = 0;

    // The chains' walk keeps its own copy of the men.
    Cadre pile_[CASES_MAX + 1];
    int32_t hauteur_ = 0;
    Bits gen_{}, otes_{};

    int32_t iPose_ = 0;   // the next cell, or the next reached cell, to put a man on or around
    int32_t iVoisin_ = 0; // the next neighbour of that reached cell
};

// The cell of Gusmir's one man ahead of the ball for side `cote`, or AUCUN.
int32_t CaseDevantBalle(const Position& position, int32_t cote);

// The order in which a node tries its listed moves: the table's move (rank `rangTable`), the
// moves that cut this depth off lately (`tueurs`, by their key change), then the rest in
// generation order. Fills `ordre` with indices into the listing; gives their count.
int32_t OrdreDesCoups(const ListeCoups& liste, int32_t rangTable, const uint64_t (&tueurs)[2],
                      int32_t* ordre);

// A root's likely choice, searched first: the index of its first successor that wins at once (a
// chain into the goal), else 0. Long chains before it then cost only a proof that they do not win.
int32_t GagnantProbable(const ListeCoups& liste);

} // namespace rapide
