#pragma once
// The positions of tests/solveur whose outcome is proven, with that outcome: the solver must
// prove each, and Maitre must play each to it (the fastest win, the longest resistance).
#include <cstdint>
#include <string>

#include "Damier.h"
#include "LecturePosition.h"
#include "Solveur.h"

struct PositionProuvee {
    const char* fichier; // in tests/solveur
    int32_t cote;        // the side to move
    Verdict verdict;     // for that side
    int32_t plies;       // of the shortest proof
};

inline constexpr PositionProuvee PositionsProuvees[] = {
    {"gauche-gagne-en-1.korv", CoteGauche, Verdict::Gain, 1},
    {"gauche-gagne-en-3.korv", CoteGauche, Verdict::Gain, 3},
    {"droit-perd-en-2.korv", CoteDroit, Verdict::Perte, 2},
    {"gauche-gagne-en-5.korv", CoteGauche, Verdict::Gain, 5},
};

// A position of tests/solveur; a failure if it does not read.
inline Damier PositionDuDossier(const char* fichier) {
    Damier d{};
    std::string erreur;
    EXPECT_EQ(LitFichierPosition((std::string(BRANDOVEL_POSITIONS_SOLVEUR) + "/" + fichier).c_str(),
                                 d, erreur),
              ResultatLecture::Lu)
        << fichier << ": " << erreur;
    return d;
}
