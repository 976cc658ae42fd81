/*
 * Checks a two-sided game clock against a fake time source, so that elapsed seconds are exact.
 * Tests add seconds to a shared variable, then step the clock or pass the turn, which charges the
 * time since the last reference point to one side. The last test leaves the fixture aside to check
 * a new clock's defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Horloges.h"

namespace {
std::time_t Maintenant = 1000;
std::time_t HeureTest() {
    return Maintenant;
}

class Horloges : public testing::Test {
  protected:
    Pendule p;
    int32_t& CoteAuTrait = p.trait;
    ::Horloge& HorlogeGauche = p.gauche;
    ::Horloge& HorlogeDroite = p.droite;

    void SetUp() override {
        // Set before the reset, which takes its starting time from this source; otherwise the
        // first step would measure from the system time.
        p.source = HeureTest;
        Maintenant = 1000;
        InitialiserHorloges(p);
        CoteAuTrait = 1;
    }
};
} // namespace

TEST_F(Horloges, TextesApresUnPas) {
    // Seconds carry upward: 59:30 plus 45 s gives 01:00:15. Hours stop at 99, so 123 hours does
    // not wrap to 23.
    const struct {
        int32_t minutes, secondes; // clock before the step
        int32_t ecoule;
        const char* texte;
    } cas[] = {
        {0, 0, 75, "00:01:15"},  {59, 30, 45, "01:00:15"},       {0, 0, 7265, "02:01:05"},
        {0, 0, 59, "00:00:59"},  {0, 0, 60, "00:01:00"},         {0, 0, 0, "00:00:00"},
        {59, 59, 1, "01:00:00"}, {0, 0, 3600 * 123, "99:00:00"},
    };
    for (const auto& c : cas) {
        // Maintenant keeps growing across cases, so each one needs a new reference time and zeroed
        // hours.
        InitialiserHorloges(p);
        HorlogeGauche.minutes = c.minutes;
        HorlogeGauche.secondes = c.secondes;
        Maintenant += c.ecoule;
        AvancerHorloge(p, 1);
        EXPECT_STREQ(HorlogeGauche.texte, c.texte)
            << c.minutes << ":" << c.secondes << " + " << c.ecoule;
        EXPECT_LT(HorlogeGauche.minutes, 60);
        EXPECT_LT(HorlogeGauche.secondes, 60);
        EXPECT_STREQ(HorlogeDroite.texte, "00:00:00");
    }
}

TEST_F(Horloges, LeTraitAlterneEtChargeLeCoteAuTrait) {
    Maintenant += 10;
    PasserLeTrait(p);
    EXPECT_EQ(CoteAuTrait, 2);
    EXPECT_STREQ(HorlogeGauche.texte, "00:00:10");
    PasserLeTrait(p); // same second: nothing to charge
    EXPECT_EQ(CoteAuTrait, 1);
    EXPECT_STREQ(HorlogeDroite.texte, "00:00:00");
    Maintenant += 3;
    CoteAuTrait = 7; // anything but 1 counts as the right side
    PasserLeTrait(p);
    EXPECT_STREQ(HorlogeDroite.texte, "00:00:03");
    EXPECT_EQ(CoteAuTrait, 1);

    Maintenant += 100;
    InitialiserHorloges(p); // a reset discards the time since the last step
    Maintenant += 2;
    PasserLeTrait(p);
    EXPECT_STREQ(HorlogeGauche.texte, "00:00:02");
}

TEST(Pendule, UneNouvellePenduleLitLHeureDuSysteme) {
    Pendule p;
    EXPECT_EQ(p.source, &TempsSysteme);
    EXPECT_EQ(p.trait, 1);
    InitialiserHorloges(p);
    // The two readings happen at different moments, hence a tolerance of five seconds.
    EXPECT_LE(std::abs(static_cast<double>(p.repere.debut - std::time(nullptr))), 5.0);
}
