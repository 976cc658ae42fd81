#pragma once
// The literal engine: one alpha-beta search for all seven players over global state, exactly
// as the rules describe it, with the dispatches by player kind (depth, successors, evaluation).
// It is the reference the fast engine is tested against, and what `--literal` runs. Its names
// live in a namespace of their own: its `Recherche` is not the fast engine's.
#include <cstdint>

#include "Damier.h"
#include "Joueurs.h"

namespace litteral {

extern int32_t CoteMoteur;         // side the engine searches for; values are from its view
extern int32_t JoueurGauche;       // kind of the left side
extern int32_t JoueurDroit;        // kind of the right side
extern int32_t ProfondeurMax;      // depth limit, set by ChoisirProfondeur
extern int32_t ProfondeurCourante; // depth of the node being expanded
extern const int32_t NoeudMax[PROFONDEUR_LIMITE];
extern Damier CoupChoisi;        // the move chosen by the last search
extern uint64_t NoeudsRecherche; // calls of Recherche since start, for measurements

// A node's successors: whole positions, appended in generation order.
struct ListeSuccesseurs {
    int32_t n;
    Damier d[MAX_SUCCESSEURS];
};

// Sets the engine up for kind `type` searching for side `cote` (the other side human) at node
// depth `profondeur`, for callers of its parts (the bench, the tests, the reference services).
void PreparerMoteur(int32_t type, int32_t cote, int32_t profondeur = 0);

// Kind of the engine side; a kind outside 0..7 counts as Humain.
int32_t TypeMoteur();

void ChoisirProfondeur();
int32_t Evalue(const Damier& p);
int32_t PartiePerdue(const Damier& p);
int32_t PartieGagnee(const Damier& p);

// Fail-soft alpha-beta. Callers pass depth 0 and the window -VICTOIRE, VICTOIRE; the chosen
// successor is left in CoupChoisi (the position itself when there is nothing to play).
int32_t Recherche(const Damier& p, int32_t profondeur, int32_t alpha, int32_t beta);

} // namespace litteral
