/*
 * Times the software renderer on a fixed, crowded 2D scene. The benchmark first creates a world,
 * then fills it with a camera, sprites cut from a sheet painted in memory, and lights; only after
 * that does it build the renderer and time whole frames. Nothing in the scene changes between
 * frames, so each iteration draws the same picture. The counters come from the statistics of the
 * last frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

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

}  // namespace

BENCHMARK_MAIN();
