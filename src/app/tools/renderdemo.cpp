// Draws a small lit room with an animated character, a flickering torch, a spark burst, world text
// and a screen panel to a PNG with the offscreen renderer: a look at the presentation layer without
// the game's art or UI. With --scene, loads a scene from data/scenes instead and draws it after
// --at seconds (default 1) of headless frames.
// Usage: emberhollow-renderdemo OUT.png [--frames N] | OUT.png --scene NAME [--at SECONDS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Builds a picture from nothing but code, or steps a stored scene, and saves one 1280 x 720
// screenshot. In the built-in demo, main first has the sprite sheet painted and registered, then
// creates camera, tiles, figures, lights, sparks and text, and finally steps the world so that
// animation, trail and flicker have some history before the shot. Sprites are found by their names
// in the sheet, and the animation clips refer to the same sheet as "demo". The scene path shares
// none of that content and takes its objects from the loaded assets.
uint32_t Rgb(int r, int g, int b, int a = 255) {
    return Image::Pack(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                       static_cast<uint8_t>(a));
}

// 32x32 cells: 0-3 a walking figure, 4 floor, 5 wall, 6 torch, 7 panel (nine-sliced).
const SpriteSheet* MakeSheet() {
    // Eight cells of 32 pixels side by side, so cell n starts at x = 32 * n. The frame rectangles
    // in the JSON below repeat these offsets and must change together with the cells.
    Image img(256, 32, 0);
    // Coordinates are relative to the cell, but nothing clips to it: a rectangle with x0 + w above
    // 32 would run into the next cell.
    auto fill = [&](int cell, int x0, int y0, int w, int h, uint32_t c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) img.Set(cell * 32 + x, y, c);
    };
    for (int f = 0; f < 4; ++f) {
        // Moves the legs in opposite directions: frame 1 puts both at x = 14, frame 3 puts them at
        // 8 and 20, and frames 0 and 2 keep them at 11 and 17.
        const int swing = (f == 1) ? 3 : (f == 3 ? -3 : 0);
        fill(f, 12, 4, 8, 8, Rgb(240, 200, 160));    // head
        fill(f, 13, 7, 2, 2, Rgb(30, 30, 40));       // eye
        fill(f, 10, 12, 12, 10, Rgb(70, 110, 200));  // body
        fill(f, 11 + swing, 22, 4, 8, Rgb(60, 50, 40));
        fill(f, 17 - swing, 22, 4, 8, Rgb(60, 50, 40));
    }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool seam = x % 16 == 0 || y % 16 == 0;
            img.Set(4 * 32 + x, y, seam ? Rgb(90, 80, 70) : Rgb(130, 115, 95));
            // The integer division gives the brick row, and odd rows shift by half a brick: joints
            // fall at x = 0 and 16 in rows 0 to 7, and at x = 8 and 24 in rows 8 to 15.
            const bool mortar = y % 8 == 0 || (x + (y / 8) * 8) % 16 == 0;
            img.Set(5 * 32 + x, y, mortar ? Rgb(50, 45, 50) : Rgb(100, 95, 110));
        }
    fill(6, 14, 10, 4, 20, Rgb(100, 70, 40));
    fill(6, 12, 4, 8, 7, Rgb(255, 180, 60));
    fill(6, 14, 2, 4, 4, Rgb(255, 240, 160));
    fill(7, 0, 0, 32, 32, Rgb(60, 40, 30, 230));
    // Leaves a rim 3 pixels wide, which fits inside the 6 pixel border declared for the panel, so
    // slicing keeps the rim out of the stretched middle.
    fill(7, 3, 3, 26, 26, Rgb(30, 24, 20, 220));
    std::string error;
    auto sheet = SpriteSheet::FromJson("demo", Texture::Create(std::move(img), "demo"), R"({"frames": {
        "hero_0": {"rect": [0, 0, 32, 32], "pivot": [0.5, 0]}, "hero_1": {"rect": [32, 0, 32, 32], "pivot": [0.5, 0]},
        "hero_2": {"rect": [64, 0, 32, 32], "pivot": [0.5, 0]}, "hero_3": {"rect": [96, 0, 32, 32], "pivot": [0.5, 0]},
        "floor": {"rect": [128, 0, 32, 32]}, "wall": {"rect": [160, 0, 32, 32]},
        "torch": {"rect": [192, 0, 32, 32], "pivot": [0.5, 0]},
        "panel": {"rect": [224, 0, 32, 32], "border": [6, 6, 6, 6]}},
        "sequences": {"hero": {"first": 0, "count": 4, "fps": 8}}})",
                                       &error);
    if (!sheet) Log::Error(error);
    // The sheet is moved into the library, and callers work with the plain pointer returned here.
    return SpriteLibrary::Instance().Add(std::move(sheet));
}

// Varies a light's brightness by multiplying two sines of different speed, which repeats less
// obviously than one. The result stays between 0.85 and 1.35; the first update has phase 0.37 and
// gives about 1.23.
class Flicker : public Component {
  public:
    // Must be set before the first Update, which uses it without a check.
    Light2D* light = nullptr;
    float phase = 0.0f;
    void Update() override {
        // Advances by a fixed amount per update and not by elapsed time, so the flicker's speed
        // follows the step rate.
        phase += 0.37f;
        light->intensity = 1.1f + 0.25f * std::sin(phase * 3.1f) * std::sin(phase * 1.7f);
    }
};

// Stands in for the UI canvas: a panel with a button, a slider, texts and a name field.
class DemoPanel : public ScreenLayer {
  public:
    // Must be set before drawing, because DrawScreen dereferences it without a check.
    const Sprite* panel = nullptr;
    // Later calls paint over earlier ones, so each background comes before its text. Everything is
    // placed relative to box, which lets the whole panel move by changing that one rectangle.
    void DrawScreen(ScreenDrawList& list) override {
        const RectF box{840, 40, 400, 300};
        list.DrawSpriteSliced(*panel, box, {}, 2.0f);
        TextStyle title;
        title.font.pixelSize = 26;
        title.font.bold = true;
        title.color = Color(1.0f, 0.85f, 0.5f, 1);
        title.alignment = TextAnchor::UpperCenter;
        list.DrawText("Ember Hollow", title, {box.x, box.y + 16, box.w, 40});
        TextStyle body;
        body.font.pixelSize = 18;
        list.DrawText("Welcome, traveller. / Добро пожаловать, путник!", body,
                      {box.x + 24, box.y + 60, box.w - 48, 60});
        list.FillRect({box.x + 24, box.y + 130, 150, 40}, Color(0.35f, 0.25f, 0.15f, 1));
        TextStyle button = body;
        button.alignment = TextAnchor::MiddleCenter;
        list.DrawText("Recruit", button, {box.x + 24, box.y + 130, 150, 40});
        list.FillRect({box.x + 200, box.y + 146, 170, 8}, Color(0.2f, 0.2f, 0.2f, 1));
        // The filled part is 110 of 170 pixels, about 65 percent. The knob below is 12 wide and
        // starts at 304, so its centre, 310, sits exactly on the end of the fill at 200 + 110.
        list.FillRect({box.x + 200, box.y + 146, 110, 8}, Color(0.8f, 0.3f, 0.2f, 1));
        list.FillRect({box.x + 304, box.y + 140, 12, 20}, Color(0.95f, 0.9f, 0.8f, 1));
        list.FillRect({box.x + 24, box.y + 200, 352, 36}, Color(0.9f, 0.88f, 0.8f, 1));
        TextStyle field = body;
        field.color = Color(0.1f, 0.1f, 0.1f, 1);
        field.alignment = TextAnchor::MiddleLeft;
        const TextBlock name = list.DrawText("Имя: Brannoc", field, {box.x + 34, box.y + 200, 332, 36});
        // Draws a text caret 2 pixels after the measured end of the name. The position comes from
        // the layout that DrawText returns, and no caret is drawn if that layout has no lines.
        if (!name.lines.empty())
            list.FillRect({name.lines[0].position.x + name.lines[0].width + 2, box.y + 206, 2, 24},
                          field.color);
        // The clip starts at the panel's left edge and the text 24 pixels further in, so at most
        // 200 - 24 = 176 pixels of the line show. PopClip has to follow, or the clip would stay in
        // force for later drawing.
        list.PushClip({static_cast<int>(box.x), static_cast<int>(box.y + 250), 200, 30});
        list.DrawText("Clipped text that runs far past its box", body, {box.x + 24, box.y + 254, 800, 30});
        list.PopClip();
    }
};

// Returns the process exit code: 0 once the picture is written, 1 when assets, scene or screenshot
// fail. Assets are loaded first, and the scene manager joins the world before the scene loads, so
// the steps below also run it.
int RenderScene(const char* out, const std::string& name, float seconds) {
    if (!AssetDatabase::LoadAll()) return 1;
    World world;
    SceneManager scenes(world);
    world.AddSystem(&scenes);
    if (!scenes.Load(name)) return 1;
    // Fixed steps of 1/60 second, so one second means about 60 steps however long they take to
    // compute. With seconds at 0 the loop is skipped and the scene is drawn as loaded.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) world.Step(1.0f / 60.0f);
    std::string error;
    if (!RenderScreenshot(out, 1280, 720, &error)) {
        Log::Error(error);
        return 1;
    }
    Log::Info(std::string("Wrote ") + out);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [--frames N] | OUT.png --scene NAME [--at SECONDS]\n",
                     argv[0]);
        return 2;
    }
    int frames = 20;
    std::string scene;
    float at = 1.0f;
    // Reads flags in pairs of name and value, starting after the output path; a last flag with no
    // value after it is not looked at.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--frames") {
            // Text that is not a number reads as 0 and is raised to 1, so at least one step runs.
            frames = std::max(1, std::atoi(argv[i + 1]));
        } else if (flag == "--scene") {
            scene = argv[i + 1];
        } else if (flag == "--at") {
            at = std::max(0.0f, static_cast<float>(std::atof(argv[i + 1])));
        } else {
            std::fprintf(stderr, "unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    // The scene path uses only the --at time; --frames has no effect on it.
    if (!scene.empty()) return RenderScene(argv[1], scene, at);
    World world;
    const SpriteSheet* sheet = MakeSheet();
    if (!sheet) return 1;

    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject().tag = "MainCamera";
    cam->orthographicSize = 5.625f;  // 64 px per unit at 720 lines: each texel two pixels
    cam->pixelPerfect = true;
    cam->backgroundColor = Color(0.05f, 0.04f, 0.06f, 1);
    // At 64 pixels per unit the view is 20 units wide and runs from x = -7.5 to 12.5. This places
    // the room on the left and leaves the right side for the screen panel, whose left edge at
    // pixel 840 corresponds to x = 5.625.
    cam->transform().SetPosition({2.5f, 0});

    auto* floor = GameObject::Create("Floor")->AddComponent<TileLayer>();
    floor->transform().SetPosition({-7, -4});
    auto* walls = GameObject::Create("Walls")->AddComponent<TileLayer>();
    // Same origin as the floor, so a cell has the same coordinates in both layers. The loop below
    // puts each cell in just one of them: the outer ring in walls, the rest in floor.
    walls->transform().SetPosition({-7, -4});
    walls->sortingOrder = 1;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool edge = x == 0 || x == 11 || y == 0 || y == 8;
            (edge ? walls : floor)->SetTile(x, y, sheet->Find(edge ? "wall" : "floor"));
        }

    std::string error;
    // The two thresholds meet at 0.1, so Speed above it leads to Walk and below it back to Idle.
    // The names must match the SetFloat call and the sheet's frames and sequence.
    auto controller = AnimatorController::FromJson("demo", nlohmann::json::parse(R"({
      "parameters": [{"name": "Speed", "type": "Float"}],
      "clips": {"idle": {"sprite": {"keys": [[0, "demo/hero_0"]]}}, "walk": {"sequence": "demo/hero"}},
      "layers": [{"defaultState": "Idle", "states": [{"name": "Idle", "motion": "idle"}, {"name": "Walk", "motion": "walk"}],
        "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
                        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]}]})"),
                                                   "demo", &error);
    if (!controller) {
        Log::Error(error);
        return 1;
    }
    auto* hero = GameObject::Create("Hero");
    hero->transform().SetPosition({-1, -1});
    auto* heroSprite = hero->AddComponent<SpriteRenderer>();
    // Higher orders draw in front: walls 1, torch 5, figures 10, sparks 20, world text 30. No
    // sprite is assigned here because the animator's clips supply it.
    heroSprite->sortingOrder = 10;
    auto* anim = hero->AddComponent<Animator>();
    // Passes a plain pointer while the local controller keeps ownership, so controller has to stay
    // alive through the stepping and the screenshot.
    anim->SetController(controller.get());
    // Above the 0.1 threshold, so the animator leaves its default Idle state for Walk once the
    // world steps.
    anim->SetFloat("Speed", 1.0f);
    auto* trail = hero->AddComponent<TrailRenderer>();
    trail->startColor = Color(0.6f, 0.8f, 1.0f, 0.6f);
    trail->endColor = Color(0.6f, 0.8f, 1.0f, 0.0f);
    trail->startWidth = 0.3f;

    auto* hurt = GameObject::Create("Hurt");
    hurt->transform().SetPosition({1.5f, -1});
    auto* hurtSprite = hurt->AddComponent<SpriteRenderer>();
    hurtSprite->sprite = sheet->Find("hero_2");
    hurtSprite->sortingOrder = 10;
    hurtSprite->material().SetFloat("Damaged", 0.8f);
    auto* chest = GameObject::Create("Outlined");
    chest->transform().SetPosition({3, 1});
    // A half turn about the vertical axis shows the figure mirrored, so the outline is also drawn
    // for a sprite seen from behind.
    chest->transform().SetLocalEulerAngles({0, 180, 0});
    auto* chestSprite = chest->AddComponent<SpriteRenderer>();
    chestSprite->sprite = sheet->Find("hero_1");
    chestSprite->sortingOrder = 10;
    chestSprite->material().SetFloat("_Thickness", 0.007f);
    chestSprite->material().SetColor("_OutlineColor", Color(1, 0.9f, 0.3f, 1));

    auto* torch = GameObject::Create("Torch");
    torch->transform().SetPosition({-4, 1});
    auto* torchSprite = torch->AddComponent<SpriteRenderer>();
    torchSprite->sprite = sheet->Find("torch");
    torchSprite->sortingOrder = 5;
    auto* torchLight = GameObject::Create("TorchLight", &torch->transform())->AddComponent<Light2D>();
    // Relative to the torch, its parent: 0.7 above y = 1 puts the light at world height 1.7, near
    // the flame, and it follows if the torch is moved.
    torchLight->transform().SetLocalPosition({0, 0.7f});
    torchLight->color = Color(1, 0.75f, 0.45f, 1);
    torchLight->pointLightOuterRadius = 5;
    torchLight->pointLightInnerRadius = 0.5f;
    torch->AddComponent<Flicker>()->light = torchLight;
    auto* window = GameObject::Create("Moonlight")->AddComponent<Light2D>();
    window->transform().SetPosition({3, 1.5f});
    window->color = Color(0.55f, 0.65f, 1.0f, 1);
    window->pointLightOuterRadius = 3.5f;
    window->intensity = 0.8f;
    auto* ambient = GameObject::Create("Ambient")->AddComponent<Light2D>();
    ambient->lightType = Light2DType::Global;
    ambient->intensity = 0.3f;

    auto* sparks = GameObject::Create("Sparks");
    sparks->transform().SetPosition({-4, 1.4f});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // Kept from starting by itself because the frame loop chooses the moment, close to the
    // screenshot.
    ps->playOnAwake = false;
    ps->bursts = {{0, 40}};
    ps->startSpeedMin = 1.0f;
    ps->startSpeedMax = 3.0f;
    ps->startSize = 0.08f;
    ps->startColor = Color(1, 0.9f, 0.4f, 1);
    ps->endColor = Color(1, 0.3f, 0.1f, 0);
    ps->gravity = {0, -3};
    ps->sortingOrder = 20;
    ps->additive = true;
    // A fixed seed keeps the random spark speeds and directions repeatable between runs.
    ps->seed = 3;

    auto* label = GameObject::Create("Label");
    label->transform().SetPosition({0, 2.2f});
    auto* text = label->AddComponent<WorldText>();
    text->text = "Evade! / Уклонение!";
    text->fontSize = 1.6f;
    text->color = Color(0.6509804f, 0.6509804f, 0.6509804f, 1);
    text->sortingOrder = 30;

    DemoPanel panel;
    panel.panel = sheet->Find("panel");

    for (int i = 0; i < frames; ++i) {
        // Replaces the position given at creation. 0.12 units per 1/30 second is 3.6 units a
        // second, and this movement is what gives the trail a length; with 20 frames the hero ends
        // at x = -0.72.
        hero->transform().SetPosition({-3.0f + 0.12f * static_cast<float>(i), -1});
        // Leaves six steps, 0.2 seconds, for the sparks to spread: with 20 frames they start at i
        // = 14. With fewer than 6 frames the value is negative, i never equals it, and no sparks
        // appear.
        if (i == frames - 6) ps->Play();
        world.Step(1.0f / 30.0f);
    }
    if (!RenderScreenshot(argv[1], 1280, 720, &error)) {
        Log::Error(error);
        return 1;
    }
    Log::Info(std::string("Wrote ") + argv[1]);
    return 0;
}
