#pragma once
// The play controller: turns clicks on the board, the goals and the two buttons into moves on
// DamierCourant, lets a computer player reply and announces wins. It knows nothing of the
// toolkit: the window implements Affichage.
#include <cstdint>
#include <functional>

#include "Damier.h"
#include "Pixels.h"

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

// What the game asks of its surroundings: the window draws, the console companion prints.
class Affichage {
  public:
    virtual ~Affichage() = default;
    virtual void DessinerDamier() = 0;
    virtual void MarquerCase(int32_t c, TypeMarque type, ModeMarque mode) = 0;
    virtual void AfficherPlateau() = 0;
    virtual void AfficherTemps() = 0;
    virtual void AfficherMessage(const char* texte) = 0; // modal, returns when closed
    virtual void EmettreBip() = 0;                       // beeps when sound is on

    // Runs the computer's reply to a human move. The window runs it off its own thread so that
    // it keeps painting, and drops the clicks made meanwhile; the default runs it at once.
    virtual void PendantRecherche(const std::function<void()>& recherche) { recherche(); }

    // Games between computers and the tournament.
    virtual void ApresCoupMachine(const CoupMachine&) {}
    virtual void AfficherNomsJoueurs() {} // the two sides' name labels
    virtual void AfficherScores() {}      // the tournament's points
    virtual void DebutPartieTournoi(int32_t /*numero*/) {}
    virtual void FinPartieTournoi(int32_t /*numero*/) {} // ResultatPartie holds its outcome
};

extern int32_t PartieEnCours;
extern int32_t ModeSaut;     // the human has selected the ball
extern int32_t SautEffectue; // a jump of the selection has been made
extern int32_t EvaluationGauche;
extern int32_t EvaluationDroite;

void IntersectionClickee(Affichage& a, int32_t X, int32_t Y);
void ButGaucheClicke(Affichage& a);
void ButDroitClicke(Affichage& a);
void CoupTermineClick(Affichage& a);
void NouveauClick(Affichage& a);

void NouvellePartie(Affichage& a);
// The computer's reply; p is the human placement it answers (marked), or AUCUNE_CASE.
void JouerCoupMoteur(Affichage& a, int32_t p);
void AnnoncerGagnant(Affichage& a);

// Where to mark the move from `avant` to `apres`: the ball's new place, else the last new man,
// else `defaut`.
int32_t CaseAMarquer(const Damier& avant, const Damier& apres, int32_t defaut);

// Searches DamierCourant for side `cote` with its player's depth; the value becomes that
// side's evaluation and is returned, the move is left in CoupChoisi.
int32_t ChercherPour(int32_t cote);

// The window's state takes a computer's answer for side `cote`: the value it shows for that
// side and the move (CoupChoisi).
struct Reponse;
void RetenirReponse(int32_t cote, const Reponse& r);

// Draws DamierCourant with a computer move's dot on `marque` (none for AUCUNE_CASE; white on the
// ball, black on a man), beeps and paints.
void DessinerCoupMachine(Affichage& a, int32_t marque);

// Plays the search's CoupChoisi: adopts it, draws it with its dot, steps the clocks.
void AdopterCoupChoisi(Affichage& a, int32_t marque);
