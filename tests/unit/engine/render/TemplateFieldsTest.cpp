/*
 * Checks that sprite, animator, light, particle and tile components take their values from
 * template JSON, and that names which resolve to nothing come back as load errors. The suite
 * writes a sprite sheet and an animator controller into one temporary folder and registers it with
 * both libraries before the tests run. Each test sends JSON through Build, which parses a template
 * and makes an object from it. One test inspects the built components and steps the world; the
 * other expects null and reads the error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/testing/TestPaths.h"

using namespace engine;

namespace {

struct TemplateFixture : ::testing::Test {
    static void SetUpTestSuite() {
        dir = new std::filesystem::path(TestPaths::MakeTempDir("eh-render-templates"));
        rendertest::WriteTestSheet(*dir, "tmpl");
        SpriteLibrary::Instance().AddRoot(*dir);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the folder is registered below.
        std::ofstream(*dir / "tmplhero.json") << R"({
          "parameters": [{"name": "Speed", "type": "Float"}],
          "clips": {"walk": {"sequence": "tmpl/walk"}},
          "layers": [{"states": [{"name": "Walk", "motion": "walk"}]}]})";
        AnimatorControllerLibrary::Instance().AddRoot(*dir);
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*dir);
        delete dir;
    }
    // Static because SetUpTestSuite fills it before any fixture object exists; both tests share
    // the folder.
    static std::filesystem::path* dir;
    World world;

    GameObject* Build(const char* json, LoadError& error) {
        // Parsing and building report through the same error, so callers need only test the result
        // for null. The JSON itself must be well formed: nlohmann's parse throws on a syntax error
        // and does not fill error.
        auto t = Template::Parse(nlohmann::json::parse(json), "test/Thing", "Thing.json", error);
        if (!t) return nullptr;
        return ObjectBuilder::Build(*t, {}, error);
    }
};
std::filesystem::path* TemplateFixture::dir = nullptr;

}  // namespace

TEST_F(TemplateFixture, PresentationComponentsReadTheirFieldsFromTemplates) {
    LoadError error;
    GameObject* go = Build(R"({"name": "Hero", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "tmpl/walk_0", "color": "#FF8080", "flipX": true,
                                              "sortingOrder": 5}},
        {"type": "Animator", "fields": {"controller": "tmplhero", "speed": 0.5}},
        {"type": "Light2D", "fields": {"lightType": "Point", "intensity": 4, "pointLightOuterRadius": 2}},
        {"type": "ParticleSystem", "fields": {"bursts": [{"time": 0, "count": 12}], "playOnAwake": true}},
        {"type": "TileLayer", "fields": {"tileSprites": ["tmpl/walk_1", "tmpl/walk_2"], "rows": ["01", "1."]}}]})",
                           error);
    ASSERT_TRUE(go) << error.ToString();
    auto* sr = go->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->sprite->name, "tmpl/walk_0");
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->sortingOrder, 5);
    auto* anim = go->GetComponent<Animator>();
    ASSERT_NE(anim->runtimeAnimatorController(), nullptr);
    // "Speed" is the parameter declared in tmplhero.json, not the component's own "speed" field,
    // so finding it shows that the controller file was read.
    EXPECT_TRUE(anim->HasParameter("Speed"));
    EXPECT_EQ(go->GetComponent<Light2D>()->intensity, 4.0f);
    // The burst at time 0 has emitted its 12 particles before the world is stepped at all.
    EXPECT_EQ(go->GetComponent<ParticleSystem>()->particleCount(), 12);
    // A digit in rows is an index into tileSprites and a dot leaves the cell empty. With two rows
    // the first string is y = 1, so (0, 1) is the "0" of "01", which picks tmpl/walk_1, and (1, 0)
    // is the dot of "1.".
    auto* tiles = go->GetComponent<TileLayer>();
    EXPECT_EQ(tiles->GetTile(0, 1)->name, "tmpl/walk_1");  // the top row is written first
    EXPECT_EQ(tiles->GetTile(1, 0), nullptr);

    // The walk sequence plays at its 8 frames per second: frame 2 after 0.3 s.
    world.Step(0.3f);
    // Two steps make 0.6 s of world time, which the Animator's speed of 0.5 turns into 0.3 s of
    // clip; 0.3 x 8 = 2.4, so frame 2 is showing.
    world.Step(0.3f);
    EXPECT_EQ(sr->sprite->name, "tmpl/walk_2");  // half speed: 0.3 s of clip
}

TEST_F(TemplateFixture, MissingAssetsAreLoadErrorsNamingTheField) {
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": "tmpl/nope"}}]})", "tmpl/nope"},
        {R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": "nosheet/a"}}]})", "nosheet"},
        {R"({"components": [{"type": "SpriteRenderer", "fields": {"sortingLayer": "Sky"}}]})", "Sky"},
        {R"({"components": [{"type": "Animator", "fields": {"controller": "absent"}}]})", "absent"},
        {R"({"components": [{"type": "Light2D", "fields": {"lightType": "Spot"}}]})", "Spot"},
    };
    for (const Case& k : cases) {
        // A new error for each case, so text left by an earlier one cannot satisfy the searches
        // below.
        LoadError error;
        EXPECT_EQ(Build(k.json, error), nullptr) << k.json;
        EXPECT_NE(error.ToString().find(k.fragment), std::string::npos) << error.ToString();
        EXPECT_NE(error.ToString().find("fields"), std::string::npos) << error.ToString();
    }
    // A broken sheet is the sheet file's fault, reported with that file.
    std::ofstream(*dir / "broken.json")
        << R"({"image": "tmpl.png", "frames": {"a": {"rect": [0, 0, 99, 8]}}})";
    // The sheet was written after the folder was registered, so it has to be found when a sprite
    // name is looked up. The error must name broken.json and the frame's rect, not the template
    // that asked for the sprite.
    LoadError error;
    EXPECT_EQ(
        Build(R"({"components": [{"type": "SpriteRenderer", "fields": {"sprite": "broken/a"}}]})", error),
        nullptr);
    EXPECT_NE(error.file.find("broken.json"), std::string::npos) << error.ToString();
    EXPECT_NE(error.message.find("frames.a.rect"), std::string::npos) << error.ToString();
}
