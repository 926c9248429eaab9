/*
 * Checks the plain arithmetic of combat and levels: how protection shrinks a hit, how much
 * experience a level needs, and how enemy kinds grow with their level. A hit has a physical and a
 * magical part, each scaled by its own protection factor; the parts are added and the sum is cut
 * to a whole number. The tests need no world, and they dwell on the ends of the ranges, where a
 * raw formula would heal, overflow or yield NaN.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "stats/DamageRule.h"
#include "stats/ExperienceTable.h"
#include "stats/LevelScaling.h"

namespace {

// The factor expected at a protection value, and the damage it leaves of a hit of 10 and of 25.
struct ProtectionRow {
    float protection;
    float factor;
    float ten;
    float twentyFive;
    friend void PrintTo(const ProtectionRow& r, std::ostream* os) { *os << "protection=" << r.protection; }
};

class ProtectionFactors : public ::testing::TestWithParam<ProtectionRow> {};

TEST_P(ProtectionFactors, ReduceAHit) {
    const ProtectionRow& r = GetParam();
    // The table holds the factor to three decimals, hence the tolerance. The damages below are
    // whole numbers and can be compared exactly.
    EXPECT_NEAR(DamageRule::ProtectionFactor(r.protection), r.factor, 5e-4);
    EXPECT_EQ(DamageRule::Damage(10, r.protection, 0, 0), r.ten);
    EXPECT_EQ(DamageRule::Damage(25, r.protection, 0, 0), r.twentyFive);
    EXPECT_EQ(DamageRule::Damage(0, 0, 10, r.protection), r.ten);  // magic follows the same curve
}

// The rows fit 1 - 0.07p / (1 + 0.0049p), held at 0 or above. At p = 3 that is 0.793, so 25
// becomes 19.8 and is cut to 19. It crosses zero near p = 15.36, between the rows 15 and 15.4. At
// -250 the divisor is negative, which turns the result far below zero, so it also counts as 0.
INSTANTIATE_TEST_SUITE_P(Table, ProtectionFactors,
                         ::testing::Values(ProtectionRow{0, 1, 10, 25}, ProtectionRow{1, 0.930f, 9, 23},
                                           ProtectionRow{3, 0.793f, 7, 19}, ProtectionRow{5, 0.658f, 6, 16},
                                           ProtectionRow{8, 0.461f, 4, 11}, ProtectionRow{10, 0.333f, 3, 8},
                                           ProtectionRow{12, 0.207f, 2, 5}, ProtectionRow{15, 0.022f, 0, 0},
                                           // Past the curve's zero a hit would heal: it deals nothing.
                                           ProtectionRow{15.4f, 0, 0, 0}, ProtectionRow{40, 0, 0, 0},
                                           ProtectionRow{10000, 0, 0, 0}, ProtectionRow{-250, 0, 0, 0}));

TEST(DamageRule, NegativeProtectionAboveTheSingularityAmplifies) {
    EXPECT_GT(DamageRule::ProtectionFactor(-5), 1.0f);
    // The divisor is 1 - 0.0049 * 5 = 0.9755. The hit of 10 grows to 13.59 and is cut to 13.
    EXPECT_EQ(DamageRule::Damage(10, -5, 0, 0), 13.0f);  // factor 1 + 0.35 / 0.9755 = 1.359
}

TEST(DamageRule, PartsAreSummedThenTruncated) {
    EXPECT_EQ(DamageRule::Damage(0.9f, 0, 0, 0), 0.0f);
    // Cutting the parts before adding them would give 0 + 0 here instead of 1.
    EXPECT_EQ(DamageRule::Damage(0.5f, 0, 0.5f, 0), 1.0f);
    EXPECT_EQ(DamageRule::Damage(9.9f, 0, 0, 0), 9.0f);
    // A negative damage base (a very low enemy level) counts as nothing and does not eat the other part.
    EXPECT_EQ(DamageRule::Part(-7, 0), 0.0f);
    EXPECT_EQ(DamageRule::Damage(-7, 0, 3, 0), 3.0f);
    EXPECT_EQ(DamageRule::Damage(0, 40, 0, -250), 0.0f);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(DamageRule::Damage(10, inf, 0, 0), 0.0f);
    // An infinite protection or a NaN base makes its own part 0; the other part still counts, so
    // the sum can't become NaN.
    EXPECT_EQ(DamageRule::Damage(std::numeric_limits<float>::quiet_NaN(), 0, 4, 0), 4.0f);
}

// Level 1 reads the first entry and levels from 15 up read the last. The smallest int is included
// because subtracting 1 from it before the range check would overflow.
TEST(ExperienceTable, LevelsOutsideTheTableReadItsEnds) {
    const struct {
        int level, need;
    } cases[] = {{1, 220},
                 {2, 440},
                 {5, 1300},
                 {14, 6220},
                 {15, 7400},
                 {16, 7400},
                 {25, 7400},
                 {1000, 7400},
                 {0, 220},
                 {-3, 220},
                 {std::numeric_limits<int>::min(), 220}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExperienceTable::NeedFor(ExperienceTable::kDefault, c.level), c.need) << c.level;
    }
}

TEST(LevelScaling, KindsScaleTheirStatistics) {
    // The arguments are the level, the health bonus and the damage bonus.
    const LevelScaling ogre = LevelScaling::Ogre(3, 2, 1.5f);
    EXPECT_EQ(ogre.maxHealth, 47.0f);  // 2 * 3 + 41
    EXPECT_EQ(ogre.physicalDamage, 10.5f);
    EXPECT_EQ(ogre.physicalProtection, 3.0f);
    EXPECT_EQ(ogre.magicProtection, 5.0f);

    const LevelScaling goblin = LevelScaling::Goblin(2, 1.5f, 0.5f);
    EXPECT_EQ(goblin.maxHealth, 15.0f);
    EXPECT_EQ(goblin.physicalDamage, 9.0f);
    // An empty optional means that the kind doesn't scale this statistic, so a caller can tell
    // that apart from a protection of 0.
    EXPECT_FALSE(goblin.physicalProtection.has_value());
    EXPECT_FALSE(goblin.magicProtection.has_value());
    EXPECT_FLOAT_EQ(LevelScaling::GoblinPoisonChance(2), 0.3f);

    const LevelScaling rat = LevelScaling::Rat(4, 1, 1);
    EXPECT_EQ(rat.maxHealth, 28.0f);
    EXPECT_EQ(rat.physicalDamage, 14.0f);

    const struct {
        int level;
        float protection;
    } orcs[] = {{1, 0}, {3, 0}, {4, 1}, {10, 7}};
    // Protection grows by one per level above 3 and stays at 0 up to there: level 10 gives 7. The
    // bonuses are 0 because they play no part in it.
    for (const auto& c : orcs) EXPECT_EQ(LevelScaling::Orc(c.level, 0, 0).physicalProtection, c.protection);
    const LevelScaling orc = LevelScaling::Orc(2, 3, 2);
    EXPECT_EQ(orc.maxHealth, 27.0f);
    EXPECT_EQ(orc.physicalDamage, 9.0f);
    EXPECT_FALSE(orc.magicProtection.has_value());

    const LevelScaling boss = LevelScaling::Boss(5);
    EXPECT_EQ(boss.maxHealth, 280.0f);  // (9 + 3) * 5 + 220
    EXPECT_EQ(boss.physicalDamage, 25.0f);
    EXPECT_EQ(boss.physicalProtection, 9.0f);
    EXPECT_EQ(boss.magicProtection, 7.0f);
    // At level 1 the scaled part is (1.8 + 3) * 1 = 4.8. The expected value is added in the same
    // order and precision, since the comparison is exact.
    EXPECT_EQ(LevelScaling::Boss(1).maxHealth, 4.8f + 220.0f);  // narrowed to float before the 220
}

}  // namespace
