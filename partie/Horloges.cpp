/*
 * Charges elapsed calendar time to one of two clocks: each step reads the time source and adds
 * what has passed since the previous reading. PasserLeTrait charges the side in `trait`, then
 * hands the turn over. The steps share the mark in `repere`, so InitialiserHorloges must come
 * first.
 */
#include "Horloges.h"

std::time_t TempsSysteme() {
    return std::time(nullptr);
}

namespace {

void RemetAZero(Horloge& h) {
    h.heures = 0;
    h.minutes = 0;
    h.secondes = 0;
    const char zero[9] = "00:00:00";
    for (int i = 0; i < 9; ++i)
        h.texte[i] = zero[i];
}

// Two decimal digits; the field has room for two, so larger values show as 99.
void Chiffres(char* t, int32_t v) {
    if (v > 99) v = 99;
    if (v < 0) v = 0;
    t[0] = static_cast<char>('0' + v / 10);
    t[1] = static_cast<char>('0' + v % 10);
}
} // namespace

void InitialiserHorloges(Pendule& p) {
    RemetAZero(p.gauche);
    RemetAZero(p.droite);
    p.repere.debut = p.source();
}

// Moves the start mark to the present reading, so a second call counts only the time after the
// first.
double TempsEcoule(Pendule& p) {
    p.repere.maintenant = p.source();
    const double e = static_cast<double>(p.repere.maintenant - p.repere.debut);
    p.repere.debut = p.repere.maintenant;
    return e;
}

void AvancerHorloge(Pendule& p, int32_t cote) {
    Horloge& h = cote == 1 ? p.gauche : p.droite;
    h.secondes += TempsEcoule(p);
    // Whole minutes carry over: 58 s plus 65 s gives 123, so 2 minutes are added and 3 s stay.
    if (h.secondes > 59) {
        const int64_t s = static_cast<int64_t>(h.secondes);
        h.minutes += static_cast<int32_t>(s / 60);
        h.secondes -= static_cast<double>((s / 60) * 60);
    }
    if (h.minutes >= 60) {
        h.heures += h.minutes / 60;
        h.minutes -= (h.minutes / 60) * 60;
    }
    Chiffres(h.texte, h.heures);
    Chiffres(h.texte + 3, h.minutes);
    Chiffres(h.texte + 6, static_cast<int32_t>(h.secondes));
}

void PasserLeTrait(Pendule& p) {
    if (p.trait == 1) {
        AvancerHorloge(p, 1);
        p.trait = 2;
    } else {
        AvancerHorloge(p, 2);
        p.trait = 1;
    }
}
