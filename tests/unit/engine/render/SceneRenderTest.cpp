#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

namespace {

const uint32_t kBlack = Image::Pack(0, 0, 0, 255);

// A 64x64 view of 8 world units (8 px per unit; the test sheet has 8 texels per unit: 1 texel = 1 px).
struct SceneFixture : ::testing::Test {
    static void SetUpTestSuite() {
        dir = new std::filesystem::path(TestPaths::MakeTempDir("eh-render-scene"));
        rendertest::WriteTestSheet(*dir, "scene");
        SpriteLibrary::Instance().AddRoot(*dir);
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*dir);
        delete dir;
    }
    static std::filesystem::path* dir;

    World world;
    Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    SceneFixture() {
        cam->orthographicSize = 4;
        cam->backgroundColor = Color::black();
    }
    SpriteRenderer* Sprite(const char* frame, Vec2 at, int order = 0) {
        auto* go = GameObject::Create(frame);
        go->transform().SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = SpriteLibrary::Instance().FindSprite(std::string("scene/") + frame);
        sr->sortingOrder = order;
        return sr;
    }
    Image Render(int w = 64, int h = 64) {
        Image img;
        EXPECT_TRUE(Renderer::RenderToImage(w, h, img));
        return img;
    }
};
std::filesystem::path* SceneFixture::dir = nullptr;

}  // namespace

TEST_F(SceneFixture, SortingLayerThenOrderThenCreationDecidesWhatIsInFront) {
    SortingLayers::Set({"Background", "Default", "Foreground"});
    auto* red = Sprite("walk_0", {0, 0});
    auto* green = Sprite("walk_1", {0, 0});
    EXPECT_EQ(Render().At(32, 28), Image::Pack(0, 255, 0, 255));  // same order: the later one on top
    red->sortingOrder = 1;
    EXPECT_EQ(Render().At(32, 28), Image::Pack(255, 0, 0, 255));
    ASSERT_TRUE(green->SetSortingLayerName("Foreground"));
    EXPECT_EQ(Render().At(32, 28), Image::Pack(0, 255, 0, 255));  // a higher layer beats any order
    EXPECT_FALSE(red->SetSortingLayerName("Nowhere"));
    EXPECT_EQ(red->sortingLayerName(), "Default");
    green->gameObject().SetActive(false);
    EXPECT_EQ(Render().At(32, 28), Image::Pack(255, 0, 0, 255));
    SortingLayers::Set({"Default"});
}

TEST_F(SceneFixture, FlipAndMirroringTurnTheSpriteAround) {
    // "ring" has its opaque 2x2 at texels x 2..3 of 8: flipped, it covers 4..5.
    auto* ring = Sprite("ring", {0, 0});
    Image plain = Render();
    ring->flipX = true;
    Image flipped = Render();
    int plainLeft = 64, flippedLeft = 64;
    for (int x = 0; x < 64; ++x) {
        if (plain.At(x, 31) != kBlack) plainLeft = std::min(plainLeft, x);
        if (flipped.At(x, 31) != kBlack) flippedLeft = std::min(flippedLeft, x);
    }
    EXPECT_EQ(flippedLeft, plainLeft + 2);
    ring->flipX = false;
    ring->transform().SetLocalEulerAngles({0, 180, 0});  // facing left mirrors like a flip
    Image mirrored = Render();
    int mirroredLeft = 64;
    for (int x = 0; x < 64; ++x)
        if (mirrored.At(x, 31) != kBlack) mirroredLeft = std::min(mirroredLeft, x);
    EXPECT_EQ(mirroredLeft, flippedLeft);
}

TEST_F(SceneFixture, MaterialPropertiesFlashOutlineAndFade) {
    auto* sr = Sprite("walk_2", {0, 0});  // blue, 8x8 at x 28..35, y 24..31
    struct Case {
        const char* property;
        float value;
        uint32_t centre;
        bool ringed;  // the pixel left of the sprite lit by an outline
    } cases[] = {
        {"Damaged", 1.0f, Image::Pack(255, 255, 255, 255), false},
        {"Damaged", 0.0f, Image::Pack(0, 0, 255, 255), false},
        {"_Fade", 0.0f, kBlack, false},
        {"_Thickness", 0.007f, Image::Pack(0, 0, 255, 255), true},
    };
    for (const Case& k : cases) {
        MaterialPropertyBlock block;
        block.SetFloat(k.property, k.value);
        sr->SetPropertyBlock(block);
        Image img = Render();
        EXPECT_EQ(img.At(31, 28), k.centre) << k.property << " " << k.value;
        EXPECT_EQ(img.At(27, 28) != kBlack, k.ringed) << k.property;
    }
    MaterialPropertyBlock evade;
    evade.SetFloat("Evade", 1.0f);
    sr->SetPropertyBlock(evade);
    const Color pale = Image::Unpack(Render().At(31, 28));
    EXPECT_GT(pale.r, 0.2f);  // paler than pure blue
    EXPECT_LT(pale.b, 1.0f);  // and partly see-through
    // The renderer's own material counts when the block does not override it.
    sr->SetPropertyBlock({});
    sr->material().SetFloat("_Fade", 0.5f);
    EXPECT_NEAR(Image::Unpack(Render().At(31, 28)).b, 0.5f, 0.02f);
}

TEST_F(SceneFixture, LightsDarkenAmbientAndBrightenAroundPointLights) {
    auto* floor = GameObject::Create("Floor")->AddComponent<TileLayer>();
    auto* white = SpriteLibrary::Instance().FindSprite("scene/walk_3");
    floor->transform().SetPosition({-4, -4});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) floor->SetTile(x, y, white);
    EXPECT_EQ(Render().At(5, 5), Image::Pack(255, 255, 255, 255));  // no light at all: unlit

    auto* global = GameObject::Create("Global")->AddComponent<Light2D>();
    global->lightType = Light2DType::Global;
    global->intensity = 0.25f;
    auto* torch = GameObject::Create("Torch")->AddComponent<Light2D>();
    torch->transform().SetPosition({2, 2});
    torch->pointLightOuterRadius = 1.5f;
    torch->pointLightInnerRadius = 0.5f;
    torch->intensity = 0.5f;
    Image lit = Render();
    EXPECT_NEAR(Image::Unpack(lit.At(5, 5)).r, 0.25f, 0.01f);    // far corner: ambient only
    EXPECT_NEAR(Image::Unpack(lit.At(48, 16)).r, 0.75f, 0.02f);  // under the torch
    torch->intensity = 0.0f;                                     // flicker to nothing
    EXPECT_NEAR(Image::Unpack(Render().At(48, 16)).r, 0.25f, 0.01f);
}

TEST_F(SceneFixture, ScreenshotIsWrittenAndNotBlank) {
    Sprite("walk_0", {0, 0});
    auto path = *dir / "shots" / "frame.png";
    std::string error;
    ASSERT_TRUE(RenderScreenshot(path, 64, 64, &error)) << error;
    Image back;
    ASSERT_TRUE(Image::LoadPng(path, back, &error)) << error;
    EXPECT_EQ(back.width(), 64);
    EXPECT_GT(rendertest::CountDiffering(back, kBlack, {0, 0, 64, 64}), 0);
    EXPECT_FALSE(RenderScreenshot(path, 0, 64, &error));
    EXPECT_FALSE(RenderScreenshot(*dir / "scene.png" / "inside-a-file.png", 8, 8, &error));

    // Pixels round-trip exactly; a write that fails leaves the last good file and no scraps beside it.
    Image small(3, 2, Image::Pack(10, 20, 30, 40));
    small.Set(2, 1, Image::Pack(255, 0, 128, 255));
    ASSERT_TRUE(small.SavePng(path, &error)) << error;
    ASSERT_TRUE(Image::LoadPng(path, back, &error)) << error;
    ASSERT_EQ(back.width(), 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back.At(x, y), small.At(x, y)) << x << "," << y;
    bool written;
    {
        FileSizeLimit full(16);  // the disk fills part-way through the new file
        written = Image(4, 4, 0).SavePng(path, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("frame.png"), std::string::npos) << error;
    ASSERT_TRUE(Image::LoadPng(path, back, &error)) << error;
    EXPECT_EQ(back.width(), 3);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path.parent_path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(SceneFixture, ParticleBurstAppearsAndDiesOut) {
    auto* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->bursts = {{0.0f, 20}, {0.5f, 5}};
    ps->startLifetimeMin = ps->startLifetimeMax = 0.8f;
    ps->startSize = 0.5f;
    ps->startColor = Color(1, 0.5f, 0, 1);
    ps->seed = 7;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_GT(rendertest::CountDiffering(Render(), kBlack, {0, 0, 64, 64}), 0);
    ps->Simulate(0.6f);  // the second burst
    EXPECT_EQ(ps->particleCount(), 25);
    ps->Simulate(0.3f);  // the first burst's lifetime is over
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    ps->rateOverTime = 10.0f;
    ps->bursts.clear();
    ps->looping = true;
    ps->Play();
    for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->maxParticles = 3;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 5);  // already above the cap: nothing more
}

TEST_F(SceneFixture, TrailFollowsAndWorldTextDraws) {
    auto* go = GameObject::Create("Arrow");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.5f;
    trail->endColor = Color(1, 1, 1, 1);
    trail->time = 1.0f;
    for (int i = 0; i <= 4; ++i) {
        go->transform().SetPosition({-2.0f + i, 0});
        trail->Sample(0.1f * i);
    }
    EXPECT_EQ(trail->positionCount(), 5);
    Image img = Render();
    EXPECT_NE(img.At(24, 32), kBlack);
    EXPECT_EQ(img.At(24, 20), kBlack);
    trail->Sample(1.25f);  // the oldest points expire
    EXPECT_LT(trail->positionCount(), 5);

    trail->gameObject().SetActive(false);
    auto* label = GameObject::Create("Label")->AddComponent<WorldText>();
    label->text = "Уклон";
    label->fontSize = 6;  // 1.5 units tall
    EXPECT_GT(rendertest::CountDiffering(Render(), kBlack, {0, 20, 64, 24}), 20);
}

TEST(SpriteSheet, BadSheetsNameTheFault) {
    auto tex = Texture::Create(Image(16, 16, 0));
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"frames": {"a": {"rect": [8, 8, 16, 16]}}})", "frames.a.rect"},
        {R"({"frames": {"a": {"rect": [0, 0, 8]}}})", "frames.a.rect"},
        {R"({"frames": {"a": {"rect": [0, 0, 8, 8], "pivot": "middle"}}})", "frames.a.pivot"},
        {R"({"pixelsPerUnit": 0, "frames": {}})", "pixelsPerUnit"},
        {R"({"frames": {"a_0": {"rect": [0, 0, 8, 8]}}, "sequences": {"a": {"first": 0, "count": 2}}})",
         "a_1"},
        {R"([1, 2])", "JSON object"},
    };
    for (const Case& k : cases) {
        std::string error;
        EXPECT_FALSE(SpriteSheet::FromJson("bad", tex, k.json, &error)) << k.json;
        EXPECT_NE(error.find(k.fragment), std::string::npos) << error;
    }
    std::string error;
    auto ok = SpriteSheet::FromJson(
        "good", tex,
        R"({"frames": {"a_1": {"rect": [8, 0, 8, 8]}, "a_0": {"rect": [0, 0, 8, 8]}, "a_10": {"rect": [0, 8, 8, 8]}},
            "sequences": {"a": {"first": 0, "count": 2, "fps": 4}}})",
        &error);
    ASSERT_TRUE(ok) << error;
    auto frames = ok->FramesWithPrefix("a");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2]->name, "good/a_10");  // numeric, not text, order
    EXPECT_EQ(ok->FindSequence("a")->frames.size(), 2u);
    EXPECT_EQ(ok->Find("a_0")->pivot, Vec2(0.5f, 0.5f));
}

TEST(SpriteLibrary, SheetNamesCannotLeaveTheirFolders) {
    LogCapture log;
    EXPECT_EQ(SpriteLibrary::Instance().FindSprite("../secret/x"), nullptr);
    EXPECT_EQ(SpriteLibrary::Instance().FindSprite("/etc/passwd/x"), nullptr);
    EXPECT_EQ(SpriteLibrary::Instance().FindSprite("noslash"), nullptr);
    EXPECT_EQ(SpriteLibrary::Instance().FindSprite("missing-sheet/frame"), nullptr);
    EXPECT_TRUE(log.Contains("no sprite sheet 'missing-sheet'"));
}
