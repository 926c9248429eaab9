#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

constexpr int kMinimapLayer = 10;  // a layer only the second camera draws

// Four 32x32 frames with transparent corners, like character sprites.
const SpriteSheet* BenchSheet() {
    Image img(128, 32, 0);
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // A disc around the frame's centre: an offset of 14 is inside (196 < 225) and 15
                // is not, so columns 2 to 30 are painted and the corners keep the transparent
                // fill.
                const int dx = x - 16, dy = y - 16;
                if (dx * dx + dy * dy < 15 * 15)
                    img.Set(f * 32 + x, y,
                            Image::Pack(static_cast<uint8_t>(60 * f + 40), static_cast<uint8_t>(x * 8),
                                        static_cast<uint8_t>(y * 8), 255));
            }
    std::string error;
    auto sheet = SpriteSheet::FromJson("bench", Texture::Create(std::move(img)), R"({"frames": {
        "s_0": {"rect": [0, 0, 32, 32]}, "s_1": {"rect": [32, 0, 32, 32]},
        "s_2": {"rect": [64, 0, 32, 32]}, "s_3": {"rect": [96, 0, 32, 32]}}})",
                                       &error);
    return SpriteLibrary::Instance().Add(std::move(sheet));
}

// 1,000 sprites over a 1280x720 view at one texel per pixel, sorted by height like the game's
// depth ordering, under a dim ambient light and two point lights.
void RenderThousandSpritesTwoLights(benchmark::State& state) {
    World world;
    const SpriteSheet* sheet = BenchSheet();
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    // Half the view height in world units: 720 pixels over 22.5 units is 32 pixels per unit, so a
    // 32-pixel frame spans one unit.
    cam->orthographicSize = 11.25f;
    uint32_t rng = 12345;
    // A small generator with a fixed seed repeats the same layout in each run. The upper 24 bits
    // fit a float exactly, so the result stays below 1.
    auto next = [&] {
        rng = rng * 1664525u + 1013904223u;
        return static_cast<float>(rng >> 8) / static_cast<float>(1 << 24);
    };
    for (int i = 0; i < 1000; ++i) {
        auto* go = GameObject::Create("Sprite");
        const float x = -19.0f + 38.0f * next(), y = -10.5f + 21.0f * next();
        go->transform().SetPosition({x, y});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sheet->Find("s_" + std::to_string(i % 4));
        // Lower sprites get the higher order: y = -10.5 gives 5105 and y = 10.5 gives 4895.
        sr->sortingOrder = static_cast<int>(5000 - 10 * y);
        sr->flipX = (i % 3) == 0;
    }
    auto* ambient = GameObject::Create("Ambient")->AddComponent<Light2D>();
    ambient->lightType = Light2DType::Global;
    ambient->intensity = 0.3f;
    for (int i = 0; i < 2; ++i) {
        auto* light = GameObject::Create("Torch")->AddComponent<Light2D>();
        light->transform().SetPosition({-6.0f + 12.0f * i, 1.0f});
        light->pointLightOuterRadius = 7.0f;
        light->intensity = 1.2f;
    }
    Renderer renderer(std::make_unique<SoftwareBackend>(1280, 720));
    for (auto _ : state) {
        renderer.RenderFrame();
        // Makes the compiler treat the frame's memory writes as observed, so it cannot drop them.
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = renderer.lastStats().drawables;
    state.counters["lights"] = renderer.lastStats().lights;
}
BENCHMARK(RenderThousandSpritesTwoLights)->Unit(benchmark::kMillisecond);

// Health bar parts: a dark 32x6 back and a red 30x4 fill (pivot on its left edge, so a scale in x shows
// the fraction left).
const SpriteSheet* BarSheet() {
    Image img(64, 6, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 32; ++x) img.Set(x, y, Image::Pack(20, 16, 24, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 30; ++x) img.Set(32 + x, y, Image::Pack(200, 30, 30, 255));
    std::string error;
    auto sheet = SpriteSheet::FromJson("benchbars", Texture::Create(std::move(img)), R"({"frames": {
        "back": {"rect": [0, 0, 32, 6], "pivot": [0.5, 0.5]},
        "fill": {"rect": [32, 0, 30, 4], "pivot": [0, 0.5]}}})",
                                       &error);
    return SpriteLibrary::Instance().Add(std::move(sheet));
}

// A round 8x8 minimap icon, 2 texels per world unit (a 4-unit door or room marker).
const SpriteSheet* IconSheet() {
    Image img(8, 8, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int dx = 2 * x - 7, dy = 2 * y - 7;
            if (dx * dx + dy * dy <= 49) img.Set(x, y, Image::Pack(240, 220, 120, 255));
        }
    std::string error;
    auto sheet =
        SpriteSheet::FromJson("benchicons", Texture::Create(std::move(img)),
                              R"({"pixelsPerUnit": 2, "frames": {"icon": {"rect": [0, 0, 8, 8]}}})", &error);
    return SpriteLibrary::Instance().Add(std::move(sheet));
}

// 40 enemies' health bars (a back and a fill each) drawn in the world over a 1280x720 frame at one texel
// per pixel, by a camera that draws over the frame without clearing it: the bars' own cost.
void FortyWorldHealthBars(benchmark::State& state) {
    World world;
    const SpriteSheet* bars = BarSheet();
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 11.25f;
    cam->clearFlags = CameraClearFlags::Nothing;
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{-18.0f + 0.9f * static_cast<float>(i), -9.0f + 0.45f * static_cast<float>(i)};
        auto* back = GameObject::Create("Bar")->AddComponent<SpriteRenderer>();
        back->transform().SetPosition(at);
        back->sprite = bars->Find("back");
        back->sortingOrder = 100;
        auto* fill = GameObject::Create("Fill", &back->transform())->AddComponent<SpriteRenderer>();
        fill->transform().SetLocalPosition({-15.0f / 32.0f, 0});
        fill->transform().SetLocalScale({0.25f + 0.75f * static_cast<float>(i % 4) / 3.0f, 1, 1});
        fill->sprite = bars->Find("fill");
        fill->sortingOrder = 101;
    }
    Renderer renderer(std::make_unique<SoftwareBackend>(1280, 720));
    RenderBackend& b = renderer.backend();
    b.BeginFrame(Color::black());
    for (auto _ : state) {
        renderer.DrawCamera(b, *cam);
        benchmark::ClobberMemory();
    }
    // Every benchmark here reports the same counters (the CSV report needs them in each row).
    state.counters["sprites"] = static_cast<double>(renderer.lastStats().drawables) /
                                static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["lights"] = 0;
}
BENCHMARK(FortyWorldHealthBars)->Unit(benchmark::kMicrosecond);

// The same 40 bars as the game builds them: a world-space canvas per enemy with a back image and a
// horizontally filled image, laid out and drawn through the main camera as the screen pass does.
void FortyWorldHealthBarCanvases(benchmark::State& state) {
    World world;
    auto* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 11.25f;
    auto part = [](GameObject* bar, const char* name, Vec2 size, Color colour) {
        GameObject* go = GameObject::Create(name, &bar->transform());
        go->AddComponent<ui::RectTransform>()->SetSizeDelta(size);
        auto* img = go->AddComponent<ui::Image>();
        img->color = colour;
        return img;
    };
    for (int i = 0; i < 40; ++i) {
        GameObject* bar = GameObject::Create("HealthBar");
        bar->transform().SetPosition(
            {-18.0f + 0.9f * static_cast<float>(i), -9.0f + 0.45f * static_cast<float>(i)});
        bar->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::WorldSpace;
        part(bar, "Back", {1.0f, 0.1875f}, Color(0.08f, 0.06f, 0.09f));
        ui::Image* fill = part(bar, "Fill", {0.9375f, 0.125f}, Color(0.8f, 0.12f, 0.12f));
        fill->type = ui::Image::Type::Filled;
        fill->fillMethod = ui::Image::FillMethod::Horizontal;
        fill->fillAmount = 0.25f + 0.75f * static_cast<float>(i % 4) / 3.0f;
    }
    Renderer renderer(std::make_unique<SoftwareBackend>(1280, 720));
    RenderBackend& b = renderer.backend();
    b.BeginFrame(Color::black());
    std::vector<ScreenLayer*> layers;
    for (auto _ : state) {
        ScreenLayer::Collect(layers);
        ScreenDrawList list(b);
        for (ScreenLayer* layer : layers) layer->DrawScreen(list);
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = 80;
    state.counters["lights"] = 0;
}
BENCHMARK(FortyWorldHealthBarCanvases)->Unit(benchmark::kMicrosecond);

// The minimap's pass: a camera that sees only the MinimapIcon layer draws 300 icons into a 256x256
// render texture (clear, pick the icons out of 1,300 drawables, sort, draw, publish the picture).
void MinimapPassThreeHundredIcons(benchmark::State& state) {
    World world;
    const SpriteSheet* sheet = BenchSheet();
    const SpriteSheet* icons = IconSheet();
    uint32_t rng = 777;
    auto next = [&] {
        rng = rng * 1664525u + 1013904223u;
        return static_cast<float>(rng >> 8) / static_cast<float>(1 << 24);
    };
    for (int i = 0; i < 1000; ++i) {  // the dungeon the main camera shows
        auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sr->transform().SetPosition({-60.0f + 120.0f * next(), -60.0f + 120.0f * next()});
        sr->sprite = sheet->Find("s_" + std::to_string(i % 4));
    }
    for (int i = 0; i < 300; ++i) {  // doors, rooms and the adventurer on the map
        auto* go = GameObject::Create("Icon");
        go->SetLayer(kMinimapLayer);
        go->transform().SetPosition({-60.0f + 120.0f * next(), -60.0f + 120.0f * next()});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = icons->Find("icon");
        sr->sortingOrder = i % 3;
    }
    RenderTexture* map = RenderTexture::Create("BenchMinimap", 256, 256);
    auto* cam = GameObject::Create("Minimap Camera")->AddComponent<Camera>();
    cam->targetTexture = map;
    cam->cullingMask = LayerMask::Bit(kMinimapLayer);
    cam->orthographicSize = 64.0f;  // the whole dungeon at 2 pixels per unit: an icon is 8x8 pixels
    cam->backgroundColor = Color(0, 0, 0, 0.5f);
    Renderer renderer(CreateNullBackend());
    for (auto _ : state) {
        renderer.RenderToTexture(*cam);
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = static_cast<double>(renderer.lastStats().drawables) /
                                static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["lights"] = 0;
}
BENCHMARK(MinimapPassThreeHundredIcons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
