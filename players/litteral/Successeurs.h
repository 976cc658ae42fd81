#pragma once
// Successor generation: every position the side to move may reach in one turn, under the rules
// of the engine side's kind. The order matters: the search keeps the first of equal successors.
#include <cstdint>

#include "Moteur.h"

namespace litteral {

constexpr int32_t CAPACITE_ATTEINTES = 500;

// Cells the ball stands on or reaches by jumps in the last generation, one list per kind.
extern int32_t CasesAtteintes[NOMBRE_TYPES][CAPACITE_ATTEINTES];

// Appends to `liste` (count already set) at most MAX_SUCCESSEURS positions: once the list is
// full nothing more is appended and no chain is continued.
void GenereSuccesseurs(const Damier& p, ListeSuccesseurs& liste);

// Every jump of every chain from the ball; landing cells go to `atteintes` when it is given.
void EnumereSauts(const Damier& p, ListeSuccesseurs& liste, int32_t* atteintes);
void PoseSurCasesVides(const Damier& p, ListeSuccesseurs& liste);
void PoseSurAtteintesEtVoisines(const Damier& p, ListeSuccesseurs& liste, const int32_t* atteintes);
void PoseSurVoisines(const Damier& p, ListeSuccesseurs& liste, const int32_t* atteintes);
void PoseDevantBalle(const Damier& p, ListeSuccesseurs& liste);

} // namespace litteral
