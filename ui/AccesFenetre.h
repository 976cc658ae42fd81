#pragma once
// The tests' way into the window: its game, whether engine work is under way, its take-back
// history and its board view. Its controls are reached by the object names the game gives
// them (`Controle`), as a user reaches them by their captions; nothing else of the window is.
#include <QObject>

#include <stdexcept>
#include <string>

#include "AnalyseFenetre.h"
#include "TBrandovel.h"

class AccesFenetre {
  public:
    explicit AccesFenetre(TBrandovel& fenetre) : f_(fenetre) {}

    Partie& Jeu() const { return f_.partie_; }
    bool Occupe() const { return f_.occupe_; }
    const HistoriquePartie& Historique() const { return f_.historique_; }
    const VueDamier& Vue() const { return *f_.vue_; }
    const ClassementFenetre& Classement() const { return *f_.classement_; }
    AnalyseFenetre& Analyse() const { return *f_.analyse_; }

    // The control of that object name and type; throws when the window has none.
    template <class T> T& Controle(const std::string& nom) const {
        T* c = f_.findChild<T*>(QString::fromStdString(nom));
        if (!c) throw std::logic_error("the window has no control named " + nom);
        return *c;
    }

  private:
    TBrandovel& f_;
};
