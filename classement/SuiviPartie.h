#pragma once
// Which games count for the player's rating, and how: a game a human plays in the window
// against a rated computer (one of the seven, or Maitre at a level: its measured Elo). It counts
// when it ends on the board (1 won, 0 lost); a game left after a move was played (Nouvelle
// Partie, closing the window, another player chosen for a side) counts as lost, as an online
// game left for good does. A game against a human, between computers, or that nobody moved in
// does not count.
#include <cstdint>
#include <optional>
#include <string>

#include "Classement.h"
#include "Partie.h"

namespace classement {

struct AdversaireClasse {
    std::string nom; // as the console names it
    double r, rd;

    bool operator==(const AdversaireClasse&) const = default;
};

// A kind of the seven, or Maitre at a level (full strength: the top level), with its rating.
AdversaireClasse AdversaireDe(int32_t type, const BudgetMaitre& budget);

// The human's rated opponent in this game, and the human's side; nothing when it is not a
// human against a computer.
std::optional<AdversaireClasse> Adversaire(const Partie& p, int32_t& coteHumain);

class SuiviPartie {
  public:
    // After each step the window shows: follows a rated game, and counts it once it is over.
    // True when a game was counted.
    bool Observer(const Partie& p, Classement& c, int64_t maintenant);
    // The game is left: counted as lost when a move was played since it was followed.
    bool Abandonner(const Partie& p, Classement& c, int64_t maintenant);

  private:
    bool suivie_ = false;
    AdversaireClasse adversaire_{};
    int32_t cote_ = 0;
    Damier depart_{};
};

} // namespace classement
