/*
 * Exercises the engine's Animator, from controllers written as inline JSON to the poses, events
 * and log lines they produce. Most tests parse a controller, hand its raw pointer to the fixture's
 * animator, then move time by hand with Advance and read back the current state, the object's
 * transform or a component that counts events. The test body keeps the controller's unique_ptr, so
 * it owns the data while the animator plays it. The last tests leave playback aside: they check
 * that bad controller data is refused with an error that points at the fault, and that a template
 * listing names its controller lacks does not build.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"

using namespace engine;

namespace {

// Parses a controller that is meant to be good. EXPECT is used because ASSERT only compiles in
// functions that return void, so on bad data the failure is recorded and null goes back to the
// caller. Text that is not JSON at all throws from json::parse before FromJson is reached.
std::unique_ptr<AnimatorController> Controller(const char* json) {
    std::string error;
    auto c = AnimatorController::FromJson("test", nlohmann::json::parse(json), "test.json", &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Idle (loops, 1 s) -> Attack (0.5 s, no loop) by trigger; Attack -> Idle at its end; any state -> Dead.
const char* kCombat = R"({
  "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Dead", "type": "Bool"},
                 {"name": "Speed", "type": "Float"}],
  "clips": {
    "idle": {"length": 1, "loop": true, "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}]},
    "attack": {"length": 0.5, "loop": false, "curves": [{"property": "position.y", "keys": [[0, 5], [0.5, 5]]}]},
    "dead": {"length": 1, "loop": false}
  },
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle", "motion": "idle"}, {"name": "Attack", "motion": "attack"}, {"name": "Dead", "motion": "dead"}],
    "transitions": [
      {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]},
      {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
      {"from": "any", "to": "Dead", "conditions": [{"parameter": "Dead", "mode": "If"}], "canTransitionToSelf": false}
    ]}]})";

// Members initialise in declaration order, so the World must stay first: the object is created
// with no world argument, and the animator is then added to that object. The raw pointers are
// never deleted here.
struct AnimatorFixture : ::testing::Test {
    World world;
    GameObject* go = GameObject::Create("Hero");
    Animator* anim = go->AddComponent<Animator>();
};

}  // namespace

// Follows one trigger through its whole life: set, used to enter Attack, and no longer there when
// the state comes back to Idle.
TEST_F(AnimatorFixture, TriggerStartsAnAttackThatReturnsAtItsExitTime) {
    auto c = Controller(kCombat);
    anim->SetController(c.get());
    anim->Advance(0.25f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The idle curve runs x from 0 to 1 over one second, so x equals the time spent in Idle.
    EXPECT_NEAR(go->transform().localPosition().x, 0.25f, 1e-5f);

    // The attack curve holds y at 5 from start to end, so the check does not depend on how far
    // into Attack this step gets.
    anim->SetTrigger("Attack");
    anim->Advance(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, 5.0f);  // the new state's pose shows at once

    anim->Advance(0.3f);  // 0.3 of 0.5 s: not yet at the exit time
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Exit time counts in clip lengths: 1 means 1 x 0.5 s. Attack was entered at time 0, so 0.3 +
    // 0.25 = 0.55 s is past it.
    anim->Advance(0.25f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // The trigger was used up: Idle stays.
    anim->Advance(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, AnyStateTransitionLeavesEveryStateButNotItself) {
    auto c = Controller(kCombat);
    anim->SetController(c.get());
    anim->SetTrigger("Attack");
    anim->Advance(0.1f);
    // ASSERT, because the rest only proves that Dead can be reached from a state other than the
    // default one if Attack is really playing here.
    ASSERT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    anim->SetBool("Dead", true);
    anim->Advance(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    // The step that enters Dead leaves it at time 0, so 0.3 s of its 1 s clip reads as 0.3.
    // Without canTransitionToSelf set to false, the bool that is still true could enter Dead again
    // and put the time back.
    anim->Advance(0.3f);
    // Not restarted every frame while the bool holds.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
}

TEST_F(AnimatorFixture, UnknownParametersWarnOnceAndChangeNothing) {
    auto c = Controller(kCombat);
    anim->SetController(c.get());
    // Capture starts after SetController, so only the parameter calls below are counted.
    LogCapture log;
    anim->SetTrigger("Jump");
    anim->SetTrigger("Jump");
    // Attack exists as a trigger, yet setting it as a float is reported with the same words as a
    // missing name. The Idle check at the end shows that the call did not fire the trigger either.
    anim->SetFloat("Attack", 1.0f);  // wrong type
    EXPECT_EQ(log.Count("Parameter 'Jump' does not exist."), 1);
    EXPECT_EQ(log.Count("Parameter 'Attack' does not exist."), 1);
    anim->Advance(0.1f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, SpeedScalesTimeAndZeroFreezes) {
    auto c = Controller(kCombat);
    anim->SetController(c.get());
    // Speed multiplies the step: 0.2 s x 2 gives 0.4 s of Idle and so x = 0.4. At speed 0 the next
    // 0.5 s adds nothing, and the pose stays as it was.
    anim->speed = 2.0f;
    anim->Advance(0.2f);
    EXPECT_NEAR(go->transform().localPosition().x, 0.4f, 1e-5f);
    anim->speed = 0.0f;
    anim->Advance(0.5f);
    EXPECT_NEAR(go->transform().localPosition().x, 0.4f, 1e-5f);
}

// Both layers drive the same Weapon child. Rotation is a number and blends by weight, while active
// is on or off and can only be taken or left. Both clips hold constant values, so the result
// depends on the weight alone and not on the time that passes between cases.
TEST_F(AnimatorFixture, LayerWeightsBlendNumbersAndGateSprites) {
    auto c = Controller(R"({
      "parameters": [],
      "clips": {"base": {"length": 1, "curves": [{"path": "Weapon", "property": "rotation.z", "keys": [[0, 0], [1, 0]]}]},
                "swing": {"length": 1, "curves": [{"path": "Weapon", "property": "rotation.z", "keys": [[0, 90], [1, 90]]},
                                                   {"path": "Weapon", "property": "active", "keys": [[0, 0]]}]}},
      "layers": [{"name": "Base", "states": [{"name": "Rest", "motion": "base"}]},
                 {"name": "Sword", "weight": 0, "states": [{"name": "Swing", "motion": "swing"}]}]})");
    // The name has to match the "path" in the curves, which is how they find this child of the
    // animated object.
    auto* weapon = GameObject::Create("Weapon", &go->transform());
    anim->SetController(c.get());
    // A layer's index is its place in the JSON array: Base is 0 and Sword is 1.
    EXPECT_EQ(anim->GetLayerIndex("Sword"), 1);
    EXPECT_EQ(anim->GetLayerWeight(1), 0.0f);

    // Base holds 0 degrees and Sword 90, so weight 0.25 gives 0.25 x 90 = 22.5. Sword's active key
    // of 0 has no effect at 0.25 but switches the weapon off at 0.5, so the switch point lies
    // above 0.25 and no higher than 0.5.
    struct Case {
        float weight, rotation;
        bool active;
    } cases[] = {{0.0f, 0.0f, true}, {0.25f, 22.5f, true}, {0.5f, 45.0f, false}, {1.0f, 90.0f, false}};
    for (const Case& k : cases) {
        // Base has no active curve to switch the weapon back on, so each case starts from an
        // active one; otherwise an earlier case could decide the result.
        weapon->SetActive(true);
        anim->SetLayerWeight(1, k.weight);
        anim->Advance(0.1f);
        EXPECT_NEAR(weapon->transform().localEulerAngles().z, k.rotation, 1e-3f) << k.weight;
        EXPECT_EQ(weapon->activeSelf(), k.active) << k.weight;
    }
    anim->SetLayerWeight(0, 0.0f);  // the first layer always counts fully
    EXPECT_EQ(anim->GetLayerWeight(0), 1.0f);
    anim->SetLayerWeight(7, 1.0f);  // no such layer: ignored
}

namespace {
// Counts the "Hit" events that reach its object and keeps their float values in order of arrival.
// The handler captures this, so it must not run once the component is gone.
struct Listener : Component {
    int hits = 0;
    std::vector<float> params;
    void Awake() override {
        AnimationEvents::Register(*this, "Hit", [this](const AnimationEvent& e) {
            ++hits;
            params.push_back(e.floatParameter);
        });
    }
};
}  // namespace

TEST_F(AnimatorFixture, EventsFireOncePerLoopWhateverTheFrameRate) {
    auto c = Controller(R"({
      "clips": {"walk": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Hit", "float": 2.5}]}},
      "layers": [{"states": [{"name": "Walk", "motion": "walk"}]}]})");
    auto* listener = go->AddComponent<Listener>();
    anim->SetController(c.get());
    // The event sits at 0.5 s of a 1 s loop. The first three cases each cover 3 s and expect 3
    // hits; in the third, steps end exactly on the event, which must count once and not twice. The
    // last covers 2 s in a single step and must still report both 0.5 and 1.5.
    struct Case {
        float step;
        int frames;
        int expected;
    } cases[] = {{0.1f, 30, 3}, {1.0f / 60.0f, 180, 3}, {0.5f, 6, 3}, {2.0f, 1, 2}};
    for (const Case& k : cases) {
        anim->Play("Walk");
        // Cleared after Play, so that only hits from the steps below are counted.
        listener->hits = 0;
        for (int i = 0; i < k.frames; ++i) anim->Advance(k.step);
        EXPECT_EQ(listener->hits, k.expected) << "step " << k.step;
    }
    // params is not cleared between cases, so its front is the very first hit of the first case.
    EXPECT_EQ(listener->params.front(), 2.5f);
}

TEST_F(AnimatorFixture, EventWithoutReceiverWarnsOnce) {
    auto c = Controller(R"({
      "clips": {"walk": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Nobody"}]}},
      "layers": [{"states": [{"name": "Walk", "motion": "walk"}]}]})");
    anim->SetController(c.get());
    LogCapture log;
    // Three seconds pass the event three times, but the missing receiver is logged once.
    for (int i = 0; i < 30; ++i) anim->Advance(0.1f);
    EXPECT_EQ(log.Count("'Nobody'"), 1);
}

TEST_F(AnimatorFixture, EventOnAnotherObjectDoesNotReachThisOne) {
    auto c = Controller(R"({
      "clips": {"walk": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Hit"}]}},
      "layers": [{"states": [{"name": "Walk", "motion": "walk"}]}]})");
    // This listener registers the same function name on an object without the animator. One second
    // passes the event once, so a lookup by name alone would give one hit here.
    auto* other = GameObject::Create("Other")->AddComponent<Listener>();
    anim->SetController(c.get());
    for (int i = 0; i < 10; ++i) anim->Advance(0.1f);
    EXPECT_EQ(other->hits, 0);
}

TEST_F(AnimatorFixture, RunsInTheWorldsAnimationPhase) {
    auto c = Controller(kCombat);
    anim->SetController(c.get());
    world.Step(0.25f);
    EXPECT_NEAR(go->transform().localPosition().x, 0.25f, 1e-5f);
    // An inactive object's animator does not run: had this step counted, x would have gone on to
    // 0.5.
    go->SetActive(false);
    world.Step(0.25f);
    go->SetActive(true);
    EXPECT_NEAR(go->transform().localPosition().x, 0.25f, 1e-5f);
}

// Each case is valid JSON with one fault in its content, since a syntax error would throw in parse
// instead of filling in the error. The fragment is either the path of the faulty entry or part of
// the message, and the file name must appear as well.
TEST(AnimatorController, BadDataNamesTheFault) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"states": [{"name": "A", "motion": "missing"}]}]})", "states[0].motion"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]}]})",
         "transitions[0].to"},
        {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}]})",
         "needs a condition or an exit time"},
        {R"({"parameters": [{"name": "S", "type": "Float"}], "layers": [{"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "S", "mode": "If"}]}]}]})",
         "does not suit"},
        {R"({"parameters": [{"name": "S", "type": "Colour"}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0].type"},
        {R"({"clips": {"c": {"curves": [{"property": "alpha", "keys": [["x", 1]]}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "clips.c"},
        {R"({"layers": [{"states": [{"name": "A"}]}], "extra": 1})", "extra"},
    };
    for (const Case& k : cases) {
        // A fresh string for each case, so a fragment left by an earlier error cannot satisfy the
        // search.
        std::string error;
        auto c = AnimatorController::FromJson("bad", nlohmann::json::parse(k.json), "bad.json", &error);
        EXPECT_FALSE(c) << k.json;
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(k.fragment), std::string::npos) << error;
    }
}

namespace {
// Destroys its own object from inside an event, before the listener after it hears the event.
struct Destroyer : Component {
    int calls = 0;
    void Awake() override {
        // This handler takes no event argument, unlike Listener's; Register accepts both forms.
        AnimationEvents::Register(*this, "Hit", [this] {
            ++calls;
            // Destroy only marks the object as going. It still exists while the rest of the step
            // runs, which is why the event code has to check for it.
            World::Current()->Destroy(&gameObject());
        });
    }
};
}  // namespace

TEST_F(AnimatorFixture, EventsSkipComponentsThatAreDestroyedOrGoing) {
    auto c = Controller(R"({
      "clips": {"walk": {"length": 1, "loop": true, "events": [{"time": 0.25, "function": "Hit"},
                                                                {"time": 0.5, "function": "Hit"}]}},
      "layers": [{"states": [{"name": "Walk", "motion": "walk"}]}]})");
    auto* gone = go->AddComponent<Listener>();
    // The component is gone at once, before any event is sent. Its handler captured a pointer to
    // it, so calling that handler later would touch a dead object.
    world.DestroyImmediate(gone);
    auto* destroyer = go->AddComponent<Destroyer>();
    auto* listener = go->AddComponent<Listener>();
    anim->SetController(c.get());
    LogCapture log;
    // The destroyer hears the event at 0.25 s and marks the object. The listener is then skipped
    // for that event, and both are skipped for the one at 0.5 s, so the counts are 1 and 0.
    anim->Advance(0.6f);  // both moments pass in one step
    EXPECT_EQ(destroyer->calls, 1);
    EXPECT_EQ(listener->hits, 0);  // registered after the destroyer: its object was already going
    // Receivers that are skipped because they are going do not count as missing, so there is no
    // warning.
    EXPECT_EQ(log.Count("has no receiver"), 0);
    world.Step(0.1f);  // the object goes at the end of the frame
    EXPECT_EQ(World::Current()->Find("Hero"), nullptr);
}

// An Animator in a template may list the parameters and events that code relies on. The build
// fails if its controller lacks one of them, and the error gives the place in the file.
TEST(AnimatorTemplate, ListsWhatItsCodeSetsAndHearsOrDoesNotLoad) {
    World world;
    std::string error;
    auto combat = AnimatorController::FromJson("TemplateCombat", nlohmann::json::parse(R"({
      "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "Dead", "type": "Bool"}],
      "clips": {"swing": {"length": 1, "events": [{"time": 0.5, "function": "AttackLogic"}]}},
      "layers": [{"states": [{"name": "Swing", "motion": "swing"}]}]})"),
                                               "TemplateCombat.json", &error);
    ASSERT_TRUE(combat) << error;
    // The templates below refer to controllers by name, so both must be in the library before
    // anything is built. This test does not take them out again, so give new ones names of their
    // own.
    AnimatorControllerLibrary::Instance().Add(std::move(combat));
    // Has no parameters and no events, which is what makes the swapped controller in the last case
    // fail.
    auto plain = AnimatorController::FromJson(
        "TemplatePlain", nlohmann::json::parse(R"({"layers": [{"states": [{"name": "Idle"}]}]})"),
        "TemplatePlain.json", &error);
    AnimatorControllerLibrary::Instance().Add(std::move(plain));

    // Null can come from parsing or from building; both report through e, so the cases below need
    // not care which stage refused the data.
    auto build = [](const char* json, LoadError& e) -> GameObject* {
        auto t = Template::Parse(nlohmann::json::parse(json), "test/Fighter", "Fighter.json", e);
        return t ? ObjectBuilder::Build(*t, {}, e) : nullptr;
    };
    LoadError e;
    GameObject* fighter = build(R"({"components": [{"type": "Animator", "fields": {
        "controller": "TemplateCombat", "parameters": ["Attack", "Dead"], "events": ["AttackLogic"]}}]})",
                                e);
    ASSERT_TRUE(fighter) << e.ToString();
    auto* anim = fighter->GetComponent<Animator>();
    EXPECT_EQ(anim->expectedParameters, (std::vector<std::string>{"Attack", "Dead"}));
    EXPECT_EQ(anim->runtimeAnimatorController()->EventNames(), std::vector<std::string>{"AttackLogic"});

    // In the first two cases the first name is good and the second is not, so the expected index
    // [1] shows that the error points at the exact entry.
    struct Case {
        const char* json;
        const char* path;
        const char* fragment;
    } cases[] = {
        {R"({"components": [{"type": "Animator", "fields": {"controller": "TemplateCombat",
            "parameters": ["Attack", "Jump"]}}]})",
         "components[0].fields.parameters[1]", "no parameter 'Jump' (parameters: Attack, Dead)"},
        {R"({"components": [{"type": "Animator", "fields": {"controller": "TemplateCombat",
            "events": ["AttackLogic", "OpenDiePanel"]}}]})",
         "components[0].fields.events[1]", "sends event 'OpenDiePanel' (events: AttackLogic)"},
        {R"({"components": [{"type": "Animator", "fields": {"parameters": ["Attack"]}}]})",
         "components[0].fields.parameters[0]", "no controller"},
        // An instance that swaps the controller under the names its template lists.
        {R"({"template": "test/ListedFighter", "overrides": {"": {"Animator": {"controller": "TemplatePlain"}}}})",
         "controller", "no parameter 'Attack'"},
    };
    // This template is sound by itself, as TemplateCombat has Attack. It must be added before the
    // loop, because the last case builds on it and overrides only the controller.
    LoadError added;
    ASSERT_TRUE(TemplateLibrary::Add("test/ListedFighter", nlohmann::json::parse(R"({"components": [
        {"type": "Animator", "fields": {"controller": "TemplateCombat", "parameters": ["Attack"]}}]})"),
                                     added))
        << added.ToString();
    for (const Case& k : cases) {
        LoadError err;
        EXPECT_EQ(build(k.json, err), nullptr) << k.json;
        EXPECT_EQ(err.file, "Fighter.json") << err.ToString();
        EXPECT_NE(err.path.find(k.path), std::string::npos) << err.ToString();
        EXPECT_NE(err.message.find(k.fragment), std::string::npos) << err.ToString();
    }
}
