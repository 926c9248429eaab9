/*
 * Feeds input through the Inject calls while a recording runs, then parses the recorded text with
 * InputScript and compares the steps with what was fed. A second test checks that saving the text
 * works in a folder that exists and fails with a message in one that does not. Recorder, script
 * player and input state are reached through static calls, so the fixture clears them around each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"

using namespace engine;

namespace {

class Recorder : public ::testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        InputActions::Reset();
    }
    void TearDown() override {
        // Teardown also runs after a failed ASSERT, so a recording left open midway does not run
        // on into the next test.
        InputRecorder::Stop();
        InputScript::StopPlaying();
        Input::Reset();
        InputActions::Reset();
    }
    World world;
};

}  // namespace

// What is fed is written with its frame's time and parses back to the same steps, values to the bit.
TEST_F(Recorder, FedInputParsesBackAsTheSameScript) {
    // A frame passes before Start, so the 0.0 expected for the first step shows that times count
    // from the start of the recording.
    world.Step(1.0f / 60.0f);
    InputRecorder::Start();
    const double start = Time::unscaledTime;
    InputActions::InjectValue("Move", {0.70703125f, -0.1f});
    InputActions::InjectHeld("Attack", true);
    world.Step(1.0f / 60.0f);
    const double second = Time::unscaledTime - start;
    InputActions::InjectTap("Roll");
    Input::InjectPointer(0, PointerPhase::Down, {600, 500});
    Input::InjectPointer(2, PointerPhase::Up, {10.5f, 20});
    Input::InjectText("say \"hi\"");
    InputActions::InjectHeld("Attack", false);
    InputRecorder::Stop();
    InputActions::InjectTap("Roll");  // after the stop: not recorded

    std::string error;
    auto script = InputScript::Parse(InputRecorder::ScriptText(), "rec.txt", error);
    ASSERT_TRUE(script) << error << "\n" << InputRecorder::ScriptText();
    const auto& steps = script->steps();
    ASSERT_EQ(steps.size(), 7u) << InputRecorder::ScriptText();
    using K = InputScript::Step::Kind;
    EXPECT_EQ(steps[0].kind, K::Value);
    EXPECT_EQ(steps[0].point.x, 0.70703125f);
    EXPECT_EQ(steps[0].point.y, -0.1f) << "nine digits give the float back";
    EXPECT_EQ(steps[0].time, 0.0);
    EXPECT_EQ(steps[1].kind, K::Press);
    EXPECT_EQ(steps[1].name, "Attack");
    EXPECT_EQ(steps[2].kind, K::Tap);
    // The time went through decimal text, hence a tolerance of a microsecond instead of equality.
    EXPECT_NEAR(steps[2].time, second, 1e-6);
    EXPECT_EQ(steps[3].kind, K::PointerDown);
    EXPECT_EQ(steps[3].pointer, 0);
    EXPECT_EQ(steps[4].kind, K::PointerUp);
    EXPECT_EQ(steps[4].pointer, 2);
    EXPECT_EQ(steps[4].point.x, 10.5f);
    EXPECT_EQ(steps[5].kind, K::Text);
    EXPECT_EQ(steps[5].name, "say \"hi\"");
    EXPECT_EQ(steps[6].kind, K::Release);
}

TEST_F(Recorder, WritingToAFolderThatIsNotThereFails) {
    InputRecorder::Start();
    InputActions::InjectTap("Roll");
    std::string error;
    const auto dir = std::filesystem::temp_directory_path() / "eh-recorder-test";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(InputRecorder::Write(dir / "ok.txt", error)) << error;
    // Two folder levels are absent here.
    EXPECT_FALSE(InputRecorder::Write(dir / "missing" / "deeper" / "rec.txt", error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}
