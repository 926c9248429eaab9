/*
 * Renders small scenes through real cameras and checks single pixels and colour counts, then tests
 * the cameras' coordinate conversions, zooms and loading from templates. CameraFixture supplies a
 * World, a main camera and a sprite sheet scaled so that one world unit is 8 pixels, which makes a
 * sprite an 8x8 block of 64 pixels whose place can be worked out by hand. Cameras pick objects and
 * lights by layer mask, draw in depth order, and write either to a part of the screen or to a
 * RenderTexture, which a screen layer can then show. The final test covers the file that defines
 * render textures.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/testing/TestPaths.h"
#include "unit/engine/GameLayers.h"

using namespace engine;

namespace {

const uint32_t kBlack = Image::Pack(0, 0, 0, 255);
const uint32_t kRed = Image::Pack(255, 0, 0, 255);
const uint32_t kGreen = Image::Pack(0, 255, 0, 255);
const uint32_t kWhite = Image::Pack(255, 255, 255, 255);
const uint32_t kNavy = Image::Pack(0, 0, 128, 255);

// Counts exact matches only, so blended or lit pixels do not count. The area is half open: x 96
// with width 32 covers columns 96 to 127.
int CountColour(const Image& img, uint32_t colour, RectInt area) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (img.At(x, y) == colour) ++n;
    return n;
}

// A 128x128 screen; the main camera shows 16 world units at 8 px per unit, one texel per pixel (the test
// sheet has 8 texels per unit). The sheet's sprites are 1 unit squares standing on their position.
struct CameraFixture : ::testing::Test {
    // Runs once before the suite's first test, so the tests share one sheet. The path sits behind
    // a static pointer that is freed in TearDownTestSuite.
    static void SetUpTestSuite() {
        dir = new std::filesystem::path(TestPaths::MakeTempDir("eh-render-camera"));
        rendertest::WriteTestSheet(*dir, "cam");
        SpriteLibrary::Instance().AddRoot(*dir);
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*dir);
        delete dir;
    }
    static std::filesystem::path* dir;

    World world;
    // Members are initialised in order of declaration, so the world exists before this initialiser
    // creates the first object. The size is half the visible height: 8 gives 16 units over 128
    // pixels.
    Camera* main = MakeCamera("Main Camera", 8.0f, Color::black());

    Camera* MakeCamera(const char* name, float size, Color background) {
        auto* cam = GameObject::Create(name)->AddComponent<Camera>();
        cam->orthographicSize = size;
        cam->backgroundColor = background;
        return cam;
    }
    // The frame name serves both as the object's name and, after "cam/", as the key in the
    // library. The layer decides which cameras draw the sprite.
    SpriteRenderer* Sprite(const char* frame, Vec2 at, int layer = Layers::Default) {
        auto* go = GameObject::Create(frame);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = SpriteLibrary::Instance().FindSprite(std::string("cam/") + frame);
        return sr;
    }
    // The minimap's camera: only icons, over 4 world units.
    Camera* Minimap() {
        // Blue is written as 128/255 so that it packs to exactly kNavy.
        Camera* cam = MakeCamera("Minimap Camera", 2.0f, Color(0, 0, 128.0f / 255.0f));
        cam->depth = 1;
        cam->cullingMask = LayerMask::Bit(GameLayers::MinimapIcon);
        // Changes the main camera too: it gives up the icon layer, so an icon shows in the minimap
        // and nowhere else.
        main->cullingMask = LayerMask::kAll & ~LayerMask::Bit(GameLayers::MinimapIcon);
        return cam;
    }
    Image Render(int w = 128, int h = 128) {
        Image img;
        EXPECT_TRUE(Renderer::RenderToImage(w, h, img));
        return img;
    }
};
std::filesystem::path* CameraFixture::dir = nullptr;

// Draws a white frame and, inside it, a render texture's picture (as a UI image would).
struct FramedPicture : ScreenLayer {
    // Has to be set before a frame is rendered, because DrawScreen dereferences it without a
    // check. The sprite belongs to the render texture and is only borrowed here.
    const Sprite* picture = nullptr;
    RectF frame, inner;
    void DrawScreen(ScreenDrawList& list) override {
        list.FillRect(frame, Color(1, 1, 1));
        list.DrawSprite(*picture, inner);
    }
};

}  // namespace

TEST_F(CameraFixture, MinimapCameraDrawsOnlyItsLayerIntoAHudRectangle) {
    Camera* minimap = Minimap();
    // The viewport is 32 pixels high for 4 world units, so the minimap also has 8 pixels per unit
    // and its icon covers 64 pixels like a sprite in the main view.
    minimap->rect = {0.75f, 0.0f, 0.25f, 0.25f};        // pixels 96..127 x 0..31
    Sprite("walk_0", {0, 0});                           // red, in the world
    // Lands on x 108 to 115 and y 8 to 15, the same pixels as the icon in the minimap. Red showing
    // through would prove that the minimap failed to clear its rectangle.
    Sprite("walk_0", {6, 6});                           // red, where the HUD rectangle covers the screen
    Sprite("walk_1", {0, 0}, GameLayers::MinimapIcon);  // green icon, drawn after the red: on top if shown

    auto path = *dir / "minimap.png";
    std::string error;
    // Goes through a PNG file and back. The format is lossless, so exact colours can still be
    // compared.
    ASSERT_TRUE(RenderScreenshot(path, 128, 128, &error)) << error;
    Image shot;
    ASSERT_TRUE(Image::LoadPng(path, shot, &error)) << error;

    const RectInt hud{96, 0, 32, 32};
    // A sprite at the origin stands on the screen's centre and fills x 60 to 67 and y 56 to 63.
    EXPECT_EQ(shot.At(64, 60), kRed);     // the main view skips the icon
    EXPECT_EQ(shot.At(112, 12), kGreen);  // the icon, centred in the minimap
    EXPECT_EQ(shot.At(97, 1), kNavy);     // the minimap's own background
    EXPECT_EQ(CountColour(shot, kRed, hud), 0);
    EXPECT_EQ(CountColour(shot, kGreen, hud), 64);
    EXPECT_EQ(CountColour(shot, kGreen, {0, 0, 128, 128}), 64);  // nowhere else
    EXPECT_EQ(CountColour(shot, kRed, {0, 0, 128, 128}), 64);    // only the one outside the HUD
    EXPECT_EQ(shot.At(95, 12), kBlack);                          // the main view resumes left of it
}

TEST_F(CameraFixture, RenderTextureHoldsThePictureTheScreenShows) {
    RenderTexture* map = RenderTexture::Create("CameraTestMap", 32, 32);
    Camera* minimap = Minimap();
    minimap->targetTexture = map;
    minimap->backgroundColor = Color(0, 0, 0, 0);  // see-through around the icons
    // Higher than the main camera's depth on purpose, for the check on Camera::main below.
    minimap->depth = 5;
    Sprite("walk_0", {0, 0});
    Sprite("walk_1", {0, 0}, GameLayers::MinimapIcon);
    FramedPicture hud;
    hud.picture = map->sprite();
    // The frame is 2 pixels wider than the picture on each side. The inner rectangle matches the
    // texture's 32x32 size, so texels map one to one and the icon keeps its 64 pixels.
    hud.frame = {90, 2, 36, 36};
    hud.inner = {92, 4, 32, 32};

    // A camera drawing into a texture is never the main one, whatever its depth.
    EXPECT_EQ(Camera::main(), main);
    // The test does not pass hud to the renderer; having a live ScreenLayer is enough for it to be
    // drawn.
    Image shot = Render();
    EXPECT_EQ(shot.At(64, 60), kRed);
    // Texture pixel (16, 12) plus the inner corner (92, 4) gives screen pixel (108, 16).
    EXPECT_EQ(shot.At(108, 16), kGreen);  // the icon inside the framed picture
    EXPECT_EQ(shot.At(91, 3), kWhite);    // the frame
    EXPECT_EQ(shot.At(94, 6), kWhite);    // the frame seen through the picture's clear background
    EXPECT_EQ(CountColour(shot, kGreen, {0, 0, 128, 128}), 64);
    EXPECT_EQ(map->texture()->image().At(16, 12), kGreen);
    // Alpha is in the top byte of a packed colour, so the shift leaves only the transparency, here
    // fully clear.
    EXPECT_EQ(map->texture()->image().At(1, 1) >> 24, 0u);

    // A backend without pixels draws no pictures.
    const uint64_t frames = map->frames();
    Renderer none(std::make_unique<NullBackend>(128, 128));
    none.RenderFrame();
    EXPECT_EQ(map->frames(), frames);
    // Only the main camera is counted; the one that draws into the texture was skipped.
    EXPECT_EQ(none.lastStats().cameras, 1);
}

TEST_F(CameraFixture, DepthOrderDecidesWhichCameraIsOnTop) {
    Camera* overlay = MakeCamera("Overlay", 8.0f, Color(0, 0, 128.0f / 255.0f));
    overlay->cullingMask = LayerMask::Bit(GameLayers::MinimapIcon);
    main->cullingMask = LayerMask::Bit(Layers::Default);
    Sprite("walk_0", {0, 0});                           // red, main's
    Sprite("walk_1", {2, 0}, GameLayers::MinimapIcon);  // green, the overlay's
    struct Case {
        float mainDepth, overlayDepth;
        CameraClearFlags overlayClear;
        // The centre is (64, 60) on the red square, the right is (80, 60) on the green one, since
        // 2 units are 16 pixels, and the corner is (2, 2), where only a background can show.
        uint32_t centre, right, corner;
    } cases[] = {
        {0, 1, CameraClearFlags::SolidColor, kNavy, kGreen, kNavy},  // the overlay covers everything
        {0, 1, CameraClearFlags::Nothing, kRed, kGreen, kBlack},     // it draws over the main view
        {1, 0, CameraClearFlags::SolidColor, kRed, kBlack, kBlack},  // the main camera covers it
        {0, 0, CameraClearFlags::SolidColor, kNavy, kGreen, kNavy},  // a tie: the later camera on top
    };
    for (const Case& k : cases) {
        // The same two cameras serve every row, so each row sets the depths and the overlay's
        // clear mode again.
        main->depth = k.mainDepth;
        overlay->depth = k.overlayDepth;
        overlay->clearFlags = k.overlayClear;
        Image shot = Render();
        EXPECT_EQ(shot.At(64, 60), k.centre) << k.mainDepth << " " << k.overlayDepth;
        EXPECT_EQ(shot.At(80, 60), k.right) << k.mainDepth << " " << k.overlayDepth;
        EXPECT_EQ(shot.At(2, 2), k.corner) << k.mainDepth << " " << k.overlayDepth;
    }
}

TEST_F(CameraFixture, LightsReachOnlyTheCamerasThatSeeTheirLayerInsideTheirViewport) {
    auto* dungeon = GameObject::Create("Ambient")->AddComponent<Light2D>();
    dungeon->lightType = Light2DType::Global;
    dungeon->intensity = 0.25f;
    auto* mapLight = GameObject::Create("Map light")->AddComponent<Light2D>();
    // A light is filtered by its object's layer like a sprite. The minimap therefore sees only
    // this light, while the main camera, whose mask lacks the layer, sees only the dungeon one.
    mapLight->gameObject().SetLayer(GameLayers::MinimapIcon);
    mapLight->lightType = Light2DType::Global;
    mapLight->intensity = 0.5f;
    Camera* minimap = Minimap();
    minimap->rect = {0.75f, 0.0f, 0.25f, 0.25f};
    minimap->backgroundColor = Color(1, 1, 1);
    Sprite("walk_3", {0, 0});                           // white
    // Touches the minimap's left edge at x 96. If the minimap's light spilled over its viewport,
    // the pixels at 88 and 95 would no longer read 0.25.
    Sprite("walk_3", {3.5f, 6});                        // white, just left of the minimap (x 88..95)
    Sprite("walk_1", {0, 0}, GameLayers::MinimapIcon);  // green
    Image shot = Render();
    // The minimap, drawn after the main view, lights only its own rectangle, with its own light.
    EXPECT_NEAR(Image::Unpack(shot.At(64, 60)).r, 0.25f, 0.01f);
    EXPECT_NEAR(Image::Unpack(shot.At(112, 12)).g, 0.5f, 0.01f);
    // The white background of the minimap is lit as well, so it comes out at half brightness.
    EXPECT_NEAR(Image::Unpack(shot.At(97, 1)).b, 0.5f, 0.01f);
    EXPECT_NEAR(Image::Unpack(shot.At(95, 12)).r, 0.25f, 0.01f);
    EXPECT_NEAR(Image::Unpack(shot.At(88, 12)).r, 0.25f, 0.01f);
}

TEST_F(CameraFixture, ScreenAndWorldPointsRoundTripAtTwoSizesAndInAViewport) {
    // Conversions that take no screen size use this one, so it has to be set before them.
    Camera::SetLastScreenSize({1280, 720});
    // Away from the origin, so that a conversion which forgets the camera's position fails.
    main->transform().SetPosition({3.5f, -2.0f});
    struct Case {
        float size;
        RectF rect;
        bool pixelPerfect;
        float rotation;
        // Viewport height divided by twice the size: 720 / 11.25 = 64, and a viewport of 0.3 gives
        // 216 / 11.25 = 19.2. Pixel perfect rounds to a whole multiple of 32: 216 / 5.625 = 38.4
        // becomes 32, and 720 / 8 = 90 becomes 96.
        float ppu;  // screen pixels per world unit
    } cases[] = {
        {5.625f, {0, 0, 1, 1}, false, 0, 64},
        {2.8125f, {0, 0, 1, 1}, false, 0, 128},
        {5.625f, {0.75f, 0.05f, 0.2f, 0.3f}, false, 0, 19.2f},
        {2.8125f, {0.75f, 0.05f, 0.2f, 0.3f}, true, 0, 32},
        {4.0f, {0, 0, 1, 1}, true, 0, 96},
        {5.625f, {0, 0, 1, 1}, false, 30, 64},
    };
    const Vec3 points[] = {{3.5f, -2.0f, 0}, {0, 0, 0}, {-7.25f, 4.5f, 1}, {12.0f, 9.0f, -3}};
    for (const Case& k : cases) {
        main->orthographicSize = k.size;
        main->rect = k.rect;
        main->pixelPerfect = k.pixelPerfect;
        main->transform().SetEulerAngles({0, 0, k.rotation});
        EXPECT_FLOAT_EQ(main->PixelsPerUnit({1280, 720}), k.ppu) << k.size;
        const RectInt pr = main->pixelRect();
        // The camera's position is the viewport's centre.
        const Vec2 centre = main->WorldToScreenPoint({3.5f, -2.0f, 0});
        // Half a pixel of tolerance, because pixelRect is in whole pixels.
        EXPECT_NEAR(centre.x, pr.x + pr.w * 0.5f, 0.5f) << k.size;
        EXPECT_NEAR(centre.y, pr.y + pr.h * 0.5f, 0.5f) << k.size;
        for (Vec3 p : points) {
            const Vec2 s = main->WorldToScreenPoint(p);
            // A screen point has no depth of its own, so the caller passes z in and gets it back
            // unchanged.
            const Vec3 back = main->ScreenToWorldPoint({s.x, s.y, p.z});
            EXPECT_NEAR(back.x, p.x, 1e-3f) << k.size << " " << p.x;
            EXPECT_NEAR(back.y, p.y, 1e-3f) << k.size << " " << p.y;
            EXPECT_EQ(back.z, p.z);
            const Vec2 v = main->WorldToViewportPoint(p);
            const Vec3 fromViewport = main->ViewportToWorldPoint({v.x, v.y, 0});
            EXPECT_NEAR(fromViewport.x, p.x, 1e-3f);
            EXPECT_NEAR(fromViewport.y, p.y, 1e-3f);
        }
        // With a rotated camera, world up is no longer straight up the screen, so the check would
        // not hold.
        if (k.rotation == 0) {
            // One unit up is ppu pixels up the screen (y down).
            const Vec2 up = main->WorldToScreenPoint({3.5f, -1.0f, 0});
            EXPECT_NEAR(centre.y - up.y, k.ppu, 1e-3f);
        }
    }
    // A camera drawing into a texture converts in the texture's pixels.
    RenderTexture* map = RenderTexture::Create("CameraTestPoints", 200, 100);
    Camera* mini = MakeCamera("Mini", 5.0f, Color::black());
    mini->targetTexture = map;
    // The texture is 100 pixels high for 10 units, so 5 units up from the centre is the top edge,
    // y 0, and x stays at half of 200.
    const Vec2 s = mini->WorldToScreenPoint({0, 5, 0});
    EXPECT_NEAR(s.x, 100, 1e-3f);
    EXPECT_NEAR(s.y, 0, 1e-3f);
}

TEST_F(CameraFixture, ZoomsAnimateTheSizeAndPixelPerfectScalesStayWhole) {
    Camera::SetLastScreenSize({1280, 720});
    main->orthographicSize = 5.625f;
    main->pixelPerfect = true;
    main->ZoomTo(2.8125f, 1.0f);
    float last = main->orthographicSize;
    // Nine steps of 0.1 s keep the one-second zoom unfinished. The size shrinks at each step while
    // the scale on screen stays a whole number of pixels per texel, going from 64 / 32 = 2 to 128
    // / 32 = 4. Rounding therefore applies to the scale and not to orthographicSize.
    for (int i = 0; i < 9; ++i) {
        world.Step(0.1f);
        EXPECT_LT(main->orthographicSize, last);  // moves every frame
        last = main->orthographicSize;
        const float texelScale = main->PixelsPerUnit({1280, 720}) / 32.0f;
        EXPECT_EQ(texelScale, std::round(texelScale)) << main->orthographicSize;
    }
    EXPECT_TRUE(main->isZooming());
    // Steps past the end, to 1.1 s. The size has to land exactly on the target, without overshoot
    // or a rounding remainder.
    world.Step(0.2f);
    EXPECT_FALSE(main->isZooming());
    EXPECT_EQ(main->orthographicSize, 2.8125f);
    EXPECT_EQ(main->PixelsPerUnit({1280, 720}), 128.0f);

    main->ZoomTo(4.0f, 0.0f);  // at once
    EXPECT_EQ(main->orthographicSize, 4.0f);
    // A size has to be positive. The refused call changes nothing and starts no zoom.
    main->ZoomTo(-1.0f, 1.0f);  // refused
    EXPECT_EQ(main->orthographicSize, 4.0f);
    EXPECT_FALSE(main->isZooming());

    // Clips animate it too.
    std::string error;
    auto controller = AnimatorController::FromJson(
        "zoom", nlohmann::json::parse(R"({"clips": {"in": {"length": 1, "loop": false,
            "curves": [{"property": "orthographicSize", "keys": [[0, 6], [1, 3]]}]}},
            "layers": [{"states": [{"name": "In", "motion": "in"}]}]})"),
        "zoom.json", &error);
    ASSERT_TRUE(controller) << error;
    auto* anim = main->gameObject().AddComponent<Animator>();
    anim->SetController(controller.get());
    // Advances the animator directly, without a world step. Halfway between the keys 6 and 3 the
    // size is 4.5.
    anim->Advance(0.5f);
    EXPECT_FLOAT_EQ(main->orthographicSize, 4.5f);
}

TEST_F(CameraFixture, TemplatesNameLayersViewportsAndTexturesOrDoNotLoad) {
    // The text is spliced into the template as it stands, so it has to be a complete JSON object.
    // Null comes back whether parsing or building failed, and error holds the reason in both
    // cases.
    auto build = [&](const std::string& fields, LoadError& error) -> GameObject* {
        auto t = Template::Parse(
            nlohmann::json::parse(R"({"name": "Cam", "components": [{"type": "Camera", "fields": )" + fields +
                                  "}]}"),
            "test/Cam", "Cam.json", error);
        return t ? ObjectBuilder::Build(*t, {}, error) : nullptr;
    };
    LoadError error;
    GameObject* go = build(R"({"cullingMask": ["MinimapIcon"], "rect": [0.75, 0.05, 0.2, 0.3],
        "targetTexture": "Minimap", "depth": 2, "clearFlags": "Nothing", "orthographicSize": 12})",
                           error);
    ASSERT_TRUE(go) << error.ToString();
    auto* cam = go->GetComponent<Camera>();
    EXPECT_EQ(cam->cullingMask.value, LayerMask::Bit(GameLayers::MinimapIcon));
    EXPECT_EQ(cam->rect, (RectF{0.75f, 0.05f, 0.2f, 0.3f}));
    ASSERT_NE(cam->targetTexture, nullptr);  // from the shipped definitions
    EXPECT_EQ(cam->targetTexture->name(), "Minimap");
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::Nothing);

    // The first row names the texture "Minimap" where the layer is "MinimapIcon". The rect [0.5,
    // 0.5, 0.6, 0.2] fails because 0.5 + 0.6 runs past the right edge at 1.
    struct Case {
        const char* fields;
        const char* path;
        const char* fragment;
    } cases[] = {
        {R"({"cullingMask": ["Default", "Minimap"]})", "fields.cullingMask", "unknown layer 'Minimap'"},
        {R"({"cullingMask": [40]})", "fields.cullingMask", "outside 0-31"},
        {R"({"rect": [0.5, 0.5, 0.6, 0.2]})", "fields.rect", "inside 0..1"},
        {R"({"rect": [0, 0, 0, 1]})", "fields.rect", "non-empty"},
        {R"({"rect": [0, 0, 1]})", "fields.rect", "[x, y, width, height]"},
        {R"({"targetTexture": "Nowhere"})", "fields.targetTexture", "Nowhere"},
        {R"({"orthographicSize": 0})", "fields.orthographicSize", "positive"},
        {R"({"clearFlags": "Depth"})", "fields.clearFlags", "Depth"},
    };
    for (const Case& k : cases) {
        // A new error for each row, so a message left by an earlier row cannot satisfy the checks.
        LoadError e;
        EXPECT_EQ(build(k.fields, e), nullptr) << k.fields;
        EXPECT_EQ(e.file, "Cam.json") << e.ToString();
        EXPECT_NE(e.path.find(k.path), std::string::npos) << e.ToString();
        EXPECT_NE(e.ToString().find(k.fragment), std::string::npos) << e.ToString();
    }
}

TEST(RenderTextureDefinitions, BadEntriesNameFileAndPathAndChangeNothing) {
    auto dir = TestPaths::MakeTempDir("eh-render-textures");
    // The fragment is the path of the faulty entry, or the parser's complaint for broken JSON. A
    // repeated name is blamed on the second entry, and a wrong type for "textures" on the root.
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"textures": [{"name": "A", "width": 0, "height": 8}]})", "textures[0].width"},
        {R"({"textures": [{"name": "A", "width": 8, "height": 99999}]})", "textures[0].height"},
        {R"({"textures": [{"width": 8, "height": 8}]})", "textures[0].name"},
        {R"({"textures": [{"name": "A", "width": 8, "height": 8}, {"name": "A", "width": 4, "height": 4}]})",
         "textures[1].name"},
        {R"({"textures": [{"name": "A", "width": 8, "height": 8, "format": "RGB"}]})", "textures[0].format"},
        {R"({"textures": {}})", "(root)"},
        {R"({"textures": [], "size": 3})", "size"},
        {"{", "not valid JSON"},
    };
    for (const Case& k : cases) {
        const auto file = dir / "textures.json";
        std::ofstream(file) << k.json;
        std::string error;
        EXPECT_FALSE(RenderTexture::LoadDefinitions(file, &error)) << k.json;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(k.fragment), std::string::npos) << error;
    }
    // Several rows contain a valid "A" next to the fault, so finding none shows that a bad file
    // registers nothing.
    EXPECT_EQ(RenderTexture::Find("A"), nullptr);
    std::string why;
    EXPECT_EQ(RenderTexture::Find("Absent", &why), nullptr);
    EXPECT_NE(why.find("Absent"), std::string::npos);
    std::filesystem::remove_all(dir);
}
