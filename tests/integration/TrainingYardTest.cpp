#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

namespace {

struct Step {
    std::string what;
    float x = 0, y = 0, stamina = 0;
};

// The referee's "Training: <what> at (x, y) stamina s" lines, in order.
std::vector<Step> Steps(const LogCapture& log) {
    std::vector<Step> out;
    for (const auto& line : log.Lines()) {
        if (line.text.rfind("Training: ", 0) != 0) continue;
        Step s;
        const std::string body = line.text.substr(10);
        const size_t at = body.find(" at (");
        s.what = body.substr(0, at);
        if (at != std::string::npos)
            std::sscanf(body.c_str() + at, " at (%f, %f) stamina %f", &s.x, &s.y, &s.stamina);
        out.push_back(s);
    }
    return out;
}

const Step* First(const std::vector<Step>& steps, const std::string& prefix, size_t from = 0) {
    for (size_t i = from; i < steps.size(); ++i)
        if (steps[i].what.rfind(prefix, 0) == 0) return &steps[i];
    return nullptr;
}

}  // namespace

// The shipped training script: walk, roll through the first dummy, take the bow and shoot the locked
// dummy, put it back and punch. The run's log tells each step.
TEST(TrainingYard, TheScriptedSessionWalksRollsLocksShootsAndPunches) {
    HeadlessWorld::Options options;
    options.loadAssets = true;
    HeadlessWorld hw(options);
    ASSERT_TRUE(hw.LoadScene("Training")) << (hw.lastError() ? hw.lastError()->ToString() : "");
    std::string error;
    auto script = InputScript::Load(TestPaths::SourceRoot() / "data/scripts/training.txt", error);
    ASSERT_TRUE(script) << error;
    InputScript::Play(std::move(*script));
    hw.StepSeconds(6.0f);
    InputScript::StopPlaying();
    Input::InjectReleaseAll();

    const std::vector<Step> steps = Steps(hw.log());
    const Step* start = First(steps, "start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->stamina, 25.0f);
    EXPECT_NE(First(steps, "locked DummyA"), nullptr);
    EXPECT_EQ(First(steps, "locked DummyHidden"), nullptr);  // behind the wall

    // The roll costs 4 stamina and carries the adventurer through the dummy at x = -2.5.
    const Step* roll = First(steps, "roll");
    const Step* rolled = First(steps, "roll ended");
    ASSERT_TRUE(roll && rolled);
    EXPECT_LT(roll->x, -2.9f);
    EXPECT_GT(rolled->x, -2.1f);
    EXPECT_EQ(roll->stamina, start->stamina - 4.0f);

    // The bow from the rack shoots the locked dummy; the fists punch it afterwards.
    ASSERT_NE(First(steps, "equipped Short Bow"), nullptr);
    const Step* shot = First(steps, "attack Range");
    ASSERT_NE(shot, nullptr);
    const size_t shotAt = static_cast<size_t>(shot - steps.data());
    EXPECT_NE(First(steps, "hit DummyA", shotAt), nullptr);
    const Step* fists = First(steps, "equipped fists", shotAt);
    ASSERT_NE(fists, nullptr);
    const size_t fistsAt = static_cast<size_t>(fists - steps.data());
    const Step* punch = First(steps, "attack None", fistsAt);
    ASSERT_NE(punch, nullptr);
    EXPECT_NE(First(steps, "hit DummyA", static_cast<size_t>(punch - steps.data())), nullptr);
    EXPECT_FALSE(hw.log().Contains("[error]"));
}
