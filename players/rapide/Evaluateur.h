#pragma once
// The seven evaluations of the roster on the fast engine's position, for the engine side, and
// the cache of the reach evaluations' values; also the values of a leaf-parent's placements,
// worked out without making them where the evaluation allows.
#include <cstdint>
#include <vector>

#include "Interruption.h"
#include "Joueurs.h"
#include "Portees.h"
#include "PositionBits.h"

namespace rapide {

class Evaluateur {
  public:
    Evaluateur(const RegleSaut& saut, Interruption& arret) : portees_(saut, arret), arret_(arret) {}

    // The side and the kind of evaluation of the searches to come.
    void Preparer(int32_t cote, RegleEvaluation evaluation);

    // The value of the position for the engine side, as the kind's evaluation gives it.
    int32_t Evaluer(Position& position);
    // The value of the position the move leads to, made and undone (`chaines`: those of the
    // listing the move came from).
    int32_t EvaluerApres(Position& position, const Coup& coup, const Chaine* chaines);

    // The position's value when it lies strictly between `bas` and `haut`; otherwise a bound on
    // the side it lies: a value from v up to `bas` when v <= bas, from `haut` up to v when
    // v >= haut. A reach evaluation walks only as far as the bounds leave the answer open.
    int32_t EvaluerEntre(Position& position, int32_t bas, int32_t haut);
    int32_t EvaluerApresEntre(Position& position, const Coup& coup, const Chaine* chaines,
                              int32_t bas, int32_t haut);

    // The value for the engine side of a position whose ball stands on b, for the evaluations
    // that read nothing else (PlacementsEgaux).
    int32_t ValeurBalle(int32_t b) const;

    // Whether the evaluation walks the ball's chains (the costly ones).
    bool ParPortees() const {
        return evaluation_ == RegleEvaluation::PorteesSomme ||
               evaluation_ == RegleEvaluation::ColonnePlusPortee;
    }
    // Whether the evaluation reads the ball's place alone: a placement keeps the ball where it
    // is, so every placement of a node gets the node's own value.
    bool PlacementsEgaux() const {
        return evaluation_ == RegleEvaluation::ColonneDeLaBalle ||
               evaluation_ == RegleEvaluation::Decidee ||
               evaluation_ == RegleEvaluation::ColonneSeule;
    }

    // Dorvel's sums over the men, kept apart so a placement can add one man to them.
    struct SommesDorvel {
        int32_t colonnes = 0, ecarts = 0, hommes = 0;
        int32_t ecartBalle = 0, colonneBalle = 0, base = 0;
    };
    // What a leaf-parent's placements share: they keep the parent's ball, so Hurnavi's and
    // Dorvel's values follow from the parent's in a step.
    struct Feuilles {
        bool pret = false;
        int32_t parent = 0; // the evaluation of the node's own position
        SommesDorvel dorvel;
    };
    // The value of the placement `coup` made on `position` (the node's).
    int32_t ValeurPose(Feuilles& feuilles, Position& position, const Coup& coup);

  private:
    int32_t PourMoteur(int32_t v) const { return PourCote(cote_, v); }
    int32_t ValeurPortees(Position& position);
    int32_t Hurnavi(const Position& position) const;
    int32_t ColonnePourCote(int32_t k) const;
    SommesDorvel Sommes(const Position& position) const;
    int32_t ValeurDorvel(const SommesDorvel& s) const;

    struct EntreeEval {
        uint64_t cle;
        int32_t valeur;
    };
    static constexpr uint32_t TAILLE_CACHE = 1u << 15; // 0.5 MB

    int32_t cote_ = CoteGauche;
    RegleEvaluation evaluation_ = RegleEvaluation::ColonneDeLaBalle;
    uint64_t cleEvaluation_ = 0; // the side and the kind of evaluation, in the cache's keys
    // It outlives the search: a game's searches meet the same positions again, and a value
    // depends only on the position, the side and the kind of evaluation.
    std::vector<EntreeEval> cache_ = std::vector<EntreeEval>(TAILLE_CACHE);
    class Portees portees_;
    Interruption& arret_;
};

} // namespace rapide
