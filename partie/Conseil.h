#pragma once
// A hint for the human about to click: what to play there. Maitre advises (Maitre.h, the
// strongest player the arena knows: see the README's ladder), under the human's own chain rule,
// so that every move offered is one the window's clicks can make (a human's chain ends on a
// landing on column 1 or 19, where the computer players' chains may pass over them). A short
// proof over the human's own moves comes first: a forced win is shown at its fastest.
#include <cstdint>
#include <vector>

#include "Chercher.h"
#include "Controleur.h"
#include "Partie.h"

constexpr int32_t JOUEUR_CONSEIL = TypeMaitre;
// Maitre's time for the hint's own move; in the middle of a jump sequence, the nodes it shares
// out among the continuations it weighs.
constexpr double SECONDES_CONSEIL = 1.0;
constexpr uint64_t NOEUDS_SUITES_CONSEIL = 60'000;

// The side the next click moves for: the side no computer plays when one plays, else the side
// the clocks charge next.
int32_t CoteConseille(const Partie& p);

// The ball has jumped and may go on: the move under way is not finished.
inline bool SequenceEnCours(const Partie& p) {
    return p.enCours && p.modeSaut && p.sautEffectue;
}

enum class SorteConseil { Aucun, Pose, Saut, Terminer }; // Terminer: "Coup Termine"

struct Conseil {
    SorteConseil sorte = SorteConseil::Aucun;
    Damier choisi{}; // the position the advised move (the whole chain) leads to
    // Where the next click goes: the new man; for a chain, the ball when it is still to be
    // selected, else the next landing.
    int32_t marque = AUCUNE_CASE;
    int32_t pliesGain = -1; // a forced win within this many plies is proven; else -1
    // A chain: the ball's cell, then each landing (a goal last when it goes in), from where
    // the ball stands now.
    std::vector<int32_t> chemin{};
    // Every move loses: the adviser found the other side wins whatever is played, within
    // pliesPerte plies when it proved it (else -1).
    bool perdu = false;
    int32_t pliesPerte = -1;
};

// Works a hint out in steps: a proof first (on the caller's thread, within a small budget),
// then the adviser's searches, asked one at a time through Besoin and answered through Prendre.
class Conseiller {
  public:
    explicit Conseiller(const Partie& p);
    // The next search to ask, or false when the hint is known (Resultat).
    bool Besoin(Requete& r) const;
    void Prendre(const Reponse& r);
    const Conseil& Resultat() const { return conseil_; }
    int32_t Cote() const { return cote_; }

  private:
    struct Candidat {
        Damier d;
        Conseil conseil;
    };
    void Comparer(std::vector<Candidat> candidats);
    void Choisir();

    Damier position_;
    int32_t cote_;
    bool racine_ = false;             // the adviser's own choice is still to be asked
    std::vector<Candidat> candidats_; // compared by the reply the adviser finds against each
    std::vector<int32_t> valeurs_;
    Conseil conseil_;
};

// The budget of the proof: small, so that the window answers at once.
constexpr uint64_t NOEUDS_PREUVE_CONSEIL = 20'000;
constexpr int32_t PLIES_PREUVE_CONSEIL = 3;
