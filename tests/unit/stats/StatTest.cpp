/*
 * Checks how a Stat turns a base value and a list of modifiers into its final value. The modifiers
 * are kept sorted by order, applied in that sequence, and the result is rounded to a tenth. It is
 * then cached, so the tests also count when it is worked out anew: at the first read after the
 * base or the list has changed. The others cover which modifier a removal takes, which depends on
 * identity, source or position and not on equal numbers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "stats/ModifierSource.h"
#include "stats/Stat.h"
#include "stats/StatModifier.h"

namespace {

using T = StatModifierType;

struct ModSpec {
    float value;
    T type;
};

// A base, its modifiers in the order they are added, and the value to expect. PrintTo makes a
// failure show the name, where GoogleTest would otherwise print raw bytes.
struct ValueCase {
    std::string name;
    float base;
    std::vector<ModSpec> mods;
    float expected;
    friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }
};

class StatValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StatValue, MatchesWorkedExample) {
    const ValueCase& c = GetParam();
    Stat stat(c.base);
    for (const ModSpec& m : c.mods) stat.AddModifier(StatModifier(m.value, m.type));
    EXPECT_EQ(stat.Value(), c.expected);  // exact: the value is rounded to a tenth in float
}

// Neighbouring PercentAdd modifiers are summed before they multiply: 14 * (1 + 0.5 + 0.25) = 24.5,
// where one after the other would give 26.25. The case names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Examples, StatValue,
    ::testing::Values(
        ValueCase{"NoModifiers", 10, {}, 10.0f}, ValueCase{"Flat", 10, {{4, T::Flat}}, 14.0f},
        ValueCase{"PercentAddRunIsSummed",
                  10,
                  {{4, T::Flat}, {0.5f, T::PercentAdd}, {0.25f, T::PercentAdd}},
                  24.5f},
        // 14 * 1.5 * 1.5 * 1.1 is 34.650002 in float, which rounds up.
        ValueCase{"PercentMultEachApart",
                  10,
                  {{4, T::Flat}, {0.5f, T::PercentAdd}, {0.5f, T::PercentMult}, {0.1f, T::PercentMult}},
                  34.7f},
        ValueCase{"NegativePercent", 10, {{-0.5f, T::PercentAdd}}, 5.0f},
        // Sorting puts Flat first whatever the order of addition.
        ValueCase{
            "FlatSortedFirst", 10, {{0.5f, T::PercentMult}, {0.5f, T::PercentAdd}, {4, T::Flat}}, 31.5f},
        // Ties to even after widening: 0.25, 0.75 and 2.25 are exact in float.
        ValueCase{"TieDown", 0.25f, {}, 0.2f}, ValueCase{"TieUp", 0.75f, {}, 0.8f},
        ValueCase{"TieDownAgain", 2.25f, {}, 2.2f}, ValueCase{"NegativeTie", -0.25f, {}, -0.2f},
        // 1.05f is 1.0499999523..., so it is not a tie.
        ValueCase{"NotATie", 1.05f, {}, 1.0f}, ValueCase{"LargeValue", 123456.78f, {}, 123456.8f}),
    [](const auto& info) { return info.param.name; });

/// Counts how often the final value is worked out, so a read that should come from the cache shows.
class CountingStat : public Stat {
  public:
    using Stat::Stat;
    mutable int computed = 0;

  protected:
    // Counts and then delegates, so the value itself stays that of Stat. The counter is mutable
    // because this method is const.
    float CalculateFinalValue() const override {
        ++computed;
        return Stat::CalculateFinalValue();
    }
};

// baseValue can be written directly, with no call that could mark the cache as stale, so a read
// has to notice a differing base by itself. Four reads see three bases, hence three calculations.
TEST(Stat, BaseChangeIsNoticedWithoutAnyModifierChange) {
    CountingStat stat(5);
    EXPECT_EQ(stat.Value(), 5.0f);
    stat.baseValue = 7;
    EXPECT_EQ(stat.Value(), 7.0f);
    stat.SETBASE(2.25f);
    EXPECT_EQ(stat.Value(), 2.2f);
    EXPECT_EQ(stat.Value(), 2.2f);
    EXPECT_EQ(stat.computed, 3);
}

TEST(Stat, ValueIsWorkedOutOnceAfterEachChange) {
    CountingStat stat(10);
    StatModifier flat(4, T::Flat);
    stat.AddModifier(flat);
    EXPECT_EQ(stat.computed, 0) << "not before the first read";
    EXPECT_EQ(stat.Value(), 14.0f);
    EXPECT_EQ(stat.Value(), 14.0f);
    EXPECT_EQ(stat.computed, 1);
    EXPECT_TRUE(stat.RemoveModifier(flat));
    EXPECT_EQ(stat.Value(), 10.0f);
    EXPECT_EQ(stat.computed, 2);
    // Adding and removing without a read in between costs one calculation, at the next read.
    stat.AddModifier(StatModifier(0.5f, T::PercentAdd));
    EXPECT_TRUE(stat.RemoveLast());
    EXPECT_EQ(stat.Value(), 10.0f);
    EXPECT_EQ(stat.computed, 3) << "a removal is a change even when the value comes out the same";
}

TEST(Stat, RemovalsThatFindNothingKeepTheCachedValue) {
    CountingStat stat(10);
    const ModifierSource owner = ModifierSource::New();
    stat.AddModifier(StatModifier(1, T::Flat));
    EXPECT_EQ(stat.Value(), 11.0f);
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(owner));
    EXPECT_FALSE(stat.RemoveModifier(StatModifier(1, T::Flat)));  // equal fields, another modifier
    EXPECT_EQ(stat.Value(), 11.0f);
    EXPECT_EQ(stat.computed, 1);

    CountingStat empty(3);
    EXPECT_EQ(empty.Value(), 3.0f);
    // Clearing an empty list reports true, while RemoveLast reports false because there was
    // nothing to take. Neither makes the cache stale.
    EXPECT_TRUE(empty.RemoveAllModifiers());
    EXPECT_FALSE(empty.RemoveLast());
    EXPECT_EQ(empty.Value(), 3.0f);
    EXPECT_EQ(empty.computed, 1);
}

TEST(Stat, RemoveModifierTakesThatVeryModifierOrACopy) {
    Stat stat(10);
    StatModifier a(2, T::Flat);
    StatModifier b(2, T::Flat);
    stat.AddModifier(a);
    stat.AddModifier(b);
    // A copy keeps the identity of its original, so it takes out b and leaves a, although the two
    // have equal fields.
    StatModifier copyOfB = b;
    EXPECT_TRUE(stat.RemoveModifier(copyOfB));
    ASSERT_EQ(stat.statModifiers().size(), 1u);
    EXPECT_TRUE(stat.statModifiers()[0] == a);
    EXPECT_FALSE(stat.RemoveModifier(b));
    EXPECT_EQ(stat.Value(), 12.0f);
}

// PercentAdd has order 20 and Flat 10, so the percentage is removed in both rounds, even when the
// flat one was added later.
TEST(Stat, RemoveLastTakesTheHighestOrderThenTheLastAdded) {
    for (bool percentFirst : {false, true}) {
        Stat stat(10);
        StatModifier flat(1, T::Flat);
        StatModifier percent(0.2f, T::PercentAdd);
        if (percentFirst) {
            stat.AddModifier(percent);
            stat.AddModifier(flat);
        } else {
            stat.AddModifier(flat);
            stat.AddModifier(percent);
        }
        EXPECT_TRUE(stat.RemoveLast());
        ASSERT_EQ(stat.statModifiers().size(), 1u);
        EXPECT_TRUE(stat.statModifiers()[0] == flat);
        EXPECT_EQ(stat.Value(), 11.0f);
    }
    Stat same;
    StatModifier first(1, T::Flat), second(2, T::Flat);
    same.AddModifier(first);
    same.AddModifier(second);
    EXPECT_TRUE(same.RemoveLast());
    EXPECT_TRUE(same.statModifiers()[0] == first);
}

TEST(Stat, ModifiersOfOneOrderKeepTheOrderTheyWereAdded) {
    // In float arithmetic 1e8 + 1 loses the 1, so the order of equal-order modifiers shows in the value.
    Stat lost(0), kept(0);
    // Near 1e8 neighbouring floats are 8 apart, so 1e8 + 1 is 1e8 again and the sum ends at 0.
    // Adding the 1 last keeps it.
    for (float v : {1e8f, 1.0f, -1e8f}) lost.AddModifier(StatModifier(v, T::Flat));
    for (float v : {1e8f, -1e8f, 1.0f}) kept.AddModifier(StatModifier(v, T::Flat));
    EXPECT_EQ(lost.Value(), 0.0f);
    EXPECT_EQ(kept.Value(), 1.0f);
    std::vector<float> order;
    for (const StatModifier& m : lost.statModifiers()) order.push_back(m.Value());
    EXPECT_EQ(order, (std::vector<float>{1e8f, 1.0f, -1e8f}));
}

TEST(Stat, ExplicitOrdersDecideEvaluation) {
    // A Flat placed after a PercentMult, and two PercentAdd split by it, apply separately.
    Stat late(10);
    // Order 40 puts the flat 5 behind the PercentMult with its default 30: 10 * 2 + 5 = 25, not
    // (10 + 5) * 2 = 30.
    late.AddModifier(StatModifier(5, T::Flat, 40));
    late.AddModifier(StatModifier(1, T::PercentMult));
    EXPECT_EQ(late.Value(), 25.0f);
    EXPECT_EQ(late.statModifiers()[0].Order(), 30);

    Stat split(10);
    split.AddModifier(StatModifier(0.5f, T::PercentAdd, 20));
    split.AddModifier(StatModifier(0.5f, T::PercentAdd, 30));
    // Added last but sorted between the two percentages, it ends the first run, so they are no
    // longer summed.
    split.AddModifier(StatModifier(2, T::Flat, 25));
    EXPECT_EQ(split.Value(), 25.5f);  // (10 * 1.5 + 2) * 1.5
}

TEST(Stat, SourcesAreComparedByIdentity) {
    ModifierSource::Identity item;
    ModifierSource::Identity copyOfItem = item;  // a copy is another maker
    EXPECT_FALSE(item.Get() == copyOfItem.Get());
    EXPECT_FALSE(item.Get().IsNone());

    Stat stat(10);
    stat.AddModifier(StatModifier(1, T::Flat, item));
    stat.AddModifier(StatModifier(0.5f, T::PercentAdd, item));
    stat.AddModifier(StatModifier(2, T::Flat, copyOfItem));
    stat.AddModifier(StatModifier(3, T::Flat));
    // (10 + 1 + 2 + 3) * 1.5 = 24. Removing the item's two modifiers leaves 10 + 2 + 3 = 15, and
    // removing the 3 without a source leaves 12.
    EXPECT_EQ(stat.Value(), 24.0f);
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(item));
    EXPECT_EQ(stat.Value(), 15.0f);
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(ModifierSource{}));  // those made without a source
    EXPECT_EQ(stat.Value(), 12.0f);
    ASSERT_EQ(stat.statModifiers().size(), 1u);
    EXPECT_TRUE(stat.statModifiers()[0].Source() == copyOfItem.Get());
}

TEST(Stat, ConstructorsSetOrderFromTypeUnlessGiven) {
    const ModifierSource src = ModifierSource::New();
    struct Case {
        StatModifier mod;
        int order;
        bool hasSource;
    };
    // The type gives 10, 20 or 30, and an order passed in wins over it. The cases without a source
    // must not match src.
    const Case cases[] = {{StatModifier(1, T::Flat), 10, false},
                          {StatModifier(1, T::PercentAdd, src), 20, true},
                          {StatModifier(1, T::PercentMult), 30, false},
                          {StatModifier(1, T::Flat, 7), 7, false},
                          {StatModifier(1, T::PercentMult, 3, src), 3, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.mod.Order(), c.order);
        EXPECT_EQ(c.mod.Source() == src, c.hasSource);
    }
}

}  // namespace
