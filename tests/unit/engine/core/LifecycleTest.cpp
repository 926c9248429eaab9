/*
 * Checks the order of component callbacks within a frame, the moment destroyed objects and
 * components really go, the effect of activity and parenting, transform maths, and what outlives a
 * scene unload. Recorder writes each callback to g_calls, which a test clears and then compares as
 * a whole list. Destroy leaves its target alive until the end of a later Step, while
 * DestroyImmediate acts within the call; a Ref turning null shows which has happened. Each test
 * needs its World before it creates objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Shared by the Recorders and kept between tests, so a test clears it before the stretch it
// compares.
std::vector<std::string> g_calls;

class Recorder : public Component {
  public:
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(tag + ".Start");
        // Loop runs straight to its first NextFrame here, so it adds nothing to the list until the
        // following frame.
        StartCoroutine(Loop());
        // A zero delay does not run at once: the call comes later in the same frame, after Update
        // and before LateUpdate.
        Invoke([this] { g_calls.push_back(tag + ".Invoke"); }, 0.0f);
    }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    Coroutine Loop() {
        // Has no exit of its own. It ends with the component, which is why the last Step of
        // OrderWithinFrames records nothing.
        for (;;) {
            co_await NextFrame();
            g_calls.push_back(tag + ".Coroutine");
        }
    }
};

class Counter : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};
}  // namespace

TEST(Lifecycle, OrderWithinFrames) {
    World world;
    g_calls.clear();
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    // On an active object AddComponent runs Awake and OnEnable before it returns, while Start
    // waits for the first Step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    world.Step(0.02f);  // one fixed step per frame
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.Invoke", "r.LateUpdate"}));
    g_calls.clear();
    Destroy(go);
    world.Step(0.02f);
    // The object still gets a whole frame after Destroy, and OnDisable and OnDestroy follow
    // LateUpdate. The coroutine resumes between Update and LateUpdate; Start and the single Invoke
    // do not come again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.Coroutine", "r.LateUpdate",
                                                 "r.OnDisable", "r.OnDestroy"}));
    g_calls.clear();
    world.Step(0.02f);
    EXPECT_TRUE(g_calls.empty());
}

TEST(Lifecycle, RefReadsNullAfterTheFrameOfDestroy) {
    World world;
    GameObject* go = GameObject::Create("A");
    auto* counter = go->AddComponent<Counter>();
    Ref<GameObject> ref(go);
    // Only the object is passed to Destroy, but a Ref to its component must turn null with it.
    Ref<Counter> cref(counter);
    world.Step(0.016f);
    EXPECT_EQ(counter->updates, 1);
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(go->IsDestroying());
    world.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(cref, nullptr);
}

TEST(Lifecycle, DelayedDestroyAndInactiveObjects) {
    World world;
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    Destroy(go, 0.1f);
    // Four steps reach 0.08 s, short of the 0.1 s delay, and two more reach 0.12 s. Nothing is
    // checked at the fifth step, where the sum lands on the limit and rounding would decide.
    for (int i = 0; i < 4; ++i) world.Step(0.02f);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 2; ++i) world.Step(0.02f);
    EXPECT_FALSE(ref);

    // Awake waits until the object is first active; OnEnable follows activation.
    g_calls.clear();
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", &parent->transform());
    // The child's own flag is on, but its parent is inactive, so Awake must not run yet.
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "r.OnDisable");
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the child's own flag and ignores the parent; activeInHierarchy also takes the
    // parent into account.
    EXPECT_TRUE(child->activeSelf());
}

TEST(Lifecycle, DestroyingAParentTakesItsChildren) {
    World world;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    Ref<GameObject> childRef(child);
    // No Step follows: the parent and its child must both be gone when the call returns.
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(world.ActiveScene().roots().empty());
}

TEST(Lifecycle, DisabledComponentsSkipUpdateButKeepState) {
    World world;
    GameObject* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    world.Step(0.016f);
    c->SetEnabled(false);
    world.Step(0.016f);
    c->SetEnabled(true);
    world.Step(0.016f);
    // Frames one and three count and the disabled second does not. A component whose state was
    // lost would show 1.
    EXPECT_EQ(c->updates, 2);
}

TEST(Transform, HierarchyMirrorAndWorldPosition) {
    World world;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    parent->transform().SetPosition({2, 1, 0});
    child->transform().SetLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(child->transform().position().x, 3.0f);

    // Half a turn about y sends the child's local x of 1 to -1, so its world x becomes 2 - 1 = 1.
    parent->transform().SetLocalEulerAngles({0, 180, 0});  // facing left mirrors the children
    EXPECT_NEAR(child->transform().position().x, 1.0f, 1e-5f);
    EXPECT_TRUE(child->transform().IsMirrored());
    EXPECT_NEAR(child->transform().right().x, -1.0f, 1e-5f);
    EXPECT_NEAR(child->transform().eulerAngles().y, 180.0f, 1e-4f);

    // A quarter turn about z sends the local offset (1, 0) to (0, 1), so the child lands at (2, 1)
    // + (0, 1) = (2, 2).
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(child->transform().position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform().position().y, 2.0f, 1e-5f);

    // Reparenting keeps the world pose.
    GameObject* other = GameObject::Create("O");
    other->transform().SetPosition({-5, 0, 0});
    // The new parent is both mirrored and tilted, so the pose can only stay the same if SetParent
    // works out a new local position and rotation.
    other->transform().SetLocalEulerAngles({0, 180, 30});
    Vec3 before = child->transform().position();
    Vec3 rotBefore = child->transform().eulerAngles();
    child->transform().SetParent(&other->transform());
    EXPECT_NEAR(child->transform().position().x, before.x, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, before.y, 1e-4f);
    EXPECT_NEAR(child->transform().eulerAngles().y, rotBefore.y, 1e-3f);
    EXPECT_NEAR(child->transform().eulerAngles().z, rotBefore.z, 1e-3f);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(other->transform().Find("C"), &child->transform());
}

TEST(World, PersistentObjectsSurviveUnload) {
    World world;
    Scene& first = world.CreateScene("First");
    world.SetActiveScene(first);
    GameObject* keep = GameObject::Create("Keep");
    GameObject* drop = GameObject::Create("Drop");
    // Both objects were created while First was the active scene; this call is the one difference
    // between them when First is unloaded.
    DontDestroyOnLoad(*keep);
    Ref<GameObject> keepRef(keep), dropRef(drop);
    world.UnloadScene(first);
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(dropRef);
    EXPECT_EQ(world.Find("Keep"), keep);
}

TEST(Lifecycle, ADestroyedComponentReportsItUntilItGoes) {
    World world;
    GameObject* go = GameObject::Create("A");
    auto* c = go->AddComponent<Counter>();
    Ref<Counter> ref(c);
    // Marks the component alone. Its object stays and is not reported as destroying, and after the
    // Step GetComponent no longer finds the component.
    Destroy(c);
    EXPECT_TRUE(c->IsDestroying());
    EXPECT_FALSE(go->IsDestroying());
    world.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
}
