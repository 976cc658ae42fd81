#pragma once
// The fast engine's reading of its stop signals: the flag often and cheaply (a relaxed load),
// the deadline once every LECTURES questions, as a clock costs more than a flag (a few
// milliseconds of search between readings). Once seen, the stop holds for the rest of the
// search, which then unwinds without keeping anything.
#include <cstdint>

#include "Signaux.h"

namespace rapide {

struct Interruption {
    static constexpr uint32_t LECTURES = 1024;

    commun::Signaux signaux; // no second flag: the helper thread has its own
    bool vu = false;
    uint32_t avantLecture = 1;

    bool Demande() {
        if (!vu && signaux.Leve()) vu = true;
        if (!vu && signaux.montre != nullptr && --avantLecture == 0) {
            avantLecture = LECTURES;
            vu = signaux.Echu();
        }
        return vu;
    }
};

} // namespace rapide
