#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/Screen.h"
#include "engine/testing/TestPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

GameObject* Element(const std::string& name, Transform& parent, Vec2 pos, Vec2 size, bool text = false) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    if (text) {
        go->AddComponent<Text>()->text = "12";
    } else {
        go->AddComponent<ui::Image>();
    }
    return go;
}

// A head-up display and an open inventory: 200 elements under one canvas, a grid of 48 slots (icon and
// count each), a row of 8 quick slots, four bars, buttons and a joystick.
struct Hud {
    World world;
    UiSystem* ui = nullptr;
    int elements = 0;

    Hud() {
        Screen::SetSize(1920, 1080);
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        Transform& c = root->transform();
        auto add = [&](GameObject* go) {
            ++elements;
            return go;
        };
        GameObject* panel = add(Element("Inventory", c, {300, 0}, {900, 800}));
        GameObject* grid = add(Element("Grid", panel->transform(), {0, -40}, {860, 680}));
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->cellSize = {100, 100};
        g->spacing = {8, 8};
        for (int i = 0; i < 48; ++i) {
            GameObject* slot = add(Element("Slot" + std::to_string(i), grid->transform(), {}, {100, 100}));
            slot->AddComponent<Button>();
            add(Element("Icon", slot->transform(), {}, {80, 80}));
            add(Element("Count", slot->transform(), {30, -30}, {40, 30}, true));
        }
        GameObject* quick = add(Element("QuickSlots", c, {0, -480}, {900, 100}));
        quick->AddComponent<HorizontalLayoutGroup>()->spacing = 8;
        for (int i = 0; i < 8; ++i) {
            GameObject* slot = add(Element("Quick" + std::to_string(i), quick->transform(), {}, {100, 100}));
            add(Element("Icon", slot->transform(), {}, {80, 80}));
            add(Element("Count", slot->transform(), {30, -30}, {40, 30}, true));
        }
        for (int i = 0; i < 4; ++i) {
            GameObject* bar = add(Element("Bar" + std::to_string(i), c, {-700, 480 - 40.0f * i}, {400, 30}));
            auto* s = bar->AddComponent<Slider>();
            GameObject* fill = add(Element("Fill", bar->transform(), {}, {0, 0}));
            s->fillRect = fill->GetComponent<RectTransform>();
            add(Element("Trail", bar->transform(), {}, {0, 0}));
            add(Element("Value", bar->transform(), {0, 0}, {200, 30}, true));
        }
        GameObject* area = add(Element("StickArea", c, {-700, -300}, {400, 400}));
        GameObject* bg = add(Element("Background", area->transform(), {}, {200, 200}));
        add(Element("Handle", bg->transform(), {}, {60, 60}));
        area->AddComponent<Joystick>()->background = bg->GetComponent<RectTransform>();
        while (elements < 200) add(Element("Deco" + std::to_string(elements), c, {800, 400}, {50, 50}));
        ui = UiSystem::Of(world);
        world.Step(0.02f);
    }
};

// Top-most hits at the points two fingers and the mouse would press.
const Vec2 kPoints[] = {{260, 240}, {1500, 300}, {960, 60}, {1700, 900}};

void UiLayout200(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) hud.ui->Layout();
    state.counters["elements"] = hud.elements;
}
BENCHMARK(UiLayout200);

void UiRaycast200(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        for (Vec2 p : kPoints) benchmark::DoNotOptimize(hud.ui->Raycast(p));
    }
}
BENCHMARK(UiRaycast200);

// What the UI does in a frame: lay out, then route a finger's move over the slots.
void UiLayoutAndHitTest200(benchmark::State& state) {
    Hud hud;
    std::vector<PointerEvent> events;
    for (Vec2 p : kPoints) events.push_back({1, PointerPhase::Move, p, PointerButton::Left, true});
    for (auto _ : state) {
        hud.ui->Layout();
        hud.ui->eventSystem().Process(events, {});
    }
}
BENCHMARK(UiLayoutAndHitTest200);

// A menu of 200 buttons (20 × 10) under one canvas, driven from the keyboard or gamepad: each frame
// starts the input frame, updates the actions, routes the mouse's move and takes one focus step through
// the "Navigate" action (round a square, so it never sticks). The layout is measured on its own above.
void UiDispatchAndFocus200(benchmark::State& state) {
    World world;
    Screen::SetSize(1920, 1080);
    InputActions::Load(TestPaths::SourceRoot() / "data" / "input" / "bindings.json");
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 20; ++c) {
            GameObject* b =
                Element("B", root->transform(), {-855.0f + 90.0f * c, 405.0f - 90.0f * r}, {80, 80});
            b->AddComponent<Button>();
        }
    }
    world.Step(0.02f);
    UiSystem* ui = UiSystem::Of(world);
    EventSystem& es = ui->eventSystem();
    es.Navigate(MoveDirection::Down);  // selects the top-left button
    const Vec2 steps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    size_t i = 0;
    for (auto _ : state) {
        Input::InjectPointer(0, PointerPhase::Move, {700.0f + static_cast<float>(i % 2), 500});
        InputActions::InjectValue("Navigate", steps[i++ % 4]);
        Input::BeginFrame();
        InputActions::Update();
        ui->Dispatch();
    }
    if (es.currentSelectedGameObject() == nullptr) state.SkipWithError("the focus got lost");
    state.counters["elements"] = 200;
    InputActions::Unload();
}
BENCHMARK(UiDispatchAndFocus200);

}  // namespace

BENCHMARK_MAIN();
