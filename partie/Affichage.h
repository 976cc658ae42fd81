#pragma once
// What a game asks of its surroundings: the window draws, the console prints, tests record.
#include <cstdint>

enum TypeMarque : int32_t {
    Marque = 0,      // the triangle
    MarqueRonde = 1, // the dot
};

enum class ModeMarque {
    Complete, // mask then colours
    Sombre,   // mask only: a black shape
};

// One move of a computer player in a game between computers (or the left player's one move).
struct CoupMachine {
    int32_t numero;    // moves played in this run, this one included
    int32_t cote;      // 1 left, 2 right
    int32_t valeur;    // the search's value for that side
    int32_t caseBalle; // the ball after the move
    int32_t casePosee; // the new man, or AUCUNE_CASE when the ball moved or nothing changed
    int32_t marque;    // where its dot goes: the ball's new place, the new man, or AUCUNE_CASE
};

struct ResultatsTournoi;

class Affichage {
  public:
    virtual ~Affichage() = default;
    virtual void DessinerDamier() {}
    virtual void MarquerCase(int32_t /*c*/, TypeMarque, ModeMarque) {}
    virtual void AfficherPlateau() {}
    virtual void AfficherTemps() {}
    virtual void AfficherMessage(const char* /*texte*/) {} // modal: returns when closed
    virtual void EmettreBip() {}                           // beeps when sound is on

    // Games between computers and the tournament.
    virtual void ApresCoupMachine(const CoupMachine&) {}
    virtual void AfficherNomsJoueurs() {} // the two sides' name labels
    virtual void AfficherScores(const ResultatsTournoi&) {}
    virtual void DebutPartieTournoi(int32_t /*numero*/) {}
    virtual void FinPartieTournoi(int32_t /*numero*/) {}
    // The tournament is over: its results, and whether the results file was written.
    virtual void FinTournoi(const ResultatsTournoi&, bool /*ecrit*/) {}
};
