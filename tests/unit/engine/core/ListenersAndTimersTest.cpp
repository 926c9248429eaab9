/*
 * Checks that event listeners and timers end with the component that owns them, that searches by
 * tag, name and type follow the hierarchy, and that the active scene event comes only with a real
 * change. Listening components subscribe to g_announced in Awake and write their object's name and
 * the value to g_heard, so a test reads who was called and in what order. Timer tests count calls
 * while StepFor advances the World. Destroy needs a Step to finish, DestroyImmediate does not, and
 * the tests use both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Outlives each test's World, so a listener that stayed subscribed past its component would be
// called on a dead object by a later Invoke.
Event<int> g_announced;
std::vector<std::string> g_heard;

/// Hears the event through a token it holds itself.
class HoldsToken : public Component {
  public:
    // Drops the subscription when the component is destructed; nothing here unsubscribes by hand.
    EventSubscription token;
    void Awake() override {
        token = g_announced.Subscribe([this](int v) { g_heard.push_back(name() + ":" + std::to_string(v)); });
    }
};

/// Hears the event through Listen.
class Listens : public Component {
  public:
    void Awake() override {
        Listen(g_announced, [this](int v) { g_heard.push_back(name() + ":" + std::to_string(v)); });
    }
};

/// Announces while it goes, as a dying character tells its neighbours.
class AnnouncesOnDestroy : public Component {
  public:
    // Two different values, so a listener's record shows which of the two moments it heard.
    void OnDisable() override { g_announced.Invoke(1); }
    void OnDestroy() override { g_announced.Invoke(2); }
};

// Adds no behaviour: the tests use the timers and the listening that Component itself provides.
class Timers : public Component {
  public:
    int fired = 0;
};

void StepFor(World& w, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) w.Step(0.02f);
}

}  // namespace

TEST(Listeners, ADestroyedListenerIsNeverCalled) {
    World world;
    g_heard.clear();
    GameObject* a = GameObject::Create("A");
    a->AddComponent<HoldsToken>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Listens>();
    GameObject* c = GameObject::Create("C");
    c->AddComponent<Listens>();
    g_announced.Invoke(0);
    // Listeners are called in the order they subscribed, which is the order the components were
    // added.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"A:0", "B:0", "C:0"}));

    g_heard.clear();
    Destroy(a);
    Destroy(b->GetComponent<Listens>());  // the component alone
    world.Step(0.02f);
    g_announced.Invoke(3);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C:3"}));

    // An object that announces as it goes: its own listeners hear none of it, nor do its children's.
    g_heard.clear();
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Listens>();
    parent->AddComponent<AnnouncesOnDestroy>();
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<Listens>();
    // P and Child both listen when this starts, yet only C may hear the 1 from OnDisable and the 2
    // from OnDestroy.
    DestroyImmediate(parent);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C:1", "C:2"}));

    // A listener destroyed while the event runs is not called later in that call.
    g_heard.clear();
    // A Ref, so that killer reads null once E is gone instead of destroying it twice.
    Ref<GameObject> victim;
    auto killer = g_announced.Subscribe([&](int) {
        if (GameObject* g = victim.Get()) DestroyImmediate(g);
    });
    // Created after killer subscribed, so the call order is C, killer, E, and E is destroyed just
    // before its turn.
    GameObject* e = GameObject::Create("E");
    e->AddComponent<Listens>();
    victim = e;
    g_announced.Invoke(4);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"C:4"}));
    g_announced.Clear();
}

TEST(Listeners, StopListeningAndAnEventThatGoesFirst) {
    World world;
    g_heard.clear();
    auto* l = GameObject::Create("L")->AddComponent<Timers>();
    {
        Event<int> local;
        l->Listen(local, [](int v) { g_heard.push_back(std::to_string(v)); });
        local.Invoke(1);
        l->StopListening();
        local.Invoke(2);
        // Left subscribed on purpose as the event goes out of scope, so that the component holds a
        // subscription to a dead event.
        l->Listen(local, [](int v) { g_heard.push_back(std::to_string(v)); });
    }
    Destroy(&l->gameObject());  // its subscription outlived the event: dropping it is harmless
    world.Step(0.02f);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"1"}));
}

TEST(Timers, EndWithTheirComponentsDestructionOrDeactivation) {
    World world;
    GameObject* go = GameObject::Create("T");
    // once and repeating sit on the same object, so the test can tell a component's end from its
    // object's.
    auto* once = go->AddComponent<Timers>();
    auto* repeating = go->AddComponent<Timers>();
    auto* other = GameObject::Create("Other")->AddComponent<Timers>();
    int onceFired = 0, repeatFired = 0, otherFired = 0;
    once->Invoke([&] { ++onceFired; }, 0.1f);
    repeating->InvokeRepeating([&] { ++repeatFired; }, 0.0f, 0.05f);
    other->InvokeRepeating([&] { ++otherFired; }, 0.0f, 0.05f);
    StepFor(world, 0.04f);
    // Only the call with zero delay has run after two steps; the next is not due before 0.05 s.
    EXPECT_EQ(repeatFired, 1);

    // At 0.04 s the 0.1 s timer is still pending, so a count of zero later means it was dropped,
    // not that it fired early.
    Destroy(once);  // the component, not its object: its timer ends with it
    StepFor(world, 0.2f);
    EXPECT_EQ(onceFired, 0);
    EXPECT_GT(repeatFired, 2);

    const int before = repeatFired;
    go->SetActive(false);  // deactivation ends them too, and they stay ended
    go->SetActive(true);
    StepFor(world, 0.2f);
    EXPECT_EQ(repeatFired, before);
    EXPECT_FALSE(repeating->IsInvoking());

    // One timer destroying another's component at once in the same pass: the second never runs.
    int victimFired = 0;
    auto* victim = GameObject::Create("V")->AddComponent<Timers>();
    // Ends the repeating timer, which leaves only the destroying call below on this component.
    other->CancelInvoke();
    // Set before the victim's timer with the same delay, so it runs first when both fall due. In
    // the other order the victim would have fired already.
    other->Invoke([&] { DestroyImmediate(&victim->gameObject()); }, 0.1f);
    victim->Invoke([&] { ++victimFired; }, 0.1f);
    StepFor(world, 0.2f);
    EXPECT_EQ(victimFired, 0);
    EXPECT_GT(otherFired, 0);
}

TEST(Finds, TagsAndComponentsInHierarchyOrder) {
    World world;
    GameObject* a = GameObject::Create("A");
    GameObject* a1 = GameObject::Create("A1", &a->transform());
    GameObject* a2 = GameObject::Create("A2", &a->transform());
    GameObject* a1x = GameObject::Create("A1x", &a1->transform());
    GameObject* b = GameObject::Create("B");
    GameObject* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(*kept);
    // Tagged in an order that differs from the hierarchy. a1x was also created after a2, so
    // finding it first shows that neither tagging nor creation order decides.
    for (GameObject* g : {a2, a1x, b, kept}) g->tag = "Enemy";
    // Persistent objects come last.
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a1x);
    // Depth first: A, A1, A1x, A2, then B, and the persistent Kept at the end.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{a1x, a2, b, kept}));
    // Hides a1x as well, since it sits below a1, though its own flag stays on.
    a1->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a2) << "inactive objects are not found";
    EXPECT_EQ(GameObject::FindWithTag("Doll"), nullptr);
    EXPECT_EQ(GameObject::Find("A1x"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), kept);

    auto* ta = a->AddComponent<Timers>();
    auto* ta1 = a1->AddComponent<Timers>();
    auto* ta1x = a1x->AddComponent<Timers>();
    auto* ta2 = a2->AddComponent<Timers>();
    auto* ta2b = a2->AddComponent<Timers>();
    // By default inactive a1 and a1x are left out; passing true brings them in at their hierarchy
    // places. Two components on one object come in the order they were added.
    EXPECT_EQ(a->GetComponentsInChildren<Timers>(), (std::vector<Timers*>{ta, ta2, ta2b}));
    EXPECT_EQ(a->GetComponentsInChildren<Timers>(true), (std::vector<Timers*>{ta, ta1, ta1x, ta2, ta2b}));
    EXPECT_EQ(a1->GetComponentInChildren<Timers>(), nullptr);
    EXPECT_EQ(a1->GetComponentInChildren<Timers>(true), ta1);
    // a1x is inactive here and still found: unlike the child searches, the parent search counts
    // inactive objects unless false is passed.
    EXPECT_EQ(a1x->GetComponentInParent<Timers>(), ta1x) << "self first";
    DestroyImmediate(ta1x);
    EXPECT_EQ(a1x->GetComponentInParent<Timers>(), ta1) << "then the nearest parent";
    EXPECT_EQ(a1x->GetComponentInParent<Timers>(false), ta) << "skipping inactive ones when asked";
}

TEST(ActiveScene, AnEventWhenASceneBecomesActive) {
    World world;
    std::vector<std::string> active;
    // Subscribed before the scenes are made, so the expected list also shows that creating a scene
    // does not make it active.
    auto sub = world.activeSceneChanged.Subscribe([&](Scene& s) { active.push_back(s.name()); });
    Scene& first = world.CreateScene("First");
    Scene& second = world.CreateScene("Second");
    world.SetActiveScene(first);
    world.SetActiveScene(first);                    // already active: no event
    world.SetActiveScene(world.PersistentScene());  // never the persistent scene
    world.SetActiveScene(second);
    // Unloading the active scene makes First active again, which raises the third event.
    world.UnloadScene(second);  // another one takes over
    EXPECT_EQ(active, (std::vector<std::string>{"First", "Second", "First"}));
    EXPECT_EQ(&world.ActiveScene(), &first);
}
