// Engine core costs: a frame of many live components, building a template, loading a large scene.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/TestPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// With no fields and no work in Update, the cost of a frame full of these is the engine's own
// share of running components.
class EmptyUpdate : public Component {
  public:
    EH_COMPONENT(EmptyUpdate)
    void Update() override {}
};
REGISTER_COMPONENT(EmptyUpdate);

/// A typical small component: a few numbers and a reference.
class BenchPart : public Component {
  public:
    EH_COMPONENT(BenchPart)
    float speed = 1.0f;
    int hits = 0;
    Vec2 direction{};
    Ref<GameObject> target;
    void Fields(FieldVisitor& v) override {
        v("speed", speed);
        v("hits", hits);
        v("direction", direction);
        v("target", target);
    }
};
REGISTER_COMPONENT(BenchPart);

class BenchTag : public Component {
  public:
    EH_COMPONENT(BenchTag)
    std::string label;
    void Fields(FieldVisitor& v) override { v("label", label); }
};
REGISTER_COMPONENT(BenchTag);

// The numbers vary with i, so i = 3 gives speed 4.5 and hits 3. The target is written as a path
// string, which loading has to turn into the Ref<GameObject>.
nlohmann::json Part(int i, const char* target) {
    return {{"type", "BenchPart"},
            {"fields", {{"speed", 1.5 + i}, {"hits", i}, {"direction", {1, 0}}, {"target", target}}}};
}

nlohmann::json Object(int i, const char* target) {
    return {{"name", "Part" + std::to_string(i)},
            {"transform", {{"position", {i, 0}}}},
            {"components",
             {Part(i, target),
              {{"type", "BenchTag"}, {"fields", {{"label", "part"}}}},
              {{"type", "EmptyUpdate"}}}}};
}

/// 10 objects (a root and 9 children) of 3 components each, children pointing at their siblings.
nlohmann::json TenObjectTemplate() {
    nlohmann::json root = Object(0, "Part1");
    root["name"] = "Rig";
    nlohmann::json children = nlohmann::json::array();
    // Children 1 to 8 refer to the last sibling; child 9, which would otherwise refer to itself,
    // refers to the root. The first eight paths lead to an object that comes later in the array.
    for (int i = 1; i < 10; ++i) children.push_back(Object(i, i < 9 ? "../Part9" : ".."));
    root["children"] = children;
    return root;
}

// Owns a temporary data folder and deletes it with its contents on destruction. Declare it before
// the HeadlessWorld that reads from it, so that the world is destroyed first.
struct Content {
    fs::path root = TestPaths::MakeTempDir("eh-bench");
    ~Content() { fs::remove_all(root); }
    void Write(const std::string& rel, const nlohmann::json& doc) const {
        // The folders come first because ofstream does not create them. The unnamed stream below
        // closes at the end of its statement, so the file is complete before a world reads it.
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << doc.dump();
    }
};

HeadlessWorld::Options In(const Content& c) {
    HeadlessWorld::Options o;
    o.dataRoot = c.root;
    o.modules = false;
    return o;
}

void BM_FrameOfEmptyUpdates(benchmark::State& state) {
    HeadlessWorld hw;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("E")->AddComponent<EmptyUpdate>();
    hw.Step(2);  // past Start
    for (auto _ : state) hw.Step();
    // The count divided by the time and then inverted gives seconds per component, which the
    // console shows with a unit prefix. For 10,000 components over 50 frames in 10 ms that is 10
    // ms / 500,000 = 20 ns, printed as 20n.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(n) * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FrameOfEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTenObjectTemplate(benchmark::State& state) {
    Content content;
    content.Write("templates/Rig.json", TenObjectTemplate());
    HeadlessWorld hw(In(content));
    const Template* rig = TemplateLibrary::Get("Rig");
    if (!rig) {
        state.SkipWithError("template did not load");
        return;
    }
    // Instances are destroyed in batches of 256 outside the timing, which caps them at 2,560 live
    // objects and spreads the cost of pausing the timer over many iterations. The reserve keeps
    // push_back from reallocating in the timed part.
    std::vector<GameObject*> made;
    made.reserve(256);
    for (auto _ : state) {
        made.push_back(Instantiate(rig, Vec3{1, 2, 0}, Vec3{}));
        if (made.size() == 256) {
            state.PauseTiming();
            for (GameObject* g : made) DestroyImmediate(g);
            made.clear();
            state.ResumeTiming();
        }
    }
    for (GameObject* g : made) DestroyImmediate(g);
}
BENCHMARK(BM_InstantiateTenObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_LoadSceneOf5000Objects(benchmark::State& state) {
    Content content;
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 5000; ++i) {
        nlohmann::json o = {{"name", "Obj" + std::to_string(i)},
                            {"transform", {{"position", {i % 100, i / 100}}}}};
        // Even objects get two components and a reference to resolve, odd ones a single tag: 7,500
        // components in total.
        if (i % 2 == 0) {
            o["components"] = {Part(i, "../Obj0"), {{"type", "EmptyUpdate"}}};
        } else {
            o["components"] = {{{"type", "BenchTag"}, {"fields", {{"label", "x"}}}}};
        }
        objects.push_back(std::move(o));
    }
    content.Write("scenes/Big.json", {{"objects", objects}});
    content.Write("scenes/Empty.json", {{"objects", nlohmann::json::array()}});
    HeadlessWorld hw(In(content));
    for (auto _ : state) {
        // The empty scene is loaded untimed so that the previous iteration's 5,000 objects are not
        // left for the timed load to replace.
        state.PauseTiming();
        hw.scenes().Load("Empty");
        state.ResumeTiming();
        if (!hw.scenes().Load("Big")) state.SkipWithError("scene did not load");
    }
}
BENCHMARK(BM_LoadSceneOf5000Objects)->Unit(benchmark::kMillisecond);

/// The first frame after a load: 5,000 Starts put in hierarchy order (roots, nested children), then one
/// Update each.
void BM_FirstFrameStarts5000(benchmark::State& state) {
    Content content;
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) {
        // Each root and its four children carry one component, 5 x 1,000 in all. The extra braces
        // around the component make a one-element array instead of a bare object.
        nlohmann::json o = {{"name", "Obj" + std::to_string(i)}, {"components", {{{"type", "EmptyUpdate"}}}}};
        nlohmann::json children = nlohmann::json::array();
        for (int k = 0; k < 4; ++k)
            children.push_back(
                {{"name", "C" + std::to_string(k)}, {"components", {{{"type", "EmptyUpdate"}}}}});
        o["children"] = children;
        objects.push_back(std::move(o));
    }
    content.Write("scenes/Starts.json", {{"objects", objects}});
    content.Write("scenes/Empty.json", {{"objects", nlohmann::json::array()}});
    HeadlessWorld hw(In(content));
    for (auto _ : state) {
        // Start runs once in a component's life, so each iteration needs newly loaded objects.
        // Both loads stay untimed.
        state.PauseTiming();
        hw.scenes().Load("Empty");
        if (!hw.scenes().Load("Starts")) state.SkipWithError("scene did not load");
        state.ResumeTiming();
        hw.Step();
    }
}
BENCHMARK(BM_FirstFrameStarts5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
