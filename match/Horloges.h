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

// The two clocks of one game.
struct Pendule {
    Horloge gauche;
    Horloge droite;
    RepereTemps repere;
    int32_t trait; // side the next step charges: 1 left, anything else right
};

// The window's game (and the console's single game); the names below are its parts.
extern Pendule PenduleJeu;
extern Horloge& HorlogeGauche;
extern Horloge& HorlogeDroite;
extern RepereTemps& Repere;
extern int32_t& CoteAuTrait;

// The calendar time in seconds; tests replace it to drive the clocks.
extern std::time_t (*SourceTemps)();

void InitialiserHorloges(Pendule& p);
double TempsEcoule(Pendule& p);
void AvancerHorloge(Pendule& p, int32_t cote);
void PasserLeTrait(Pendule& p);

// The same on PenduleJeu.
void InitialiserHorloges();
double TempsEcoule();
void AvancerHorloge(int32_t cote);
void PasserLeTrait();
