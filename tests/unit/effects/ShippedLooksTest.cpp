// The looks and the row as the game ships them: templates from data/, art from assets/.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "effects/EffectFX.h"
#include "effects/EffectSlot.h"
#include "effects/EffectsUI.h"
#include "effects/FollowFX.h"
#include "engine/anim/Animator.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/TestPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The asset stays with the database and is const, so callers clone it before handing it to a
// controller. The path starts at the source root, so the working directory does not matter. An
// asset that is not an Effect comes back as null and fails the check here.
const Effect* Asset(const std::string& name) {
    EXPECT_TRUE(engine::AssetDatabase::LoadFrom(engine::TestPaths::SourceRoot() / "data/assets"))
        << (engine::LoadErrors::Last() ? engine::LoadErrors::Last()->ToString() : "");
    auto* effect = dynamic_cast<const Effect*>(engine::AssetDatabase::Find(name));
    EXPECT_NE(effect, nullptr) << name;
    return effect;
}

// A character drawn by a child sprite, as the game's characters are.
engine::SpriteRenderer* Dress(CharacterStat* stat, const char* sprite, engine::Vec3 at, int order) {
    // The sprite sits on a child, so the position set on the character further down carries the
    // drawing along.
    auto* body = engine::GameObject::Create("Body", &stat->transform());
    auto* sr = body->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Instance().FindSprite(sprite);
    // The function returns a value, which rules out ASSERT; the test goes on and the message names
    // the sprite.
    EXPECT_NE(sr->sprite, nullptr) << sprite;
    sr->sortingOrder = order;
    stat->transform().SetPosition(at);
    return sr;
}

TEST(ShippedLooks, EveryLookLoadsAndAnimatesItsArt) {
    EffectsWorld w;
    // The list is read from the folder, so a look added later is covered without a change here. An
    // empty list has to fail, or the loop would pass without checking a thing.
    const std::vector<std::string> names = engine::Resources::List("templates/effects", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& file : names) {
        const std::string name = "effects/" + file;
        SCOPED_TRACE(name);
        const engine::Template* t = engine::TemplateLibrary::Get(name);
        ASSERT_NE(t, nullptr) << (engine::LoadErrors::Last() ? engine::LoadErrors::Last()->ToString() : "");
        // The Ref turns null if the look goes away by itself, which the repeated checks after the
        // steps below rely on.
        engine::Ref<engine::GameObject> look(engine::Instantiate(t, engine::Vec3{}, engine::Vec3{}));
        ASSERT_TRUE(look);
        auto* sprite = look->GetComponentInChildren<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(look->GetComponentInChildren<engine::Animator>(), nullptr);
        // A look is tied to an effect or sits on the adventurer; one of the two.
        EXPECT_NE(look->GetComponent<EffectFX>() != nullptr, look->GetComponent<FollowFX>() != nullptr);
        // One frame lets the animator put its first picture on the sprite.
        w.Frames(1);
        ASSERT_TRUE(look);
        const engine::Sprite* first = sprite->sprite;
        ASSERT_NE(first, nullptr);
        // Searching backwards from position 0 can match at the start alone, so a result of 0 means
        // that the name begins with the prefix.
        EXPECT_EQ(first->name.rfind("effects/", 0), 0u);
        // At 6 fps a picture lasts about 0.167 seconds, so a step of 0.2 passes the end of the
        // first one.
        w.world.Step(0.2f);  // every sequence runs at 6 fps or more
        ASSERT_TRUE(look);
        EXPECT_NE(sprite->sprite, first);
        // A frame is stepped after the destruction so that this look is gone before the next one
        // is made.
        engine::Destroy(look.Get());
        w.Frames(1);
    }
}

// What each tied look shows, by effect: the sequence its first frame belongs to.
TEST(ShippedLooks, EffectsShowTheirOwnArtAboveTheBearerAndTakeItAway) {
    EffectsWorld w;
    // The loop steps two frames for each of eight effects, four seconds in all, so damage ticks do
    // fall in it; 1000 health gives the enemy room to outlast them.
    SpeedEnemy* enemy = w.Enemy(1000);
    engine::SpriteRenderer* body = Dress(enemy, "goblin/idle_0", {1, 2, 0}, 7);
    w.Begin();
    // Several effects share a sequence: both poisons, both burnings, and the slow with the freeze.
    // The values are compared as prefixes, so any picture of the sequence will do.
    const std::map<std::string, std::string> expected = {
        {"effects/poison", "effects/poison_"},
        {"effects/goblin_poison", "effects/poison_"},
        {"effects/bleed", "effects/bleed_"},
        {"effects/burning", "effects/burning_"},
        {"effects/fire_trap_burning", "effects/burning_"},
        {"effects/freeze", "effects/freeze_"},
        {"effects/slow", "effects/freeze_"},
        {"effects/stun", "effects/stun_"},
    };
    for (const auto& [name, art] : expected) {
        SCOPED_TRACE(name);
        const Effect* asset = Asset(name);
        ASSERT_NE(asset, nullptr);
        // The controller takes ownership of what it is given, hence the clone.
        enemy->EffectController.AddEffect(asset->Clone(), enemy);
        std::vector<EffectFX*> looks = w.world.FindObjectsOfType<EffectFX>();
        // Finding exactly one also shows that the look of the previous pass is gone.
        ASSERT_EQ(looks.size(), 1u);
        engine::Ref<engine::GameObject> look(&looks[0]->gameObject());
        auto* sprite = look->GetComponentInChildren<engine::SpriteRenderer>();
        w.Frames(1);
        EXPECT_EQ(sprite->sprite->name.rfind(art, 0), 0u) << sprite->sprite->name;
        // One above the 7 that the body was given.
        EXPECT_EQ(sprite->sortingOrder, 8);
        EXPECT_EQ(look->transform().position(), body->transform().position());
        enemy->EffectController.RemoveEffectsOfType(asset->EffectType());
        w.Frames(1);
        EXPECT_FALSE(look);
    }
}

// The adventurer with a regeneration aura beside a poisoned, stunned goblin, and the row in the corner.
TEST(ShippedLooks, ScreenshotOfLooksAndTheRow) {
    // The screen size is shared state, so the last line of the test sets a size again for whatever
    // runs next.
    engine::Screen::SetSize(640, 360);
    EffectsWorld w;
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject().tag = "MainCamera";
    // The size is half the height of the view, so 2 * 2.8125 * 64 gives the 360 lines.
    cam->orthographicSize = 2.8125f;  // 64 pixels per unit at 360 lines: two pixels a texel
    cam->backgroundColor = engine::Color(0.12f, 0.1f, 0.14f, 1);
    // The middle line of the picture is now world height 0.8, which the pixel sums at the end take
    // into account.
    cam->transform().SetPosition({0, 0.8f, -10});
    SpeedPlayer* p = w.Player();
    Dress(p, "adventurer/idle_0", {-1.5f, 0, 0}, 10);
    SpeedEnemy* goblin = w.Enemy(1000);
    Dress(goblin, "goblin/idle_0", {1.5f, 0, 0}, 10);
    auto* hud = engine::GameObject::Create("HUD");
    hud->AddComponent<engine::ui::Canvas>();
    engine::GameObject* rowObject =
        engine::Instantiate(engine::TemplateLibrary::Get("interface/EffectsUI"), &hud->transform());
    ASSERT_NE(rowObject, nullptr);
    auto* row = rowObject->GetComponent<EffectsUI>();
    w.Begin();

    // The regeneration is added first and so fills the first slot, whose icon is checked below.
    p->EffectController.AddEffect(Asset("effects/health_regeneration")->Clone(), p);
    p->EffectController.AddEffect(Asset("effects/poison")->Clone(), p);
    goblin->EffectController.AddEffect(Asset("effects/poison")->Clone(), goblin);
    goblin->EffectController.AddEffect(Asset("effects/stun")->Clone(), goblin);
    w.Frames(2);
    // Four effects were added but two slots appear, because the row leaves out the goblin's.
    ASSERT_EQ(row->Slots().size(), 2u);
    EXPECT_EQ(row->Slots()[0]->Icon->sprite->name, "icons_effects/hp_regen");

    const auto dir = engine::TestPaths::MakeTempDir("eh-effects-shot");
    const auto path = dir / "looks_and_row.png";
    std::string error;
    // The picture is written and then read back, so the checks run on the saved file.
    ASSERT_TRUE(engine::RenderScreenshot(path, 640, 360, &error)) << error;
    engine::Image shot;
    ASSERT_TRUE(engine::Image::LoadPng(path, shot, &error)) << error;
    // Nothing is drawn between the two characters this close to the top edge, so this pixel gives
    // the background as rendered.
    const uint32_t background = shot.At(320, 5);
    // Counts the pixels of a box, right and lower edge excluded, that differ from the background.
    // The mask keeps the top byte out of the comparison.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += (shot.At(x, y) & 0x00FFFFFF) != (background & 0x00FFFFFF);
        return n;
    };
    // The row's first slot sits in the top-left corner (canvas units are a third of a pixel here).
    EXPECT_GT(inked(8, 50, 32, 74), 50);
    // The goblin's stars hang above its head, where its own sprite does not reach.
    const int goblinX = 320 + 96, headY = 180 - static_cast<int>((1.2f - 0.8f) * 64);
    // The goblin stands 1.5 * 64 = 96 pixels right of the middle, at x 416. Height 1.2 is 0.4
    // above the camera, 25 whole pixels, so y is 155, counted downwards. More than 30 differing
    // pixels in this box of 48 by 24 tell the stars from an empty patch.
    EXPECT_GT(inked(goblinX - 24, headY - 12, goblinX + 24, headY + 12), 30);
    engine::Log::Info("effects screenshot: " + path.string());
    // With the variable set to any value the folder is kept, and the logged path tells where to
    // find it.
    if (!std::getenv("EH_KEEP_SCREENSHOTS")) std::filesystem::remove_all(dir);
    engine::Screen::SetSize(1920, 1080);
}

}  // namespace
