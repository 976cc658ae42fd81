#pragma once
// The game's history: its moves to take back and play again, and its record, the whole game
// as it was played, to save, to open and to step through.
//
// Taking moves back. Before each human action the caller shows the game to the history
// (Avant) and after it (Apres): an action that began a move (a placement, the first jump of a
// sequence, "Coup Termine" without a sequence, a winning jump) records the state just before
// it. Taking back restores that state, so the move and the computer's reply to it go together.
// The clocks keep the time already spent: only the trait comes back, with the values shown.
// What was taken back can be played again, state for state, until a new move is made.
//
// The record: the starting state, then every move (a human's, as clicked; a computer's, told
// by ApresMachine) with the side whose player made it and the state after it. The game stands
// after the first Joues() of them; a move played from there drops the ones after it. Saved, it
// is a game record (Enregistrement.h) that `brandovel-cli replay` reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Enregistrement.h"
#include "Notation.h"
#include "Partie.h"

// The part of a game that a take-back restores.
struct EtatPartie {
    Damier position{};
    int32_t destinations[CAPACITE_DESTINATIONS]{};
    bool enCours = true;
    bool modeSaut = false;
    bool sautEffectue = false;
    int32_t trait = CoteGauche;
    int32_t evaluationGauche = 0; // the values shown with that position
    int32_t evaluationDroite = 0;
};

EtatPartie Capturer(const Partie& p);
void Restituer(Partie& p, const EtatPartie& e);

// One move of the record: its notation, the side whose player made it, the state after it.
struct CoupJoue {
    CoupNote coup;
    int32_t cote;
    EtatPartie apres;
};

class HistoriquePartie {
  public:
    // A game begins from p as it stands (a new game, a position read, a computer game): the
    // record starts afresh, and nothing before can be taken back.
    void Commencer(const Partie& p);

    // Around a human action (a click on the board or a goal, "Coup Termine"), before any
    // computer reply it asks for.
    void Avant(const Partie& p);
    void Apres(const Partie& p);
    // After each step of a computer run (a reply, a computer game): its move joins the record.
    void ApresMachine(const Partie& p);

    bool Vide() const { return reprises_.empty(); }
    std::size_t Taille() const { return reprises_.size(); }
    // Restores the state before the last move recorded; false when there is none.
    bool Annuler(Partie& p);
    bool PeutRefaire() const { return !refaits_.empty(); }
    // Restores the state the last take-back left; false when there is none.
    bool Refaire(Partie& p);
    // The moves before now can no longer be taken back (the record keeps them).
    void Effacer();

    const std::vector<CoupJoue>& Coups() const { return coups_; }
    std::size_t Joues() const { return joues_; }
    // Shows the game after its first k moves; false when the record has fewer. Nothing can be
    // taken back or played again from there.
    bool Aller(Partie& p, std::size_t k);
    // The record up to the move shown, under p's players: a side whose turn went by without a
    // move (the window lets a human move twice) gets a pass there. The result is the ball's
    // when it arrived, a computer game's end, or 0 "unfinished". With `toute`, the whole game,
    // the moves after the one shown included (what a review of the game goes over).
    Enregistrement Feuille(const Partie& p, const std::string& date, bool toute = false) const;
    // Takes the game of `e` (its players, its moves, shown after the last): false with the
    // reason in `pourquoi` when a player is unknown, a move is not legal or follows the end, or
    // the result is not the one the moves give; p and the history are then unchanged.
    bool Charger(Partie& p, const Enregistrement& e, std::string& pourquoi);

  private:
    struct Reprise {
        EtatPartie etat;
        std::size_t joues;
        std::vector<int32_t> chemin;
        int32_t cote;
    };
    Reprise Point(const Partie& p) const { return {Capturer(p), joues_, chemin_, cote_}; }
    void Reprendre(Partie& p, const Reprise& r);
    void Repartir(const EtatPartie& depart); // a record from `depart`, with no move yet
    void Tronquer();                         // the moves after the one shown go
    void Noter(const CoupNote& coup, int32_t cote, const EtatPartie& apres);
    void FermerChaine(const EtatPartie& apres); // the chain under way, as a move of its own

    std::vector<Reprise> reprises_;
    std::vector<Reprise> refaits_; // the states taken back from, the latest last
    EtatPartie candidat_{};
    // A jump sequence is under way: its later jumps belong to the move already recorded.
    bool ouvert_ = false;

    EtatPartie depart_{};
    std::vector<CoupJoue> coups_;
    std::size_t joues_ = 0;
    std::optional<IssuePartie> fin_; // a computer game ended on time or moves, at its last move
    std::vector<int32_t> chemin_;    // the human's chain under way: the ball's cell, each landing
    int32_t cote_ = CoteGauche;      // the side of the human's move under way
    EtatPartie vu_{};                // the game as last seen
};
