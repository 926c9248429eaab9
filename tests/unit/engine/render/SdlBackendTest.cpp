#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "unit/engine/GameLayers.h"

using namespace engine;

// The window backend under SDL's dummy video driver and software renderer: no display needed.
TEST(SdlBackend, DrawsLightsAndReadsBackTheFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions options;
    options.width = 64;
    options.height = 32;
    options.vsync = false;
    options.driver = "software";
    std::string error;
    auto backend = SdlBackend::Create(options, &error);
    if (!backend) GTEST_SKIP() << error;
    EXPECT_EQ(backend->outputSize(), Vec2(64, 32));
    ASSERT_TRUE(backend->BeginFrame(Color(0, 0, 1, 1)));
    auto tex = Texture::Create(Image(4, 4, Image::Pack(255, 0, 0, 255)));
    QuadCommand q;
    q.texture = tex.get();
    q.source = {0, 0, 4, 4};
    q.origin = {8, 8};
    q.axisU = {16, 0};
    q.axisV = {0, 16};
    backend->DrawQuad(q);
    LightingPass pass;
    pass.ambient = Color(0.5f, 0.5f, 0.5f, 1);
    backend->ApplyLighting(pass);
    backend->EndFrame();
    Image img;
    ASSERT_TRUE(backend->ReadPixels(img));
    ASSERT_EQ(img.width(), 64);
    const Color inside = Image::Unpack(img.At(12, 12)), outside = Image::Unpack(img.At(40, 20));
    EXPECT_NEAR(inside.r, 0.5f, 0.03f);
    EXPECT_NEAR(inside.b, 0.0f, 0.03f);
    EXPECT_NEAR(outside.b, 0.5f, 0.03f);
    backend->SetFullscreen(true);
    backend->SetFullscreen(false);
    EXPECT_FALSE(backend->fullscreen());
}

namespace {
// Draws a render texture's picture in a screen rectangle, as a UI image would.
struct PictureLayer : ScreenLayer {
    const Sprite* picture = nullptr;
    RectF where;
    void DrawScreen(ScreenDrawList& list) override { list.DrawSprite(*picture, where); }
};
}  // namespace

// The window draws what the offscreen renderer draws: a lit main view, a minimap camera in a corner with
// its own layer and light (lighting only the corner), and a picture redrawn each frame (uploaded again in
// place).
TEST(SdlBackend, CamerasAndPicturesMatchTheOffscreenRenderer) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.vsync = false;
    options.driver = "software";
    std::string error;
    auto backend = SdlBackend::Create(options, &error);
    if (!backend) GTEST_SKIP() << error;

    World world;
    Image pixels(16, 8, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.Set(x, y, x < 8 ? Image::Pack(255, 0, 0, 255) : Image::Pack(0, 255, 0, 255));
    const SpriteSheet* sheet = SpriteLibrary::Instance().Add(SpriteSheet::FromJson(
        "sdlcams", Texture::Create(std::move(pixels)),
        R"({"pixelsPerUnit": 8, "frames": {"red": {"rect": [0, 0, 8, 8]}, "green": {"rect": [8, 0, 8, 8]}}})",
        &error));
    ASSERT_NE(sheet, nullptr) << error;
    auto* main = GameObject::Create("Main")->AddComponent<Camera>();
    main->orthographicSize = 4;  // 8 px per unit
    main->backgroundColor = Color(1, 1, 1);
    main->cullingMask = LayerMask::Bit(Layers::Default);
    auto* corner = GameObject::Create("Corner")->AddComponent<Camera>();
    corner->orthographicSize = 1;  // 16 px high: 8 px per unit
    corner->rect = {0.75f, 0, 0.25f, 0.25f};
    corner->depth = 1;
    corner->backgroundColor = Color(0, 0, 1);
    corner->cullingMask = LayerMask::Bit(GameLayers::MinimapIcon);
    auto* map = RenderTexture::Create("SdlTestMap", 16, 16);
    auto* mapCam = GameObject::Create("MapCam")->AddComponent<Camera>();
    mapCam->orthographicSize = 1;
    mapCam->targetTexture = map;
    mapCam->cullingMask = LayerMask::Bit(GameLayers::MinimapIcon);
    mapCam->backgroundColor = Color(0, 0, 0);
    PictureLayer layer;
    layer.picture = map->sprite();
    layer.where = {0, 48, 16, 16};
    auto* ambient = GameObject::Create("Ambient")->AddComponent<Light2D>();
    ambient->lightType = Light2DType::Global;
    ambient->intensity = 0.5f;
    auto* mapLight = GameObject::Create("Map light")->AddComponent<Light2D>();
    mapLight->gameObject().SetLayer(GameLayers::MinimapIcon);
    mapLight->lightType = Light2DType::Global;
    mapLight->intensity = 0.75f;
    auto* red = GameObject::Create("Red")->AddComponent<SpriteRenderer>();
    red->sprite = sheet->Find("red");
    auto* icon = GameObject::Create("Icon");
    icon->SetLayer(GameLayers::MinimapIcon);
    auto* green = icon->AddComponent<SpriteRenderer>();
    green->sprite = sheet->Find("green");

    Renderer window(std::move(backend));
    for (float iconX : {0.0f, 0.5f}) {  // the picture changes between frames
        icon->transform().SetPosition({iconX, 0});
        window.RenderFrame();
        Image shown, offscreen;
        ASSERT_TRUE(window.backend().ReadPixels(shown));
        ASSERT_TRUE(Renderer::RenderToImage(64, 64, offscreen));
        const int gx = 8 + static_cast<int>(iconX * 8);  // the icon's columns in the picture and corner
        const struct {
            int x, y;
        } probes[] = {{32, 32}, {4, 4}, {48 + gx, 8}, {49, 1}, {gx, 48 + 8}, {gx - 6, 48 + 8}, {63, 63}};
        for (auto p : probes) {
            const Color a = Image::Unpack(shown.At(p.x, p.y)), b = Image::Unpack(offscreen.At(p.x, p.y));
            EXPECT_NEAR(a.r, b.r, 0.03f) << p.x << "," << p.y << " at " << iconX;
            EXPECT_NEAR(a.g, b.g, 0.03f) << p.x << "," << p.y << " at " << iconX;
            EXPECT_NEAR(a.b, b.b, 0.03f) << p.x << "," << p.y << " at " << iconX;
        }
        EXPECT_NEAR(Image::Unpack(shown.At(32, 30)).r, 0.5f, 0.03f);       // the main view's light only
        EXPECT_NEAR(Image::Unpack(shown.At(48 + gx, 4)).g, 0.75f, 0.03f);  // the corner's light only
    }
}
