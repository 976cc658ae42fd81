#pragma once
// Game clocks: whole seconds of calendar time charged to the side on move at each completed
// move. There is no timer; the clocks only advance when a move is completed.
#include <cstdint>
#include <ctime>

struct Horloge {
    int32_t heures;
    int32_t minutes; // 0..59 after every step
    double secondes; // whole seconds, below 60 after every step
    char texte[9];   // "hh:mm:ss"
};

struct RepereTemps {
    std::time_t debut;
    std::time_t maintenant;
};

// The calendar time in seconds.
std::time_t TempsSysteme();

// The two clocks of one game.
struct Pendule {
    Horloge gauche;
    Horloge droite;
    RepereTemps repere;
    int32_t trait = 1;                      // side the next step charges: 1 left, else right
    std::time_t (*source)() = TempsSysteme; // where the time comes from (tests drive it)
};

void InitialiserHorloges(Pendule& p);
double TempsEcoule(Pendule& p);
void AvancerHorloge(Pendule& p, int32_t cote);
void PasserLeTrait(Pendule& p);
