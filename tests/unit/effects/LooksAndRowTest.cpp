/*
 * Checks what effects show on screen: the look spawned at the bearer's sprite, and the row of
 * slots that mirrors the adventurer's effects with icon and ticks. Templates are registered under
 * test names or taken from the shipped ones, effects are built from inline data that names a look
 * or an icon, and then the world is stepped. After a look or slot is taken away, at least one
 * frame runs before a test expects its object to be gone from the world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "effects/DestroyEffect.h"
#include "effects/EffectFX.h"
#include "effects/EffectSlot.h"
#include "effects/EffectsUI.h"
#include "effects/FollowFX.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// ASSERT returns from this helper alone, so a refused template marks the test as failed without
// ending it.
void AddTemplate(const std::string& name, const std::string& json) {
    engine::LoadError error;
    ASSERT_NE(engine::TemplateLibrary::Add(name, nlohmann::json::parse(json), error), nullptr)
        << error.ToString();
}

std::unique_ptr<Effect> PoisonWithLook(const std::string& look, int ticks = 2) {
    return MakeEffect(
        R"({"kind": "PoisonEffect", "EffectName": "poison", "_effectType": "Poison", "_ticks": )" +
        std::to_string(ticks) + R"(, "_intensity": 1, "_effectFX": ")" + look + R"("})");
}

// Gives the tests an enemy at (2, 3) whose sprite hangs on a child half a unit higher, so a look
// placed at the enemy's own position, and not at the sprite's, would be noticed.
class Looks : public ::testing::Test {
  protected:
    void SetUp() override {
        // PoisonLook carries EffectFX and is tied to its effect; Puff has a sprite alone and
        // serves as the look that is left to itself.
        AddTemplate(
            "test/PoisonLook",
            R"({"name": "PoisonLook", "components": [{"type": "SpriteRenderer"}, {"type": "EffectFX"}]})");
        AddTemplate("test/Puff", R"({"name": "Puff", "components": [{"type": "SpriteRenderer"}]})");
        enemy = w.Enemy();
        // The enemy's drawing sits on a child, as the game's characters have it.
        auto* body = engine::GameObject::Create("Body", &enemy->transform());
        body->transform().SetLocalPosition({0, 0.5f, 0});
        sprite = body->AddComponent<engine::SpriteRenderer>();
        // An order other than zero shows that the look takes its own from this sprite: 5 here
        // gives 6 there.
        sprite->sortingOrder = 5;
        enemy->transform().SetPosition({2, 3, 0});
        w.Begin();
    }

    EffectsWorld w;
    SpeedEnemy* enemy = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

// The look must keep copying position and order, not take them once: after the move it stands at
// (-1, 0.5) and at order 10, one above the sprite's new 9.
TEST_F(Looks, FollowTheBearersSpriteOneStepAboveAndGoWithTheEffect) {
    enemy->EffectController.AddEffect(PoisonWithLook("test/PoisonLook"), enemy);
    engine::GameObject* look = w.world.Find("PoisonLook(Clone)");
    ASSERT_NE(look, nullptr);
    engine::Ref<engine::GameObject> ref(look);
    EXPECT_EQ(look->transform().position(), (engine::Vec3{2, 3.5f, 0}));
    EXPECT_EQ(look->GetComponent<engine::SpriteRenderer>()->sortingOrder, 6);

    enemy->transform().SetPosition({-1, 0, 0});
    sprite->sortingOrder = 9;
    w.Frames(1);
    EXPECT_EQ(look->transform().position(), (engine::Vec3{-1, 0.5f, 0}));
    EXPECT_EQ(look->GetComponent<engine::SpriteRenderer>()->sortingOrder, 10);

    // A refresh makes no second look.
    enemy->EffectController.AddEffect(PoisonWithLook("test/PoisonLook"), enemy);
    w.Frames(1);
    EXPECT_EQ(w.world.FindObjectsOfType<EffectFX>().size(), 1u);

    // The first frame stepped above already used one tick, and the refresh put the count back to
    // 2. That is why three more ticks are needed here.
    w.Tick(3);  // two ticks, then the removal
    EXPECT_EQ(ref, nullptr);
}

TEST_F(Looks, GoWhenTheBearerDies) {
    // Five ticks are far more than one frame can use up, so the look goes because of the death and
    // not because the effect ran out.
    enemy->EffectController.AddEffect(PoisonWithLook("test/PoisonLook", 5), enemy);
    engine::Ref<engine::GameObject> look(w.world.Find("PoisonLook(Clone)"));
    ASSERT_TRUE(look);
    enemy->TakeDamage(1000, 0);
    w.Frames(1);
    EXPECT_EQ(look, nullptr);
}

// Nothing ties this object to the effect, so it neither moves with the bearer nor goes when the
// effect is removed, which happens on the second of the three ticks.
TEST_F(Looks, ALookWithoutEffectFXStaysWhereItWasMade) {
    enemy->EffectController.AddEffect(PoisonWithLook("test/Puff", 1), enemy);
    engine::Ref<engine::GameObject> puff(w.world.Find("Puff(Clone)"));
    ASSERT_TRUE(puff);
    enemy->transform().SetPosition({8, 8, 0});
    w.Tick(3);
    ASSERT_TRUE(puff);
    // Had it followed the sprite, it would now be at (8, 8.5).
    EXPECT_EQ(puff->transform().position(), (engine::Vec3{2, 3.5f, 0}));
}

// FollowFX is given no target here and has to find the adventurer by itself.
TEST(LooksOnTheAdventurer, FollowFXKeepsToTheAdventurerAndDestroyEffectTimesOut) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player();
    p->transform().SetPosition({4, -2, 0});
    auto* aura = engine::GameObject::Create("Aura");
    aura->AddComponent<FollowFX>();
    aura->AddComponent<DestroyEffect>()->time = 0.5f;
    engine::Ref<engine::GameObject> ref(aura);
    w.Frames(1);
    EXPECT_EQ(aura->transform().position(), (engine::Vec3{4, -2, 0}));
    p->transform().SetPosition({5, 5, 0});
    w.Frames(1);
    EXPECT_EQ(aura->transform().position(), (engine::Vec3{5, 5, 0}));
    // Two frames, or 0.5 seconds, have passed and the aura was still there to be read; two more
    // take it past its time.
    w.Frames(2);
    EXPECT_EQ(ref, nullptr);
}

// The row as the head-up display has it: the shipped row template under a screen canvas.
struct Row {
    explicit Row(EffectsWorld& w) {
        auto* canvas = engine::GameObject::Create("HUD");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* made =
            engine::Instantiate(engine::TemplateLibrary::Get("interface/EffectsUI"), &canvas->transform());
        ui = made ? made->GetComponent<EffectsUI>() : nullptr;
        // A constructor cannot hold ASSERT, which needs a plain return, so a missing row is
        // reported with EXPECT.
        EXPECT_NE(ui, nullptr);
        w.Frames(1);
    }
    // "name icon ticks" per slot, read from the slot's image and text.
    std::vector<std::string> Shown() const {
        // Reading the widgets and not the effects shows what is really displayed. A missing icon
        // or text gives "-", so a slot without them still makes a line.
        std::vector<std::string> out;
        for (EffectSlot* s : ui->Slots()) {
            const engine::ui::Image* icon = s->Icon.Get();
            const engine::ui::Text* ticks = s->Ticks.Get();
            out.push_back(s->EffectName() + " " + (icon && icon->sprite ? icon->sprite->name : "-") + " " +
                          (ticks ? ticks->text : "-"));
        }
        return out;
    }
    EffectsUI* ui = nullptr;
};

// No intensity is given, since the row tests look at names, icons and ticks and not at damage.
std::unique_ptr<Effect> WithIcon(const std::string& kind, const std::string& type, const std::string& name,
                                 const std::string& icon, int ticks) {
    return MakeEffect(R"({"kind": ")" + kind + R"(", "EffectName": ")" + name + R"(", "_effectType": ")" +
                      type + R"(", "Icon": ")" + icon + R"(", "_ticks": )" + std::to_string(ticks) + "}");
}

// The controller tells effects apart by name and type, but the row picks the slot to remove by
// name. Two effects may thus share a name, and this test pins down which slot goes then.
TEST(EffectsRow, ShowsIconAndTicksAndMatchesSlotsByName) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player();
    Row row(w);
    w.Begin();

    p->EffectController.AddEffect(WithIcon("PoisonEffect", "Poison", "poison", "icons_effects/poison", 3), p);
    p->EffectController.AddEffect(WithIcon("FireEffect", "Fire", "burning", "icons_effects/fire", 5), p);
    EXPECT_EQ(row.Shown(),
              (std::vector<std::string>{"poison icons_effects/poison 3", "burning icons_effects/fire 5"}));
    ASSERT_EQ(row.ui->Slots()[0]->transform().parent(), &row.ui->transform());
    EXPECT_EQ(row.ui->Slots()[0]->gameObject().name, "EffectSlot(Clone)");

    w.Tick();
    EXPECT_EQ(row.Shown(),
              (std::vector<std::string>{"poison icons_effects/poison 2", "burning icons_effects/fire 4"}));
    // A refresh adds no second icon; the number follows at the next tick.
    p->EffectController.AddEffect(WithIcon("PoisonEffect", "Poison", "poison", "icons_effects/poison", 3), p);
    // The poison was refreshed from 2 to 3, so this tick brings it to 2 again; without the refresh
    // the slot would show 1.
    w.Tick();
    EXPECT_EQ(row.Shown(),
              (std::vector<std::string>{"poison icons_effects/poison 2", "burning icons_effects/fire 3"}));

    // A bleed named like the poison: removing it takes the poison's slot, the first of that name.
    p->EffectController.AddEffect(WithIcon("BleedEffect", "Bleed", "poison", "icons_effects/bleed", 9), p);
    EXPECT_EQ(row.Shown().size(), 3u);
    // The slots stand as poison, burning, poison. This removal takes the first and the next one
    // the second, so the third stays with the bleed's icon and its 9, although the effect still
    // running is the poison.
    p->EffectController.RemoveEffectsOfType(EffectType::Bleed);
    p->EffectController.RemoveEffectsOfType(EffectType::Fire);
    w.Frames(1);
    EXPECT_EQ(row.Shown(), (std::vector<std::string>{"poison icons_effects/bleed 9"}));
    // Shown lists what the row holds, while this counts the slot objects in the world, so it
    // proves that dropped slots were destroyed and not just unlisted.
    EXPECT_EQ(w.world.FindObjectsOfType<EffectSlot>().size(), 1u);
    // Ticks of an effect whose slot has gone change nothing; once the poison ends its name's slot goes.
    w.Tick(3);
    // The poison had at most two ticks left, so three cover those and the removal, which finds the
    // leftover slot by its name.
    EXPECT_TRUE(row.ui->Slots().empty());
}

TEST(EffectsRow, ASlotFindsItsImageAndTextWhenNotWiredAndHidesAMissingIcon) {
    EffectsWorld w;
    AddTemplate("test/Slot",
                R"({"name": "Slot", "components": [{"type": "RectTransform"}, {"type": "EffectSlot"}],
        "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                     {"name": "Number", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    SpeedPlayer* p = w.Player();
    auto* row = engine::GameObject::Create("Effects")->AddComponent<EffectsUI>();
    // Slots are copied from this template as soon as an effect is added: the checks below run
    // without another frame.
    row->Template = engine::TemplateLibrary::Get("test/Slot");
    w.Begin();
    p->EffectController.AddEffect(WithIcon("StunEffect", "Stun", "stun", "icons_effects/stun", 2), p);
    p->EffectController.AddEffect(Poison(), p);  // no icon
    ASSERT_EQ(row->Slots().size(), 2u);
    EffectSlot* stun = row->Slots()[0];
    ASSERT_TRUE(stun->Icon && stun->Ticks);
    EXPECT_EQ(stun->Icon->gameObject().name, "Picture");
    EXPECT_EQ(stun->Icon->sprite->name, "icons_effects/stun");
    EXPECT_TRUE(stun->Icon->enabled());
    EXPECT_EQ(stun->Ticks->text, "2");
    EffectSlot* poison = row->Slots()[1];
    // With no icon the sprite is null and the image is switched off, yet the ticks are still
    // written.
    EXPECT_EQ(poison->Icon->sprite, nullptr);
    EXPECT_FALSE(poison->Icon->enabled());
    EXPECT_EQ(poison->Ticks->text, "3");
}

TEST(EffectsRow, WithoutATemplateSlotsAreBareObjectsThatStillCount) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player();
    auto* row = engine::GameObject::Create("Effects")->AddComponent<EffectsUI>();
    w.Begin();
    p->EffectController.AddEffect(Poison(), p);
    ASSERT_EQ(row->Slots().size(), 1u);
    EXPECT_EQ(row->Slots()[0]->EffectName(), "poison");
    // Three ticks use up the poison and the fourth removes it, and its slot along with it.
    w.Tick(4);
    EXPECT_TRUE(row->Slots().empty());
}

}  // namespace
