/*
 * Uses potions, effect removers and the teleport stone in a small world and checks what each does
 * to the adventurer, the inventory and the scene. Items are loaded as assets by path, and the
 * expected values are mostly read from those assets, so their numbers can be tuned without
 * touching the tests. Fit raises the adventurer's attributes where vitals or effects matter.
 * Sounds, returned items and hiding of the head-up display are read from what the world recorded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "ItemsWorld.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateLibrary.h"
#include "items/EffectDisolver.h"
#include "items/HealthPotion.h"
#include "items/ManaPotion.h"
#include "items/RegenPortion.h"
#include "items/StaminaPotion.h"
#include "items/TeleportStone.h"
#include "stats/Effect.h"

namespace {

using T = StatModifierType;

// Raises the attributes before the player info is set up, so that the tests can take 30 from each
// vital and see what comes back.
void Fit(PlayerStat& p) {
    for (CharacterAttribute* a :
         std::initializer_list<CharacterAttribute*>{&p.Strength, &p.Agility, &p.Intelligence})
        a->ModifyAttribute(StatModifier(10, T::Flat));
    p.SetUpPlayerInfo();
}

TEST(UsableItem, PotionsRestoreTheirVitalAndGoEvenAtFull) {
    ItemsWorld w;
    PlayerStat& p = *w.player;
    Fit(p);
    auto* health = w.Asset<HealthPotion>("items/potions/HealthPotion");
    auto* mana = w.Asset<ManaPotion>("items/potions/ManaPotion");
    auto* stamina = w.Asset<StaminaPotion>("items/potions/StaminaPotion");
    const float maxHealth = p.Strength.MaxHealth.Value();

    health->Use();  // full: health stays at the maximum, the potion still counts as used
    EXPECT_FLOAT_EQ(p.CurrentHealth(), maxHealth);
    EXPECT_EQ(w.sounds, std::vector<std::string>{"Bottle"});
    EXPECT_NE(engine::GameObject::Find("Heal(Clone)"), nullptr) << "the visual at the adventurer";

    p.ModifyHealth(-30);
    p.ModifyMana(-30);
    p.ModifyStamina(-30);
    health->Use();
    mana->Use();
    stamina->Use();
    // The plain sum holds only while the bonus is at most the 30 taken away; a larger one would
    // stop at the maximum, as the first potion did. The same goes for mana and stamina.
    EXPECT_FLOAT_EQ(p.CurrentHealth(), maxHealth - 30 + health->healthBonus);
    EXPECT_FLOAT_EQ(p.CurrentMana(), p.Intelligence.MaxMana.Value() - 30 + mana->manaBonus);
    EXPECT_FLOAT_EQ(p.CurrentStamina(), p.Agility.MaxStamina.Value() - 30 + stamina->staminaBonus);
    // One sound per potion used: the one drunk at full health and the three after it.
    EXPECT_EQ(w.sounds.size(), 4u);
}

TEST(UsableItem, ARegenerationPotionStartsACopyWithItsTicksIntensityAndIcon) {
    ItemsWorld w;
    PlayerStat& p = *w.player;
    Fit(p);
    auto* potion = w.Asset<RegenPortion>("items/potions/RegenerationPotion");
    const Effect* asset = potion->effect;
    ASSERT_NE(asset, nullptr);
    const int assetTicks = asset->Ticks();
    const float assetIntensity = asset->Intensity();
    const engine::Sprite* assetIcon = asset->Icon;
    // If the potion and the effect asset had the same number of ticks, the checks below could not
    // tell whether the copy took the potion's value.
    ASSERT_NE(potion->Ticks, assetTicks);

    potion->Use();
    ASSERT_EQ(p.EffectController.Effects().size(), 1u);
    const Effect& copy = *p.EffectController.Effects().front();
    EXPECT_NE(&copy, asset);
    EXPECT_EQ(copy.Ticks(), potion->Ticks);
    EXPECT_FLOAT_EQ(copy.Intensity(), static_cast<float>(potion->EffectIntensity));
    EXPECT_EQ(copy.Icon, potion->sprite);
    EXPECT_EQ(copy.Bearer(), &p);
    // The asset must stay as it was: had the potion written its ticks, intensity and icon there,
    // everything else using this effect would change too.
    EXPECT_EQ(asset->Ticks(), assetTicks);
    EXPECT_FLOAT_EQ(asset->Intensity(), assetIntensity);
    EXPECT_EQ(asset->Icon, assetIcon);
}

TEST(UsableItem, ADissolverRemovesEveryEffectOfItsTypeOnly) {
    ItemsWorld w;
    PlayerStat& p = *w.player;
    Fit(p);
    // Two different poisons and a bleed. The antidote must take both poisons, not just the first
    // it meets, and leave the bleed. Clones are added so that the assets themselves are never
    // attached to the adventurer.
    for (const char* name : {"effects/poison", "effects/goblin_poison", "effects/bleed"})
        p.EffectController.AddEffect(w.Asset<Effect>(name)->Clone(), &p);
    ASSERT_EQ(p.EffectController.Effects().size(), 3u);
    w.Asset<EffectDisolver>("items/potions/Antidote")->Use();
    ASSERT_EQ(p.EffectController.Effects().size(), 1u);
    EXPECT_EQ(p.EffectController.Effects().front()->EffectType(), EffectType::Bleed);
    w.Asset<EffectDisolver>("items/potions/BurnSalve")->Use();  // nothing burning: nothing happens
    EXPECT_EQ(p.EffectController.Effects().size(), 1u);
}

TEST(UsableItem, WithoutAnAdventurerAConsumableDoesNothing) {
    ItemsWorld w;
    // The world stops offering its adventurer, but the object is still there, so its effect list
    // can be checked afterwards.
    w.hasPlayer = false;
    w.Asset<HealthPotion>("items/potions/HealthPotion")->Use();
    w.Asset<RegenPortion>("items/potions/RegenerationPotion")->Use();
    EXPECT_TRUE(w.player->EffectController.Effects().empty());
}

TEST(TeleportStone, InTheTavernItGoesBackAndElsewhereEndsTheRun) {
    // Each tavern gets a fresh world, so the inventory and the hide count start empty for both
    // names. The stone comes back to the inventory and the display stays up.
    for (const char* tavern : {"Tavern", "StartTavern"}) {
        ItemsWorld w;
        w.headless.world().SetActiveScene(w.headless.world().CreateScene(tavern));
        auto* stone = w.Asset<TeleportStone>("items/potions/TeleportStone");
        stone->Use();
        EXPECT_EQ(w.inventory, std::vector<Item*>{stone}) << tavern;
        EXPECT_EQ(w.hudHidden, 0) << tavern;
    }
    ItemsWorld w;
    w.headless.world().SetActiveScene(w.headless.world().CreateScene("Dungeon"));
    auto* stone = w.Asset<TeleportStone>("items/potions/TeleportStone");
    engine::LoadError error;
    // A bare panel made from inline JSON; its name decides the clone's name looked for at the end.
    const engine::Template* panel =
        engine::TemplateLibrary::Add("test/Victory", nlohmann::json::parse(R"({"name": "Victory"})"), error);
    ASSERT_NE(panel, nullptr);
    stone->VictoryPanel = panel;
    stone->Use();
    // The panel is needed only during Use; the clone checked below has already been made by now.
    stone->VictoryPanel = nullptr;
    EXPECT_TRUE(w.inventory.empty());
    EXPECT_EQ(w.hudHidden, 1);
    EXPECT_NE(engine::GameObject::Find("Victory(Clone)"), nullptr);
}

}  // namespace
