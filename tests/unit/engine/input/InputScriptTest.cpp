/*
 * Checks the script language from text to effect. The parse tests turn text into timed steps and
 * look at the errors, the order and how a drag expands, without any World. The fixture tests play
 * a script, step a World by 0.02 s at a time and read Input, InputActions and Application at
 * chosen moments, because a step takes effect only in the frame that reaches its time. Player,
 * input and quit request are static state, so they are cleared between tests, and between the
 * table's cases too, apart from the quit request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"

using namespace engine;

namespace {

class Script : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        InputActions::Reset();
        // A script's quit step raises an application-wide request, so it is cleared on both sides
        // of a test; otherwise the check that no quit is requested yet could see one from earlier.
        Application::ResetQuit();
    }
    void TearDown() override {
        InputScript::StopPlaying();
        Application::ResetQuit();
        Input::Reset();
    }
    // ASSERT_TRUE needs a function that returns void, and on a parse error it leaves just this
    // helper, so the calling test carries on to its own checks.
    void Play(const char* text) {
        std::string error;
        auto s = InputScript::Parse(text, "test.txt", error);
        ASSERT_TRUE(s) << error;
        InputScript::Play(std::move(*s));
    }
    void Frame() { world.Step(0.02f); }
    // Runs frames up to an absolute time, counted from the start of the test, so successive calls
    // must go forward; an earlier time runs no frame. The 0.0001 s margin absorbs rounding in the
    // repeated float additions: going from 0.08 to 0.10 must run exactly one frame, as a second
    // one would step past presses and releases that show for a single frame.
    void FramesUntil(float seconds) {
        while (world_time < seconds - 1e-4f) {
            Frame();
            world_time += 0.02f;
        }
    }
    World world;
    // Advanced by FramesUntil alone; a direct call to Frame moves the world but not this count.
    float world_time = 0.0f;
};

}  // namespace

TEST(InputScriptParse, MalformedLinesStopWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"0 press Attack\nsoon press Attack", "test.txt:2: 'soon' is not a time in seconds"},
        {"1 press Attack\n\n0.5 release Attack", "test.txt:3: the time goes back"},
        {"0 jump", "test.txt:1: unknown command 'jump'"},
        {"0 press Leap", "test.txt:1: unknown action 'Leap'"},
        {"0 press Move", "test.txt:1: action 'Move' is a value"},
        {"0 value Attack 1 0", "test.txt:1: action 'Attack' is a button"},
        {"# set-up\n0 key Spacebar down", "test.txt:2: unknown key 'Spacebar'"},
        {"0 key Space sideways", "test.txt:1: expected down or up"},
        {"0 down 10", "test.txt:1: down needs X Y [pointer]"},
        {"0 down 10 ten", "test.txt:1: 'ten' is not a number"},
        {"0 drag 0 0 10 10 0", "test.txt:1: a drag needs more than 0 seconds"},
        {"0 drag 0 0 10 10 2e6", "test.txt:1: '2e6' is not a number from -1000000 to 1000000"},
        {"1e300 quit", "test.txt:1: '1e300' is not a time in seconds"},
        {"0 down 1e50 10", "test.txt:1: '1e50' is not a number from -1000000 to 1000000"},
        {"0 text Anna", "test.txt:1: the text must be in double quotes"},
        {"0 text \"Anna", "test.txt:1: the quoted text is not closed"},
        {"0 text \"a\\nb\"", "test.txt:1: only"},
        {"0 button Turbo down", "test.txt:1: unknown gamepad button 'Turbo'"},
        {"0 axis Throttle 1", "test.txt:1: unknown gamepad axis 'Throttle'"},
        {"0 focus found", "test.txt:1: expected 'focus lost'"},
        {"0 down 10 10 17", "test.txt:1: '17' is not a pointer number from 0 to 16"},
        {"0 up 10 10 -1", "test.txt:1: '-1' is not a pointer number from 0 to 16"},
        {"0 move 10 10 2.5", "test.txt:1: '2.5' is not a pointer number from 0 to 16"},
        {"0 drag 0 0 10 10 0.5 17", "test.txt:1: '17' is not a pointer number from 0 to 16"},
        {"0", "test.txt:1: a command must follow the time"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "test.txt", error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test. It lets a case give just the beginning of a long message, as the one
        // ending in "only" does.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    // A long drag keeps a bounded number of moves.
    const auto slow = InputScript::Parse("0 drag 0 0 10 10 100000", "test.txt", error);
    ASSERT_TRUE(slow) << error;
    // 602 leaves room for the press, the release and 600 moves, however long the drag lasts. The
    // end time must still be exact, so a cap on moves may not shorten the drag.
    EXPECT_LE(slow->steps().size(), 602u);
    EXPECT_EQ(slow->steps().back().time, 100000.0);
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", error));
    // The message has to name the path, since a script that cannot be opened has no line to point
    // at.
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST(InputScriptParse, ADragBecomesAPressMovesAndAReleaseInTimeOrder) {
    std::string error;
    // The tap is written after the drag but falls due in the middle of it, so the parser has to
    // merge it between the drag's moves. The last number of the drag is the pointer, and the text
    // after # is dropped.
    auto s = InputScript::Parse("0 drag 0 0 100 50 0.1 2\n0.05 tap Roll  # during the drag\n", "t", error);
    ASSERT_TRUE(s) << error;
    const auto& steps = s->steps();
    // Press, release and tap make three, so at least two moves must lie between the drag's ends.
    ASSERT_GE(steps.size(), 5u);
    EXPECT_EQ(steps.front().kind, InputScript::Step::Kind::PointerDown);
    EXPECT_EQ(steps.front().pointer, 2);
    EXPECT_EQ(steps.back().kind, InputScript::Step::Kind::PointerUp);
    EXPECT_EQ(steps.back().point, (Vec2{100, 50}));
    // The length comes from the latest step, the release at 0.1, and not from the last line
    // written, which is at 0.05.
    EXPECT_DOUBLE_EQ(s->length(), 0.1);
    // Equal times are allowed; only going back is an error.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1].time, steps[i].time);
    bool tapInside = false;
    // Each step keeps the number of the line it came from, which tells this tap apart from steps
    // made by the drag.
    for (const auto& st : steps) tapInside |= st.kind == InputScript::Step::Kind::Tap && st.line == 2;
    EXPECT_TRUE(tapInside);
}

TEST_F(Script, StepsArriveAtTheirTimes) {
    Play(R"(# a short fight
0    press Attack
0    value Move 1 0
0.1  release Attack
0.1  tap Roll
0.2  gamepad connect
0.2  button Start down
0.3  focus lost
0.4  key F down
0.5  quit
)");
    // One frame is enough for both steps at time 0, a button and a value that stay in force until
    // later steps change them.
    FramesUntil(0.02f);
    EXPECT_TRUE(InputActions::WasPressed("Attack"));
    EXPECT_EQ(InputActions::ReadValue("Move"), (Vec2{1, 0}));
    FramesUntil(0.08f);
    EXPECT_TRUE(InputActions::IsHeld("Attack"));
    // Exactly one frame runs from 0.08, so the checks below read the very frame in which the 0.1
    // steps arrive.
    FramesUntil(0.10f);
    EXPECT_TRUE(InputActions::WasReleased("Attack"));
    EXPECT_TRUE(InputActions::WasPressed("Roll"));
    // A tap presses and releases within one frame: the press is seen, yet nothing is left held.
    EXPECT_FALSE(InputActions::IsHeld("Roll"));
    FramesUntil(0.20f);
    EXPECT_TRUE(Input::gamepadConnected());
    // The script worked a gamepad button and the check reads an action, so this also covers the
    // binding from Start to Pause. Key F and Interact do the same for the keyboard below.
    EXPECT_TRUE(InputActions::IsHeld("Pause"));
    FramesUntil(0.32f);
    EXPECT_FALSE(InputActions::IsHeld("Pause"));
    EXPECT_EQ(InputActions::ReadValue("Move"), Vec2{});  // scripted values go with the focus too
    FramesUntil(0.40f);
    EXPECT_TRUE(InputActions::WasPressed("Interact"));
    // The quit step is still waiting at 0.4, so the script counts as playing; it ends once that
    // last step has run.
    EXPECT_TRUE(InputScript::playing());
    EXPECT_FALSE(Application::quitRequested());
    FramesUntil(0.50f);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(InputScript::playing());
}

// Each command, played, seen through what the game reads at each checkpoint; frame n of 0.02 s sees
// the steps due by n × 0.02 s.
TEST_F(Script, EachCommandDoesWhatItSays) {
    // Seconds from the start of the case. Checks must be listed in rising order, because the loop
    // below only moves time forward.
    struct Check {
        float at;
        std::function<void()> expect;
    };
    struct Case {
        const char* name;
        const char* script;
        std::vector<Check> checks;
    };
    // The cases that use this capture it by reference, which holds because they are run before
    // this function returns.
    auto held = [](const char* action) { return InputActions::IsHeld(action); };
    const std::vector<Case> cases = {
        {"key down and up", "0 key Space down\n0.1 key Space up",
         {{0.02f, [] { EXPECT_TRUE(Input::GetKeyDown(Key::Space)); }},
          {0.1f, [] {
               EXPECT_TRUE(Input::GetKeyUp(Key::Space));
               EXPECT_FALSE(Input::GetKey(Key::Space));
           }}}},
        {"the mouse", "0 down 600 500\n0.1 move 700 400\n0.2 up 710 420",
         {{0.02f, [] {
               // Without a pointer number the command drives pointer 0, the mouse, so no touch is
               // counted.
               EXPECT_TRUE(Input::GetMouseButtonDown(0));
               EXPECT_EQ(Input::mousePosition(), (Vec2{600, 500}));
               EXPECT_EQ(Input::touchCount(), 0);
           }},
          {0.1f, [] {
               EXPECT_TRUE(Input::GetMouseButton(0));
               EXPECT_EQ(Input::mousePosition(), (Vec2{700, 400}));
           }},
          {0.2f, [] {
               EXPECT_TRUE(Input::GetMouseButtonUp(0));
               EXPECT_EQ(Input::mousePosition(), (Vec2{710, 420}));
           }}}},
        {"a touch", "0 down 100 200 2\n0.1 move 150 250 2\n0.2 up 150 250 2",
         {{0.02f, [] {
               EXPECT_EQ(Input::touchCount(), 1);
               EXPECT_FALSE(Input::GetMouseButton(0));
               // The mouse keeps its entry even when idle, so one finger makes two entries and the
               // finger is at index 1. The size is asserted first because the index would
               // otherwise run past the end.
               ASSERT_EQ(Input::pointers().size(), 2u);
               const PointerState& p = Input::pointers()[1];
               EXPECT_EQ(p.pointerId, 2);
               EXPECT_TRUE(p.isTouch && p.pressed);
               EXPECT_EQ(p.position, (Vec2{100, 200}));
           }},
          {0.1f, [] {
               ASSERT_EQ(Input::pointers().size(), 2u);
               EXPECT_EQ(Input::pointers()[1].position, (Vec2{150, 250}));
           }},
          {0.2f, [] { EXPECT_EQ(Input::touchCount(), 0); }}}},
        {"a drag", "0 drag 0 0 100 0 0.1",
         {{0.04f, [] {
               // At 0.04 s of a 0.1 s drag the pointer must be strictly between the ends, which
               // proves that moves are spread over time and not all sent with the press.
               EXPECT_TRUE(Input::GetMouseButton(0));
               EXPECT_GT(Input::mousePosition().x, 0.0f);
               EXPECT_LT(Input::mousePosition().x, 100.0f);
           }},
          {0.1f, [] {
               EXPECT_FALSE(Input::GetMouseButton(0));
               EXPECT_EQ(Input::mousePosition(), (Vec2{100, 0}));
           }}}},
        {"text", "0 text \"Anna \\\"B\\\"\"",
         {{0.02f, [] { EXPECT_EQ(Input::inputString(), "Anna \"B\""); }},
          {0.04f, [] { EXPECT_EQ(Input::inputString(), ""); }}}},
        {"a gamepad plugged in and out", "0 gamepad connect\n0 button A down\n0.1 gamepad disconnect",
         {{0.02f, [] {
               EXPECT_TRUE(Input::gamepadConnected());
               EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
           }},
          {0.1f, [] {
               EXPECT_FALSE(Input::gamepadConnected());
               // The script has no "button A up" line: the release comes from unplugging alone.
               EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::A));
               EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
           }}}},
        {"a button let go", "0 gamepad connect\n0 button X down\n0.1 button X up",
         {{0.02f, [] { EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::X)); }},
          {0.1f, [] {
               EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::X));
               EXPECT_TRUE(Input::gamepadConnected());
           }}}},
        {"axes keep their sign", "0 gamepad connect\n0 axis LeftX -0.5\n0 axis LeftY 0.75\n"
                                 "0.1 axis RightTrigger 1\n0.2 axis LeftX 0\n0.2 axis LeftY 0",
         {{0.02f, [] {
               // -0.5 and 0.75 are exact in binary, so plain equality works. Pushing LeftY to a
               // positive value must give a positive Vertical, with no flip on the way.
               EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -0.5f);
               EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.75f);
               EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 0.0f);
           }},
          {0.1f, [] { EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 1.0f); }},
          {0.2f, [] { EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f); }}}},
        {"focus lost lets go of everything",
         "0 key W down\n0 down 300 300\n0 down 50 60 1\n0 gamepad connect\n0 button B down\n"
         "0 press Attack\n0 value Aim 0 1\n0.1 focus lost",
         {{0.02f, [&] {
               // Everything is confirmed as held first; without that, the checks after the focus
               // is lost would pass even if nothing had been fed.
               EXPECT_TRUE(Input::GetKey(Key::W));
               EXPECT_TRUE(Input::GetMouseButton(0));
               EXPECT_EQ(Input::touchCount(), 1);
               EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::B));
               EXPECT_TRUE(held("Attack"));
               EXPECT_EQ(InputActions::ReadValue("Aim"), (Vec2{0, 1}));
           }},
          {0.1f, [&] {
               EXPECT_FALSE(Input::GetKey(Key::W));
               EXPECT_FALSE(Input::GetMouseButton(0));
               EXPECT_EQ(Input::touchCount(), 0);
               EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::B));
               EXPECT_FALSE(held("Attack"));
               EXPECT_EQ(InputActions::ReadValue("Aim"), Vec2{});
               EXPECT_TRUE(Input::gamepadConnected()) << "the gamepad stays plugged in";
           }}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one World, so the player and both input layers are cleared by hand.
        // Script time starts again with Play, which is why t starts at zero although the world has
        // already run.
        InputScript::StopPlaying();
        Input::Reset();
        InputActions::Reset();
        Play(c.script);
        float t = 0.0f;
        for (const Check& check : c.checks) {
            // The same margin as in FramesUntil: from 0.02 to 0.1 this runs four frames.
            while (t < check.at - 1e-4f) {
                Frame();
                t += 0.02f;
            }
            SCOPED_TRACE("at " + std::to_string(check.at) + " s");
            check.expect();
        }
    }
}

TEST(InputScriptFlag, TheCommandLineTakesAScriptFile) {
    auto r = CommandLine::Parse({"--headless", "--input-script", "run.txt"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.inputScript, "run.txt");
    // A flag that comes last with nothing after it must be an error and not an empty file name.
    r = CommandLine::Parse({"--input-script"});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("--input-script needs a file"), std::string::npos);
}
