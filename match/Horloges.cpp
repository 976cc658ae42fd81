/*
 * Charges elapsed calendar time to the side on move and keeps each clock's text in step with its
 * numbers. PasserLeTrait drives the work: it advances the clock of the current side, then switches
 * the trait. The overloads without a Pendule act on PenduleJeu.
 */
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
    // Nine characters, so the terminating zero is copied too.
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

Pendule PenduleJeu = {{0, 0, 0, "00:00:00"}, {0, 0, 0, "00:00:00"}, {0, 0}, 1};
Horloge& HorlogeGauche = PenduleJeu.gauche;
Horloge& HorlogeDroite = PenduleJeu.droite;
RepereTemps& Repere = PenduleJeu.repere;
int32_t& CoteAuTrait = PenduleJeu.trait;
std::time_t (*SourceTemps)() = TempsSysteme;

void InitialiserHorloges(Pendule& p) {
    RemetAZero(p.gauche);
    RemetAZero(p.droite);
    p.repere.debut = SourceTemps();
}

double TempsEcoule(Pendule& p) {
    p.repere.maintenant = SourceTemps();
    const double e = static_cast<double>(p.repere.maintenant - p.repere.debut);
    // The reference moves up to now, so the next call counts only the seconds since this one and
    // none is charged twice.
    p.repere.debut = p.repere.maintenant;
    return e;
}

void AvancerHorloge(Pendule& p, int32_t cote) {
    Horloge& h = cote == 1 ? p.gauche : p.droite;
    h.secondes += TempsEcoule(p);
    // Whole minutes are carried over: 50 seconds plus 75 elapsed give 125, so 2 minutes are added
    // and 5 seconds remain.
    if (h.secondes > 59) {
        const int64_t s = static_cast<int64_t>(h.secondes);
        h.minutes += static_cast<int32_t>(s / 60);
        h.secondes -= static_cast<double>((s / 60) * 60);
    }
    // The same carry into hours: 61 minutes become 1 hour and 1 minute.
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
        // The clock is charged before the trait changes; otherwise the time would go to the
        // opponent.
        AvancerHorloge(p, 1);
        p.trait = 2;
    } else {
        AvancerHorloge(p, 2);
        p.trait = 1;
    }
}

void InitialiserHorloges() {
    InitialiserHorloges(PenduleJeu);
}
double TempsEcoule() {
    return TempsEcoule(PenduleJeu);
}
void AvancerHorloge(int32_t cote) {
    AvancerHorloge(PenduleJeu, cote);
}
void PasserLeTrait() {
    PasserLeTrait(PenduleJeu);
}
