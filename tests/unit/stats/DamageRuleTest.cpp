/*
 * Tests the arithmetic of a hit and the experience needed for a level. A hit has a physical and a
 * magic part; each is scaled by the factor of its own protection, and their sum is cut to a whole
 * number. The table pins the curve of that factor, and the single tests cover the edges: negative,
 * infinite and NaN input, and levels outside the experience table.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "stats/DamageRule.h"
#include "stats/ExperienceTable.h"

namespace {

struct ProtectionRow {
    float protection;
    float factor;
    float ten;
    float twentyFive;
    // GoogleTest calls this to describe the row in a failure message.
    friend void PrintTo(const ProtectionRow& r, std::ostream* os) { *os << "protection=" << r.protection; }
};

class ProtectionFactors : public ::testing::TestWithParam<ProtectionRow> {};

TEST_P(ProtectionFactors, ReduceAHit) {
    const ProtectionRow& r = GetParam();
    // The factors in the table are rounded to three decimals, hence this tolerance.
    EXPECT_NEAR(DamageRule::ProtectionFactor(r.protection), r.factor, 5e-4);
    EXPECT_EQ(DamageRule::Damage(10, r.protection, 0, 0), r.ten);
    EXPECT_EQ(DamageRule::Damage(25, r.protection, 0, 0), r.twentyFive);
    EXPECT_EQ(DamageRule::Damage(0, 0, 10, r.protection), r.ten);  // magic follows the same curve
}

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
    EXPECT_EQ(DamageRule::Damage(10, -5, 0, 0), 13.0f);  // factor 1 + 0.35 / 0.9755 = 1.359
}

TEST(DamageRule, PartsAreSummedThenTruncated) {
    EXPECT_EQ(DamageRule::Damage(0.9f, 0, 0, 0), 0.0f);
    // Two halves make 1 because the cut comes after the sum; cutting each part first would give 0.
    EXPECT_EQ(DamageRule::Damage(0.5f, 0, 0.5f, 0), 1.0f);
    EXPECT_EQ(DamageRule::Damage(9.9f, 0, 0, 0), 9.0f);
    // A negative damage base (a very low enemy level) counts as nothing and does not eat the other part.
    EXPECT_EQ(DamageRule::Part(-7, 0), 0.0f);
    EXPECT_EQ(DamageRule::Damage(-7, 0, 3, 0), 3.0f);
    EXPECT_EQ(DamageRule::Damage(0, 40, 0, -250), 0.0f);
    // Infinite protection stops the hit entirely, and a part that is not a number counts as
    // nothing, so the magic part's 4 still arrives.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(DamageRule::Damage(10, inf, 0, 0), 0.0f);
    EXPECT_EQ(DamageRule::Damage(std::numeric_limits<float>::quiet_NaN(), 0, 4, 0), 4.0f);
}

// Every entry is checked by levelling up through it (PlayerStatTest); these are the levels outside it.
TEST(ExperienceTable, LevelsOutsideTheTableReadItsEnds) {
    // From level 15 up the last entry applies, from 0 down the first. The smallest int is included
    // because subtracting 1 from it to form an index would overflow.
    const struct {
        int level, need;
    } cases[] = {{15, 7400},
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

}  // namespace
