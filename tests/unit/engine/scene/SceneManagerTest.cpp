/*
 * Drives scene changes through a headless world: immediate, asked for during Update, asynchronous,
 * held back, additive and refused. The fixture writes two scenes to a scratch folder and starts in
 * First; a test then asks for Second, directly or through Loader, and steps frames until the
 * change shows. Probe's awake counts and list of destroyed names tell which objects lived through
 * it.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

/// Asks for a scene load from inside Update, as level triggers do.
class Loader : public Component {
  public:
    EH_COMPONENT(Loader)
    std::string scene;
    void Update() override {
        // The exchange empties the name before the load is requested, so one assignment asks for
        // one load even if Update runs again.
        if (!scene.empty()) SceneManager::LoadScene(std::exchange(scene, {}));
    }
    void Fields(FieldVisitor& v) override { v("scene", scene); }
};
REGISTER_COMPONENT(Loader);

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        data.Write("scenes/First.json", R"({"objects": [
            {"name": "Stays", "components": [{"type": "Probe"}], "children": [{"name": "Kid"}]},
            {"name": "Goes", "components": [{"type": "Probe", "fields": {"other": "../Stays/Kid"}}]},
            {"name": "Trigger", "components": [{"type": "Loader"}]}]})");
        data.Write("scenes/Second.json",
                   R"({"objects": [{"name": "Newcomer", "components": [{"type": "Probe"}]}]})");
        HeadlessWorld::Options o;
        o.dataRoot = data.root();
        hw = std::make_unique<HeadlessWorld>(o);
        // The list is static and may hold names from earlier tests, so it is emptied before the
        // first scene loads.
        Probe::destroyed.clear();
        ASSERT_TRUE(hw->LoadScene("First"));
    }
    // Declared before hw, so the world is destroyed first and the folder it reads from after it.
    DataFolder data;
    std::unique_ptr<HeadlessWorld> hw;
};

}  // namespace

TEST_F(Scenes, PersistentObjectsSurviveALoadAndTheRestIsDestroyed) {
    World& w = hw->world();
    GameObject* stays = w.Find("Stays");
    // A Ref and not a raw pointer, because it is tested again after the object has been destroyed.
    Ref<GameObject> goes = w.Find("Goes");
    ASSERT_TRUE(stays && goes);
    EXPECT_EQ(goes->GetComponent<Probe>()->other.Get(), stays->children()[0].get()) << "a path across roots";
    DontDestroyOnLoad(*stays);
    std::vector<std::string> loaded;
    // Subscribed after First has loaded, so only Second is expected in the list.
    auto sub = hw->scenes().sceneLoaded.Subscribe([&](Scene& s) { loaded.push_back(s.name()); });

    ASSERT_TRUE(hw->LoadScene("Second"));
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "Second");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second"}));
    // The same pointer as before: the object moved to the persistent scene and was not rebuilt.
    EXPECT_EQ(w.Find("Stays"), stays);
    EXPECT_EQ(stays->scene(), &w.PersistentScene());
    EXPECT_FALSE(goes) << "the old scene's objects are gone";
    EXPECT_EQ(w.Find("Trigger"), nullptr);
    // Stays has a Probe as well, so its absence here shows it was not destroyed. Kid and Trigger
    // have none and leave no record.
    EXPECT_EQ(Probe::destroyed, (std::vector<std::string>{"Goes"}));
    ASSERT_NE(w.Find("Newcomer"), nullptr);
    EXPECT_EQ(w.Find("Newcomer")->GetComponent<Probe>()->awakes, 1);
}

TEST_F(Scenes, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    World& w = hw->world();
    w.Find("Trigger")->GetComponent<Loader>()->scene = "Second";
    // Loader's Update asks for the load during this step and the swap is done before the step
    // returns, although it destroys the object that asked.
    hw->Step();
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "Second");
    EXPECT_EQ(w.Find("Trigger"), nullptr);
    EXPECT_NE(w.Find("Newcomer"), nullptr);
    hw->Step();  // the new scene runs
    EXPECT_EQ(hw->loadErrorCount(), 0);
}

TEST_F(Scenes, AsynchronousLoadIsDoneOnALaterFrame) {
    auto op = hw->scenes().LoadAsync("Second");
    ASSERT_NE(op, nullptr);
    int completions = 0;
    // Adds 1 only if the operation already reports done inside the callback, so the total checks
    // both the number of calls and the state they see.
    op->completed.Add([&](AsyncOperation& o) { completions += o.isDone(); });
    EXPECT_FALSE(op->isDone());
    hw->Step();
    EXPECT_FALSE(op->isDone());
    // Progress stands at 0.9 until the scene is activated, which happens in the second step.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "First") << "the old scene runs while the new one is read";
    hw->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "Second");
}

TEST_F(Scenes, ActivationCanBeHeldBack) {
    auto op = hw->scenes().LoadAsync("Second");
    // Must be set before stepping: by default the load would finish in the second of the five
    // steps.
    op->allowSceneActivation = false;
    hw->Step(5);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "First");
    op->allowSceneActivation = true;
    hw->Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "Second");
}

TEST_F(Scenes, UnknownOrUnsafeNamesAreRefused) {
    for (const char* name : {"Nowhere", "../First", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        const int before = hw->loadErrorCount();
        EXPECT_FALSE(hw->scenes().Load(name));
        EXPECT_EQ(hw->scenes().LoadAsync(name), nullptr);
        // Load and LoadAsync each report one error for the refused name, hence 2.
        EXPECT_EQ(hw->loadErrorCount(), before + 2);
    }
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "First");
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
    ASSERT_TRUE(hw->scenes().Load("Second", LoadSceneMode::Additive));
    EXPECT_EQ(hw->scenes().ActiveSceneName(), "First");
    EXPECT_NE(hw->world().Find("Goes"), nullptr);
    EXPECT_NE(hw->world().Find("Newcomer"), nullptr);
    // Unloading by name takes away the objects that the additive load brought in.
    EXPECT_TRUE(hw->scenes().Unload("Second"));
    EXPECT_EQ(hw->world().Find("Newcomer"), nullptr);
}
