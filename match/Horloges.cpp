#include "Horloges.h"

namespace {
std::time_t TempsSysteme() {
    return std::time(nullptr);
}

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

Horloge HorlogeGauche = {0, 0, 0, "00:00:00"};
Horloge HorlogeDroite = {0, 0, 0, "00:00:00"};
RepereTemps Repere = {0, 0};
int32_t CoteAuTrait = 1;
std::time_t (*SourceTemps)() = TempsSysteme;

void InitialiserHorloges() {
    RemetAZero(HorlogeGauche);
    RemetAZero(HorlogeDroite);
    Repere.debut = SourceTemps();
}

double TempsEcoule() {
    Repere.maintenant = SourceTemps();
    const double e = static_cast<double>(Repere.maintenant - Repere.debut);
    Repere.debut = Repere.maintenant;
    return e;
}

void AvancerHorloge(int32_t cote) {
    Horloge& h = cote == 1 ? HorlogeGauche : HorlogeDroite;
    h.secondes += TempsEcoule();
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

void PasserLeTrait() {
    if (CoteAuTrait == 1) {
        AvancerHorloge(1);
        CoteAuTrait = 2;
    } else {
        AvancerHorloge(2);
        CoteAuTrait = 1;
    }
}
