#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

std::vector<std::string> g_starts;

/// Records "<object>#<its index among the recorders of that object>" when it starts.
class StartRecorder : public Component {
  public:
    EH_COMPONENT(StartRecorder)
    void Start() override {
        int index = 0;
        for (StartRecorder* r : gameObject().GetComponents<StartRecorder>()) {
            if (r == this) break;
            ++index;
        }
        g_starts.push_back(name() + "#" + std::to_string(index));
    }
};
REGISTER_COMPONENT(StartRecorder);

/// Spawns its template during Update, as a spawner does at run time.
class Spawns : public Component {
  public:
    EH_COMPONENT(Spawns)
    const Template* what = nullptr;
    void Fields(FieldVisitor& v) override { v("what", what); }
    void Update() override {
        if (what) Instantiate(what);
        what = nullptr;
    }
};
REGISTER_COMPONENT(Spawns);

}  // namespace

TEST(StartOrder, ParentsBeforeChildrenInHierarchyOrder) {
    DataFolder data;
    // The instance node "Slot" adds a recorder of its own after Inner's child was built: building order
    // and hierarchy order differ there.
    data.Write("templates/Inner.json", R"({"name": "Inner", "components": [{"type": "StartRecorder"}],
        "children": [{"name": "Bit", "components": [{"type": "StartRecorder"}]}]})");
    data.Write("templates/Outer.json", R"({"name": "Outer", "components": [{"type": "StartRecorder"}],
        "children": [
          {"name": "Slot", "template": "Inner", "components": [{"type": "StartRecorder"}]},
          {"name": "Last", "components": [{"type": "StartRecorder"}],
           "children": [{"name": "Deep", "components": [{"type": "StartRecorder"}]}]}]})");
    data.Write("templates/Spawner.json",
               R"({"name": "Spawner", "components": [{"type": "Spawns", "fields": {"what": "Outer"}}]})");
    HeadlessWorld::Options o;
    o.dataRoot = data.root();
    HeadlessWorld hw(o);
    ASSERT_NE(Instantiate(TemplateLibrary::Get("Spawner")), nullptr);

    g_starts.clear();
    hw.Step(2);  // spawned in the first frame's Update, started at the second
    EXPECT_EQ(g_starts,
              (std::vector<std::string>{"Outer(Clone)#0", "Slot#0", "Slot#1", "Bit#0", "Last#0", "Deep#0"}));

    // Made in code, child's component first: the parent still starts first.
    g_starts.clear();
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<StartRecorder>();
    GameObject::Create("Q")->AddComponent<StartRecorder>();
    parent->AddComponent<StartRecorder>();
    hw.Step();
    EXPECT_EQ(g_starts, (std::vector<std::string>{"P#0", "C#0", "Q#0"}));

    // Many roots, their components added last first, one of them kept across loads.
    g_starts.clear();
    std::vector<GameObject*> roots;
    for (int i = 0; i < 80; ++i) roots.push_back(GameObject::Create("R" + std::to_string(i)));
    DontDestroyOnLoad(*roots[0]);
    std::vector<std::string> expected;
    roots[0]->AddComponent<StartRecorder>();
    for (int i = 79; i >= 0; i -= 8) roots[i]->AddComponent<StartRecorder>();
    for (int i = 7; i < 80; i += 8) expected.push_back("R" + std::to_string(i) + "#0");
    expected.push_back("R0#0");  // persistent objects last
    hw.Step();
    EXPECT_EQ(g_starts, expected);
}
