/*
 * Feeds FrameStats known frame times and phase times and checks its percentiles and its report
 * text.
 */
#include <gtest/gtest.h>

#include "engine/app/FrameStats.h"

using namespace engine;

TEST(FrameStats, PercentilesAndPhaseShares) {
    FrameStats stats;
    EXPECT_EQ(stats.Percentile(0.5), 0.0) << "no frames";
    // 100 frames of 1 ms to 100 ms, in a shuffled order.
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so each value from 1 to 100 comes up once: 1, 38, 75, 12 and
        // so on.
        const int ms = (i * 37) % 100 + 1;
        World::PhaseTimes p;
        // The phases add up to 1.0, so each one reads directly as its share.
        p.input = 0.1;
        p.fixedSteps = 0.2;
        p.update = 0.3;
        p.animation = 0.1;
        p.render = 0.3;
        stats.Add(ms / 1000.0, p);
    }
    EXPECT_DOUBLE_EQ(stats.Percentile(0.5), 0.050);
    EXPECT_DOUBLE_EQ(stats.Percentile(0.99), 0.099);
    EXPECT_DOUBLE_EQ(stats.Percentile(1.0), 0.100);
    EXPECT_DOUBLE_EQ(stats.Percentile(0.0), 0.001);
    EXPECT_EQ(stats.Report(),
              "frame stats: frames 100 median 50.000 ms p99 99.000 ms worst 100.000 ms; input 10.0% fixed 20.0% "
              "update 30.0% animation 10.0% render 30.0%");
}
