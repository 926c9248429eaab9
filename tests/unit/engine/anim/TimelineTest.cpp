/*
 * Plays a small cutscene through a PlayableDirector and checks what its tracks do to a child
 * object named Guide. Most tests step the director directly with Advance and compare its time and
 * state with the signals that a Recorder on Guide has heard. The last one steps the whole World
 * instead, because there the director and an Animator have to run in the same frame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Keeps the string of each "Say" signal in order of arrival, so one comparison covers which
// signals fired, how often and in what order.
struct Recorder : Component {
    std::vector<std::string> calls;
    void Awake() override {
        AnimationEvents::Register(*this, "Say",
                                  [this](const AnimationEvent& e) { calls.push_back(e.stringParameter); });
    }
};

std::unique_ptr<TimelineAsset> Timeline(const char* json) {
    std::string error;
    auto t = TimelineAsset::FromJson("cut", nlohmann::json::parse(json), "cut.json", &error);
    EXPECT_TRUE(t) << error;
    return t;
}

const char* kCutscene = R"({"duration": 4, "tracks": [
  {"type": "activation", "target": "Guide", "clips": [[1, 3]], "postPlayback": "Revert"},
  {"type": "signal", "target": "Guide", "keys": [{"time": 0, "function": "Say", "string": "start"},
                                                 {"time": 1.5, "function": "Say", "string": "hello"},
                                                 {"time": 2.5, "function": "Say", "string": "bye"}]},
  {"type": "animation", "target": "Guide", "keys": [{"time": 2, "trigger": "Wave"}]}]})";

// Guide is a child of the object that holds the director, and its name is the target of all three
// tracks in the asset.
struct TimelineFixture : ::testing::Test {
    World world;
    GameObject* root = GameObject::Create("Cutscene");
    PlayableDirector* director = root->AddComponent<PlayableDirector>();
    GameObject* guide = GameObject::Create("Guide", &root->transform());
    Recorder* recorder = guide->AddComponent<Recorder>();
    std::unique_ptr<TimelineAsset> asset = Timeline(kCutscene);
};

}  // namespace

TEST_F(TimelineFixture, SpeedZeroHoldsTheTimelineAndItResumesWhereItStopped) {
    director->Play(asset.get());
    EXPECT_FALSE(guide->activeSelf());  // outside its activation clip
    // 1.2 s lies inside the activation clip from 1 to 3 and before the signal at 1.5, so Guide is
    // on and only "start" has been heard.
    director->Advance(1.2f);
    EXPECT_TRUE(guide->activeSelf());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"start"}));

    director->SetSpeed(0.0);
    // Five seconds of steps would run past the 4 s duration; at speed 0 they add nothing, and the
    // state remains Playing.
    for (int i = 0; i < 50; ++i) director->Advance(0.1f);
    EXPECT_NEAR(director->time(), 1.2, 1e-6);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(recorder->calls.size(), 1u);

    director->SetSpeed(1.0);
    // Time goes on from 1.2 to 1.6 and so passes the signal at 1.5.
    director->Advance(0.4f);
    EXPECT_NEAR(director->time(), 1.6, 1e-6);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"start", "hello"}));
}

TEST_F(TimelineFixture, KeysFireOnceInOrderAndTheEndStopsAndReverts) {
    int stops = 0;
    director->stopped.Add([&](PlayableDirector&) { ++stops; });
    director->Play(asset.get());
    director->Advance(10.0f);  // one long step passes every key once, in time order
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"start", "hello", "bye"}));
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(guide->activeSelf());  // reverted to how it was before playing
    // A stopped director ignores further steps, so no signal is repeated.
    director->Advance(1.0f);
    EXPECT_EQ(recorder->calls.size(), 3u);
}

TEST_F(TimelineFixture, LoopStartsOverAndHoldStaysAtTheEnd) {
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play(asset.get());
    // The second pass starts at 4 s, which sends "start" again, and ends at 1.0, before "hello" is
    // due at 1.5.
    for (int i = 0; i < 50; ++i) director->Advance(0.1f);  // 5 s: one loop and a second
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"start", "hello", "bye", "start"}));
    EXPECT_NEAR(director->time(), 1.0, 1e-4);

    director->Stop();
    recorder->calls.clear();
    director->extrapolationMode = DirectorWrapMode::Hold;
    // Play without an argument starts the same asset again from the beginning, so all three
    // signals are heard anew.
    director->Play();
    // In Hold mode the time is clamped to the duration, 4.0 and not 5.0, and the state stays
    // Playing instead of Stopped.
    director->Advance(5.0f);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->time(), 4.0);
    EXPECT_EQ(recorder->calls.size(), 3u);
}

TEST_F(TimelineFixture, AnimationTrackSetsTheTargetsParameters) {
    std::string error;
    auto controller = AnimatorController::FromJson("guide", nlohmann::json::parse(R"({
      "parameters": [{"name": "Wave", "type": "Trigger"}],
      "layers": [{"states": [{"name": "Idle"}, {"name": "Waving"}],
                  "transitions": [{"from": "Idle", "to": "Waving", "conditions": [{"parameter": "Wave"}]}]}]})"),
                                                   "guide.json", &error);
    ASSERT_TRUE(controller) << error;
    auto* anim = guide->AddComponent<Animator>();
    anim->SetController(controller.get());
    director->Play(asset.get());
    // 21 steps reach 2.1 s, where Guide is still active. Waving has no transition out, so the
    // state remains once it is entered.
    for (int i = 0; i < 21; ++i) world.Step(0.1f);  // passes the trigger at 2 s; the animator runs after
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Waving"));
}
