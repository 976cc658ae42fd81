#pragma once
// Work that needs the engine, one search at a time: a computer's reply, a game between
// computers, a tournament. It says which search it needs next and takes each answer; whoever
// runs it answers with an engine of its own, at once (the console, the tests) or from another
// thread (the window's engine worker). Dropping a run stops it where it stands.
#include <memory>

#include "Chercher.h"

class Deroulement {
  public:
    virtual ~Deroulement() = default;
    // The next search, in `requete`; false when the run is over.
    virtual bool Besoin(Requete& requete) = 0;
    // The answer to the search Besoin asked for.
    virtual void Prendre(const Reponse& reponse) = 0;
};

// Runs `d` to its end, each search on `moteur`; nothing to do for a null run.
void Derouler(Deroulement* d, Chercheur& moteur);
inline void Derouler(const std::unique_ptr<Deroulement>& d, Chercheur& moteur) {
    Derouler(d.get(), moteur);
}
