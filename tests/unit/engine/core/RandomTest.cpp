/*
 * Checks that a seeded generator stays in range and replays from its seed, and that a scripted
 * source can feed the shared Random.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/SeededRandom.h"

using namespace engine;

TEST(Random, SeededDrawsStayInTheirRangesAndReplay) {
    SeededRandom a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // Int leaves out its upper bound, so 6 is the largest draw, while Real and Unit may return
        // theirs.
        int v = a.Int(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawLow |= v == 3;
        sawHigh |= v == 6;
        float f = a.Real(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 5.0f);
        float u = a.Unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        // Must mirror the draws from a, kind for kind, or the two states drift apart and the
        // NextU32 comparison fails.
        b.Int(3, 7), b.Real(-2.0f, 5.0f), b.Unit();
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(a.NextU32(), b.NextU32());
    EXPECT_EQ(a.Int(5, 5), 5);  // empty range gives its start
}

TEST(Random, ScriptedSourceFeedsTheSharedGenerator) {
    auto old =
        Random::SetSource(std::make_unique<ScriptedRandom>(std::initializer_list<double>{2, 0.5, 9, 0.25}));
    EXPECT_EQ(Random::Range(0, 5), 2);
    EXPECT_FLOAT_EQ(Random::Value(), 0.5f);
    // The scripted 9 becomes 4, as 5 itself is outside the range.
    EXPECT_EQ(Random::Range(0, 5), 4);  // clamped into the range
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.25f);
    auto& scripted = static_cast<ScriptedRandom&>(Random::Source());
    // The four scripted values are used up, so this draw counts as overdrawn.
    Random::Range(0, 3);
    EXPECT_EQ(scripted.Overdrawn(), 1);
    Random::SetSource(std::move(old));
}
