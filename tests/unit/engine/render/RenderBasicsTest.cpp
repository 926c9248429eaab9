#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

TEST(RenderBasics, SpriteLandsWhereTheCameraLooks) {
    auto dir = TestPaths::MakeTempDir("eh-render");
    rendertest::WriteTestSheet(dir, "basic");
    SpriteLibrary::Instance().AddRoot(dir);
    World world;
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 4;  // 64 px high at 8 ppu: 8 screen px per unit
    cam->backgroundColor = Color::black();
    auto* go = GameObject::Create("Hero");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = SpriteLibrary::Instance().FindSprite("basic/walk_0");
    ASSERT_NE(sr->sprite, nullptr);
    Image img;
    ASSERT_TRUE(Renderer::RenderToImage(64, 64, img));
    // Pivot bottom-centre at the origin: the 8x8 red square spans x 28..35, y 24..31.
    EXPECT_EQ(img.At(30, 28), Image::Pack(255, 0, 0, 255));
    EXPECT_EQ(img.At(30, 33), Image::Pack(0, 0, 0, 255));
    EXPECT_EQ(rendertest::CountDiffering(img, Image::Pack(0, 0, 0, 255), {0, 0, 64, 64}), 64);
    std::filesystem::remove_all(dir);
}
