#pragma once
// The fast engine: the same tree, values and chosen moves as the literal engine, searched with
// make/unmake on a 361-bit set of men, a transposition table, killer moves, a cache of
// evaluations and shortcuts at the plies next to the leaves. An object owns all its state: two
// engines in two threads do not interfere.
#include <cstdint>
#include <memory>

#include "Chercher.h"

class MoteurRapide {
  public:
    MoteurRapide();
    ~MoteurRapide();
    MoteurRapide(const MoteurRapide&) = delete;
    MoteurRapide& operator=(const MoteurRapide&) = delete;

    // False for what only the literal engine answers: a side other than 1 or 2, or a position
    // that breaks the record's invariants (a stray ball, a cell in state 3).
    static bool SaitChercher(const Requete& requete);

    Reponse Cherche(const Requete& requete);

  private:
    struct Etat;
    std::unique_ptr<Etat> e_;
};
