/*
 * Checks the statistics derived from strength, agility and intelligence, and which calls bring
 * them up to date. Changing an attribute through ModifyAttribute or RemoveAttribute recalculates
 * the derived base values; writing its base value directly, or clearing it, leaves them as they
 * were until the next recalculating call. Readings are rounded or cut to few digits, which is why
 * exact float comparisons work here.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "stats/AgilityAttribute.h"
#include "stats/IntelligenceAttribute.h"
#include "stats/ModifierSource.h"
#include "stats/StrengthAttribute.h"

namespace {

using T = StatModifierType;

// One value v and what the derived statistics must read at it. The three attributes are set to the
// same v, so one row covers them together.
struct DerivedRow {
    float v;
    float maxHealth, resistance, critDamage, maxStamina, staminaRegen, critChance, dodge, maxMana, manaRegen;
    // GoogleTest finds this function by argument lookup and names the failing row by its v.
    friend void PrintTo(const DerivedRow& r, std::ostream* os) { *os << "v=" << r.v; }
};

class DerivedValues : public ::testing::TestWithParam<DerivedRow> {};

// New attributes start at 0, so one flat modifier of r.v makes v the value of the attribute.
TEST_P(DerivedValues, FollowTheAttribute) {
    const DerivedRow& r = GetParam();
    StrengthAttribute str;
    AgilityAttribute agi;
    IntelligenceAttribute intl;
    str.ModifyAttribute(StatModifier(r.v, T::Flat));
    agi.ModifyAttribute(StatModifier(r.v, T::Flat));
    intl.ModifyAttribute(StatModifier(r.v, T::Flat));

    EXPECT_EQ(str.MaxHealth.Value(), r.maxHealth);
    // Three physical and three magical resistances share one column, as they follow the same curve
    // from their own attribute.
    for (Stat* s : {&str.DazeResistance, &str.PoisonResistance, &str.BleedResistance, &intl.FireResistance,
                    &intl.FreezeResistance, &intl.CurseResistance})
        EXPECT_EQ(s->Value(), r.resistance);
    EXPECT_EQ(str.CritDamage.Value(), r.critDamage);
    EXPECT_EQ(intl.MagicalCrit.Value(), r.critDamage);
    EXPECT_EQ(agi.MaxStamina.Value(), r.maxStamina);
    EXPECT_EQ(agi.StaminaRegeniration.Value(), r.staminaRegen);
    EXPECT_EQ(agi.CritChance.Value(), r.critChance);
    EXPECT_EQ(agi.dodgeChance.Value(), r.dodge);
    EXPECT_EQ(intl.MaxMana.Value(), r.maxMana);
    EXPECT_EQ(intl.ManaRegeniration.Value(), r.manaRegen);
}

// Health fits 8 + 6v, stamina 16 + 3v and mana 10 + 4v. Critical damage fits 0.6 + 0.075v rounded
// to one decimal: v = 2 gives 0.75, read as 0.8, and v = 3 gives 0.825, also read as 0.8. The
// chances level off and lose their fraction: at v = 1 the critical chance is 3 / 1.03 = 2.91, read
// as 2.
INSTANTIATE_TEST_SUITE_P(Table, DerivedValues,
                         ::testing::Values(DerivedRow{0, 8, 0, 0.6f, 16, 4, 0, 0, 10, 1},
                                           DerivedRow{1, 14, 0, 0.7f, 19, 4.6f, 2, 1, 14, 1.6f},
                                           DerivedRow{2, 20, 0, 0.8f, 22, 5.2f, 5, 2, 18, 2.2f},
                                           DerivedRow{3, 26, 0.1f, 0.8f, 25, 5.8f, 8, 4, 22, 2.8f},
                                           DerivedRow{5, 38, 0.1f, 1.0f, 31, 7, 13, 6, 30, 4},
                                           DerivedRow{10, 68, 0.2f, 1.4f, 46, 10, 23, 13, 50, 7},
                                           DerivedRow{20, 128, 0.4f, 2.1f, 76, 16, 37, 23, 90, 13}));

TEST(Attributes, CritDamageAtStrength30IsTheSameOnEveryProcessor) {
    // 0.075f * 30 rounded to float, plus 0.6f, is 2.8499999 and reads 2.8. A fused multiply-add skips
    // the intermediate rounding and gives 2.8500001, which reads 2.9.
    StrengthAttribute str;
    str.ModifyAttribute(StatModifier(30, T::Flat));
    EXPECT_EQ(str.CritDamage.Value(), 2.8f);
    IntelligenceAttribute intl;
    intl.ModifyAttribute(StatModifier(30, T::Flat));
    EXPECT_EQ(intl.MagicalCrit.Value(), 2.8f);
}

TEST(Attributes, PercentagesApproachButNeverReachOneHundred) {
    AgilityAttribute agi;
    // On the curve 3v / (1 + 0.03v) a million gives 99.997. Cutting the fraction makes that 99,
    // where rounding would reach 100.
    agi.ModifyAttribute(StatModifier(1e6f, T::Flat));
    EXPECT_EQ(agi.CritChance.Value(), 99.0f);
    EXPECT_EQ(agi.dodgeChance.Value(), 99.0f);
}

TEST(Attributes, ModifyingAndRemovingBySourceRecalculates) {
    StrengthAttribute str;
    str.ModifyAttribute(StatModifier(4, T::Flat));
    EXPECT_EQ(str.MaxHealth.Value(), 32.0f);
    // Kept in a variable because RemoveAttribute needs the same modifier again. The point is worth
    // 6 health, from 32 to 38 and back.
    StatModifier point(1, T::Flat);
    str.ModifyAttribute(point);
    EXPECT_EQ(str.MaxHealth.Value(), 38.0f);
    str.RemoveAttribute(point);
    EXPECT_EQ(str.MaxHealth.Value(), 32.0f);

    AgilityAttribute agi;
    const ModifierSource item = ModifierSource::New();
    agi.ModifyAttribute(StatModifier(8, T::Flat));
    // Only this modifier carries the source, so removing by source takes away the 2 and leaves the
    // 8. Stamina falls from 16 + 3 * 10 = 46 to 16 + 3 * 8 = 40.
    agi.ModifyAttribute(StatModifier(2, T::Flat, item));
    EXPECT_EQ(agi.MaxStamina.Value(), 46.0f);
    EXPECT_EQ(agi.CritChance.Value(), 23.0f);
    agi.RemoveAttribute(item);
    EXPECT_EQ(agi.GetBaseValue(), 8.0f);
    EXPECT_EQ(agi.MaxStamina.Value(), 40.0f);
    EXPECT_EQ(agi.CritChance.Value(), 19.0f);   // 24 / 1.24 = 19.35
    EXPECT_EQ(agi.dodgeChance.Value(), 10.0f);  // 12 / 1.12 = 10.7
}

TEST(Attributes, MakeAbsoluteRecalculatesOnlyForStrength) {
    StrengthAttribute str;
    AgilityAttribute agi;
    IntelligenceAttribute intl;
    // Writing the base value directly doesn't touch the derived statistics.
    str.AttributeStat().baseValue = 5;
    agi.AttributeStat().baseValue = 5;
    intl.AttributeStat().baseValue = 5;
    // A recalculating call with nothing to remove brings the derived values up to v = 5.
    str.RemoveLast();
    agi.RemoveLast();
    intl.RemoveLast();
    ASSERT_EQ(intl.MaxMana.Value(), 30.0f);

    str.MakeAbsolute();
    agi.MakeAbsolute();
    intl.MakeAbsolute();
    // Strength reads its value for v = 0, while the other two keep their values for v = 5 although
    // the attribute itself is back at 0.
    EXPECT_EQ(str.MaxHealth.Value(), 8.0f);
    EXPECT_EQ(agi.MaxStamina.Value(), 31.0f);
    EXPECT_EQ(intl.MaxMana.Value(), 30.0f);
    EXPECT_EQ(intl.GetBaseValue(), 0.0f);

    // The next change recalculates from the new state: 10 + 4 * 1 = 14. Had the old 5 survived,
    // this would be 34.
    intl.ModifyAttribute(StatModifier(1, T::Flat));
    EXPECT_EQ(intl.MaxMana.Value(), 14.0f);
}

TEST(Attributes, ClearAndRemoveLastOnAnEmptyAttribute) {
    IntelligenceAttribute intl;
    intl.ModifyAttribute(StatModifier(5, T::Flat));
    intl.ClearAttribute();
    EXPECT_EQ(intl.GetBaseValue(), 0.0f);
    EXPECT_EQ(intl.MaxMana.Value(), 30.0f);  // not recalculated
    // The return value tells whether a modifier was removed, not whether anything was
    // recalculated.
    EXPECT_FALSE(intl.RemoveLast());
    EXPECT_EQ(intl.MaxMana.Value(), 10.0f);  // but this recalculates

    StrengthAttribute str;
    str.MaxHealth.baseValue = 250;  // a value from scene data stays until the first recalculation
    EXPECT_EQ(str.MaxHealth.Value(), 250.0f);
    EXPECT_FALSE(str.RemoveLast());
    EXPECT_EQ(str.MaxHealth.Value(), 8.0f);
}

// Recalculation replaces the base value of a derived statistic and must keep modifiers added to it
// directly, even those added earlier: 13 from v = 10 plus 5 gives 18.
TEST(Attributes, DerivedStatisticsKeepTheirOwnModifiers) {
    AgilityAttribute agi;
    agi.dodgeChance.AddModifier(StatModifier(5, T::Flat));
    agi.ModifyAttribute(StatModifier(10, T::Flat));
    EXPECT_EQ(agi.dodgeChance.Value(), 18.0f);
}

}  // namespace
