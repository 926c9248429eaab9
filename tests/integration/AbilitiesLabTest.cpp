/*
 * Plays a shipped input script against the abilities lab scene in a headless world and compares
 * what was logged with a fixed list. Lines filters the captured log down to the lab's state lines
 * and the cast lines, keeping their order, so the sequence of events is checked as well as their
 * content. The scene has to be loaded before the script starts, and the world is then stepped for
 * a fixed time that must cover the whole script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

namespace {

// The lab's "Lab: ..." lines and the casts' "Ability cast: ..." lines, in order, without their prefixes
// for the lab.
std::vector<std::string> Lines(const LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) {
        // A search limited to position 0 matches only at the start of the line. The kept text
        // includes its prefix.
        if (line.text.rfind("Lab: ", 0) == 0 || line.text.rfind("Ability cast: ", 0) == 0) out.push_back(line.text);
    }
    return out;
}

}  // namespace

// The shipped abilities script: learn in two trees, drag onto the bar, swap, close and cast each button;
// a press while cooling casts nothing.
TEST(AbilitiesLab, TheScriptedSessionLearnsDragsAndCasts) {
    HeadlessWorld::Options options;
    options.loadAssets = true;
    HeadlessWorld hw(options);
    // Set before the boot and the load, so debug lines from the very start reach the capture.
    Log::SetLevel(LogLevel::Debug);
    ASSERT_TRUE(hw.Boot());
    ASSERT_TRUE(hw.LoadScene("AbilitiesLab")) << (hw.lastError() ? hw.lastError()->ToString() : "");
    std::string error;
    auto script = InputScript::Load(TestPaths::SourceRoot() / "data/scripts/abilities.txt", error);
    ASSERT_TRUE(script) << error;
    InputScript::Play(std::move(*script));
    hw.StepSeconds(7.2f);
    InputScript::StopPlaying();
    // Lets go of whatever the script still held down, so no later test starts with a pressed key.
    Input::InjectReleaseAll();

    // Each learned ability costs one point, taking 4 down to 1. The eighth line is the swap, after
    // which the casts follow the new bar order. The whole list must match, so a cast during a
    // cooldown would show up as an extra line and fail.
    const std::vector<std::string> expected = {
        "Lab: points 4, learned [], bar [-, -, -]",
        "Lab: points 3, learned [Fire Ball], bar [-, -, -]",
        "Lab: points 2, learned [Fire Ball, Fire Shield], bar [-, -, -]",
        "Lab: points 2, learned [Fire Ball, Fire Shield], bar [Fire Ball, -, -]",
        "Lab: points 2, learned [Fire Ball, Fire Shield], bar [Fire Ball, Fire Shield, -]",
        "Lab: points 1, learned [Fire Ball, Fire Shield, Dash], bar [Fire Ball, Fire Shield, -]",
        "Lab: points 1, learned [Fire Ball, Fire Shield, Dash], bar [Fire Ball, Fire Shield, Dash]",
        "Lab: points 1, learned [Fire Ball, Fire Shield, Dash], bar [Fire Shield, Fire Ball, Dash]",
        "Ability cast: Fire Shield (302): placed for 5 s: targets on entry, effects [effect_fire_shield_burning on "
        "entering enemies], push 0, cooldown 12.0 s",
        "Ability cast: Fire Ball (301): thrown: targets on hit, damage 0+7, effects [], push 0, cooldown 3.0 s",
        "Ability cast: Dash (311): targets by touch, damage 5 per entry, effects [], push 900, cooldown 5.0 s",
    };
    EXPECT_EQ(Lines(hw.log()), expected);
}
