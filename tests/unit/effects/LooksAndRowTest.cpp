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
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLibrary.h"

namespace {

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

class Looks : public ::testing::Test {
  protected:
    void SetUp() override {
        AddTemplate(
            "test/PoisonLook",
            R"({"name": "PoisonLook", "components": [{"type": "SpriteRenderer"}, {"type": "EffectFX"}]})");
        AddTemplate("test/Puff", R"({"name": "Puff", "components": [{"type": "SpriteRenderer"}]})");
        enemy = w.Enemy();
        // The enemy's drawing sits on a child, as the game's characters have it.
        auto* body = engine::GameObject::Create("Body", &enemy->transform());
        body->transform().SetLocalPosition({0, 0.5f, 0});
        sprite = body->AddComponent<engine::SpriteRenderer>();
        sprite->sortingOrder = 5;
        enemy->transform().SetPosition({2, 3, 0});
        w.Begin();
    }

    EffectsWorld w;
    SpeedEnemy* enemy = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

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

    w.Tick(3);  // two ticks, then the removal
    EXPECT_EQ(ref, nullptr);
}

TEST_F(Looks, GoWhenTheBearerDies) {
    enemy->EffectController.AddEffect(PoisonWithLook("test/PoisonLook", 5), enemy);
    engine::Ref<engine::GameObject> look(w.world.Find("PoisonLook(Clone)"));
    ASSERT_TRUE(look);
    enemy->TakeDamage(1000, 0);
    w.Frames(1);
    EXPECT_EQ(look, nullptr);
}

TEST_F(Looks, ALookWithoutEffectFXStaysWhereItWasMade) {
    enemy->EffectController.AddEffect(PoisonWithLook("test/Puff", 1), enemy);
    engine::Ref<engine::GameObject> puff(w.world.Find("Puff(Clone)"));
    ASSERT_TRUE(puff);
    enemy->transform().SetPosition({8, 8, 0});
    w.Tick(3);
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->transform().position(), (engine::Vec3{2, 3.5f, 0}));
}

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
    w.Frames(2);
    EXPECT_EQ(ref, nullptr);
}

TEST(EffectsRow, ShowsIconAndTicksAndMatchesSlotsByName) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player();
    auto* row = engine::GameObject::Create("Effects")->AddComponent<EffectsUI>();
    w.Begin();
    auto texts = [&] {
        std::vector<std::string> out;
        for (EffectSlot* s : row->Slots())
            out.push_back(s->EffectName() + " " + s->Icon() + " " + s->Ticks());
        return out;
    };

    p->EffectController.AddEffect(
        MakeEffect(
            R"({"kind": "PoisonEffect", "EffectName": "poison", "Icon": "icons/poison", "_ticks": 3})"),
        p);
    p->EffectController.AddEffect(MakeEffect(R"({"kind": "FireEffect", "EffectName": "burning",
        "Icon": "icons/burning", "_effectType": "Fire", "_ticks": 5})"),
                                  p);
    EXPECT_EQ(texts(), (std::vector<std::string>{"poison icons/poison 3", "burning icons/burning 5"}));
    ASSERT_EQ(row->Slots()[0]->transform().parent(), &row->transform());

    w.Tick();
    EXPECT_EQ(texts(), (std::vector<std::string>{"poison icons/poison 2", "burning icons/burning 4"}));
    // A refresh adds no second icon; the number follows at the next tick.
    p->EffectController.AddEffect(
        MakeEffect(
            R"({"kind": "PoisonEffect", "EffectName": "poison", "Icon": "icons/poison", "_ticks": 3})"),
        p);
    w.Tick();
    EXPECT_EQ(texts(), (std::vector<std::string>{"poison icons/poison 2", "burning icons/burning 3"}));

    p->EffectController.RemoveEffectsOfType(EffectType::Fire);
    w.Frames(1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"poison icons/poison 1"}));
    EXPECT_EQ(w.world.FindObjectsOfType<EffectSlot>().size(), 1u);
    w.Tick(3);
    EXPECT_TRUE(row->Slots().empty());
}

TEST(EffectsRow, SlotsComeFromTheTemplateUnderTheRow) {
    EffectsWorld w;
    AddTemplate("test/Slot", R"({"name": "Slot", "components": [{"type": "EffectSlot"}],
        "children": [{"name": "Ticks"}]})");
    SpeedPlayer* p = w.Player();
    auto* row = engine::GameObject::Create("Effects")->AddComponent<EffectsUI>();
    row->Template = engine::TemplateLibrary::Get("test/Slot");
    w.Begin();
    p->EffectController.AddEffect(Poison(), p);
    ASSERT_EQ(row->Slots().size(), 1u);
    EXPECT_EQ(row->Slots()[0]->gameObject().name, "Slot(Clone)");
    EXPECT_EQ(row->Slots()[0]->gameObject().children().size(), 1u);
}

}  // namespace
