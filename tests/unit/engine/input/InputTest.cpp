/*
 * Feeds raw keys, pointers, text and gamepad input through the Inject calls, steps a World and
 * reads the result back. Fed input waits for the next Step; after it, presses, releases, pointer
 * events and typed text show for that frame, while held keys and fingers stay until something lets
 * them go. Each test builds its own World, and a new one begins with nothing held, so only the
 * axis table, which reuses a World from row to row, has to reset by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {
// The keys are all fed before the same frame, and both axes are then read from it.
struct AxisCase {
    std::vector<Key> held;
    float horizontal, vertical;
};
}  // namespace

TEST(InputAxes, KeysGiveRawMinusOneZeroOne) {
    // Two keys for the same direction do not add up: A with LeftArrow stays at -1. Letters and
    // arrows feed one axis together, so DownArrow and W cancel.
    const std::vector<AxisCase> cases = {
        {{}, 0, 0},
        {{Key::A}, -1, 0},
        {{Key::D}, 1, 0},
        {{Key::LeftArrow}, -1, 0},
        {{Key::RightArrow, Key::UpArrow}, 1, 1},
        {{Key::A, Key::D}, 0, 0},  // opposite keys cancel
        {{Key::A, Key::LeftArrow}, -1, 0},
        {{Key::W, Key::D}, 1, 1},
        {{Key::S}, 0, -1},
        {{Key::DownArrow, Key::W}, 0, 0},
    };
    World world;
    for (const auto& c : cases) {
        // Keys stay held across frames, so without this each row would add to the keys of the row
        // before.
        Input::Reset();
        for (Key k : c.held) Input::InjectKey(k, true);
        world.Step(0.02f);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.held.size();
    }
}

TEST(InputAxes, GamepadStickFeedsTheAxesPastItsDeadZone) {
    World world;
    Input::InjectGamepadConnected(true);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.1f);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.1f);
    world.Step(0.02f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);  // inside the dead zone
    Input::InjectGamepadAxis(GamepadAxis::LeftX, -0.6f);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.5f);
    world.Step(0.02f);
    // Past the dead zone the stick value arrives as fed, without being rescaled from the zone's
    // edge.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.5f);
    Input::InjectKey(Key::D, true);  // a key pushed all the way beats a half-tilted stick
    world.Step(0.02f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Input::InjectGamepadConnected(false);
    Input::InjectKey(Key::D, false);
    world.Step(0.02f);
    // LeftY was last fed 0.5 and never centred, so the zero shows that an unplugged gamepad no
    // longer counts.
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST(InputAxes, UnknownAxisReadsZeroAndWarnsOnce) {
    World world;
    LogCapture log;
    world.Step(0.02f);
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
    EXPECT_EQ(log.Count("Sideways"), 1);
}

TEST(InputFrames, WhatIsFedBetweenFramesShowsForOneFrame) {
    World world;
    Input::InjectKey(Key::Space, true);
    // Both edges of a tap that fits between two frames must survive: down and up are each
    // reported, though Space is never seen as held.
    Input::InjectKey(Key::Space, false);
    Input::InjectKey(Key::E, true);
    EXPECT_FALSE(Input::GetKeyDown(Key::E));  // not before the next frame
    world.Step(0.02f);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetKeyDown(Key::E));
    EXPECT_TRUE(Input::GetKey(Key::E));
    world.Step(0.02f);
    EXPECT_FALSE(Input::GetKeyDown(Key::E));
    EXPECT_TRUE(Input::GetKey(Key::E));
    Input::InjectKey(Key::E, true);  // a repeat is no new press
    world.Step(0.02f);
    EXPECT_FALSE(Input::GetKeyDown(Key::E));
}

TEST(InputFrames, ANewWorldStartsWithNothingHeld) {
    {
        World world;
        Input::InjectKey(Key::A, true);
        world.Step(0.02f);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    }
    // A was never released, so the zero below comes from the change of World and not from a key
    // going up.
    World world;
    world.Step(0.02f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST(InputPointers, MouseIsPointerZeroAndFingersTakeTheLowestFreeNumber) {
    World world;
    Input::InjectMouseButton(0, true, {10, 20});
    // 501 and 502 are the touch's own ids; the game sees the small numbers 1 and 2 in their place,
    // as 0 belongs to the mouse.
    Input::InjectTouch(501, PointerPhase::Down, {100, 100});
    Input::InjectTouch(502, PointerPhase::Down, {200, 100});
    world.Step(0.02f);
    std::vector<std::pair<int, PointerPhase>> seen;
    for (auto& e : Input::pointerEvents()) seen.push_back({e.pointerId, e.phase});
    // The button was fed with a new position, so a Move comes before the Down and the press
    // happens where the pointer already is.
    EXPECT_EQ(seen, (std::vector<std::pair<int, PointerPhase>>{{0, PointerPhase::Move},
                                                               {0, PointerPhase::Down},
                                                               {1, PointerPhase::Down},
                                                               {2, PointerPhase::Down}}));
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Input::InjectTouch(501, PointerPhase::Up, {100, 100});
    Input::InjectTouch(502, PointerPhase::Move, {230, 90});
    world.Step(0.02f);
    ASSERT_EQ(Input::pointers().size(), 2u);  // the mouse and the finger still down
    EXPECT_EQ(Input::pointers()[1].pointerId, 2);
    // From (200, 100) to (230, 90): 30 across and -10 in y.
    EXPECT_EQ(Input::pointers()[1].delta, Vec2(30, -10));

    // Finger 501 went up and freed number 1, so this one takes it while 502 keeps 2.
    Input::InjectTouch(503, PointerPhase::Down, {5, 5});
    Input::InjectTouch(777, PointerPhase::Up, {5, 5});  // never went down: ignored
    world.Step(0.02f);
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, 1);
    EXPECT_TRUE(Input::pointerEvents()[0].isTouch);
}

TEST(InputPointers, LosingTheFocusCancelsTouchesAndReleasesKeys) {
    World world;
    Input::InjectTouch(9, PointerPhase::Down, {50, 50});
    Input::InjectKey(Key::W, true);
    world.Step(0.02f);
    Input::InjectReleaseAll();
    world.Step(0.02f);
    EXPECT_EQ(Input::touchCount(), 0);
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    // A touch cut short ends with Cancel and not Up, so the game can tell it from a finger lifted
    // on purpose. The key, by contrast, reports an ordinary release.
    EXPECT_EQ(Input::pointerEvents()[0].phase, PointerPhase::Cancel);
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST(InputText, TypedTextKeepsPrintableUtf8Only) {
    World world;
    Input::InjectText("Имя");
    Input::InjectText("a\x01\tb");
    Input::InjectText("\xC3\x28");  // broken sequence
    Input::InjectText("\xE2\x82\xAC");
    world.Step(0.02f);
    // The four pieces join in the order they were fed. The control character and the tab are
    // dropped, leaving "ab"; \xC3 needs a continuation byte that \x28 is not, so it goes alone and
    // the "(" stays; the last three bytes form a valid euro sign.
    EXPECT_EQ(Input::inputString(), "Имяab(€");
    world.Step(0.02f);
    EXPECT_EQ(Input::inputString(), "");
}

TEST(InputGamepad, ButtonsReadByName) {
    World world;
    LogCapture log;
    Input::InjectGamepadConnected(true);
    Input::InjectGamepadButton(GamepadButton::A, true);
    world.Step(0.02f);
    EXPECT_TRUE(Input::gamepadConnected());
    EXPECT_TRUE(Input::GetGamepadButton("A"));
    EXPECT_TRUE(Input::GetGamepadButtonDown("A"));
    EXPECT_FALSE(Input::GetGamepadButton("B"));
    // No gamepad button has this name, so it reads as not held and the log names it.
    EXPECT_FALSE(Input::GetGamepadButton("Jump"));
    EXPECT_TRUE(log.Contains("Jump"));
    Input::InjectGamepadConnected(false);  // unplugging releases what was held
    world.Step(0.02f);
    EXPECT_TRUE(Input::GetGamepadButtonUp("A"));
    EXPECT_FALSE(Input::GetGamepadButton("A"));
}
