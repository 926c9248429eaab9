#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/BotHands.h"
#include "autoplay/BotMap.h"
#include "autoplay/BotPanels.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputRecorder.h"

namespace {

// A 10 x 10 area with a wall across x = 0 from y = -5 to 3.5 and a door leaf above it to the top: the
// leaf closes the way from left to right unless it is an opening.
bool Walls(engine::Vec2 p, float r, uint32_t) {
    const bool wall = std::fabs(p.x) < 0.5f + r && p.y < 3.5f + r;
    const bool leaf = std::fabs(p.x) < 0.5f + r && std::fabs(p.y - 4.5f) < 1.0f + r;
    return wall || leaf;
}

}  // namespace

TEST(BotMap, SteersRoundWallsAndThroughOpenings) {
    BotMap map;
    map.graph().SetObstacleProbe(Walls);
    const engine::Bounds area = engine::Bounds::FromMinMax({-5, -5}, {5, 5});
    map.Scan(area, 0.5f, 0.25f, 1, {});
    EXPECT_TRUE(map.Covers({4, 4}));
    EXPECT_FALSE(map.Covers({6, 0}));
    // Leaf shut: no route.
    EXPECT_EQ(map.Steer({-3, 0}, {3, 0}, 0.3f, true), engine::Vec2{});
    // As an opening the leaf is a way: the route heads up toward the gap, not straight into the wall.
    map.Scan(area, 0.5f, 0.25f, 1, {engine::Bounds::FromMinMax({-0.5f, 3.25f}, {0.5f, 5.5f})});
    const engine::Vec2 d = map.Steer({-3, 0}, {3, 0}, 0.3f, true);
    EXPECT_GT(d.y, 0.3f) << d.x << "," << d.y;
    EXPECT_NEAR(std::hypot(d.x, d.y), 1.0f, 1e-4);
    EXPECT_FALSE(map.route().error);
    EXPECT_EQ(map.Steer({3, 0}, {3.1f, 0}, 0.3f, false), engine::Vec2{}) << "there already";
}

// A wall across x = 0 with a one-cell gap from y = -0.5 to 0.5: found wherever the area is centred,
// since node middles keep to whole multiples of the node size.
TEST(BotMap, AOneCellGapIsFoundWhereverTheAreaStands) {
    auto gap = [](engine::Vec2 p, float r, uint32_t) { return std::fabs(p.x) < 0.5f + r && std::fabs(p.y) > 0.5f - r; };
    for (float offset : {0.0f, 0.13f, 0.25f, 0.37f, -0.41f}) {
        BotMap map;
        map.graph().SetObstacleProbe(gap);
        map.Scan(engine::Bounds::FromMinMax({-5 + offset, -5 + offset}, {5 + offset, 5 - offset}), 0.5f, 0.3f, 1, {});
        const engine::Vec2 d = map.Steer({-3, 0}, {3, 0}, 0.3f, true);
        EXPECT_FALSE(map.route().error) << "offset " << offset << ": " << map.route().errorLog;
        EXPECT_GT(d.x, 0.9f) << "offset " << offset;
    }
}

// The hands feed only what changed, rounded so a recording replays to the same bits.
TEST(BotHands, FeedChangesOnlyAndRoundValues) {
    engine::World world;
    engine::InputActions::Reset();
    engine::InputRecorder::Start();
    BotHands hands("QuickSlot1");
    BotCommand walk;
    walk.move = {0.7071068f, 0.7071068f};
    hands.Apply(walk);
    hands.Apply(walk);
    BotCommand swing = walk;
    swing.attack = true;
    swing.roll = true;
    swing.drink = true;
    hands.Apply(swing);
    hands.Release();
    engine::InputRecorder::Stop();
    const std::string text = engine::InputRecorder::ScriptText();
    EXPECT_EQ(text,
              "# recorded input\n"
              "0.000000 value Move 0.70703125 0.70703125\n"
              "0.000000 press Attack\n"
              "0.000000 tap Roll\n"
              "0.000000 tap QuickSlot1\n"
              "0.000000 value Move 0 0\n"
              "0.000000 release Attack\n");
    EXPECT_EQ(BotHands::Rounded({0.1f, -0.999f}), (engine::Vec2{0.1015625f, -1.0f}));
    engine::InputActions::Reset();
}

TEST(BotPanels, TheFirstWantedButtonOnScreenByTextOrPicture) {
    const std::vector<BotPanels::SeenButton> shown = {
        {"Settings", "ui/button", {100, 100}}, {"", "ui/button_plus", {200, 100}}, {"New game", "ui/button", {300, 100}}};
    EXPECT_EQ(BotPanels::Pick(shown, {"Continue", "New game", "Settings"})->middle.x, 300);
    EXPECT_EQ(BotPanels::Pick(shown, {"icon:ui/button_plus", "New game"})->middle.x, 200);
    EXPECT_EQ(BotPanels::Pick(shown, {"icon:ui/button_minus", ""}), nullptr) << "an empty text is no button's";
    EXPECT_EQ(BotPanels::Pick({}, {"New game"}), nullptr);
}
