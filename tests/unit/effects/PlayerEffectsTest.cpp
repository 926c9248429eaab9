/*
 * Runs the adventurer's own effects one at a time through an EffectsWorld and checks what they
 * add, what they give back and when they may act. The tests set the character up, call Begin to
 * bring it to the edge of its first tick, and only then hand an effect to its controller, so the
 * ticks that follow can be counted exactly. An effect of n ticks acts on n of them and leaves on
 * the next, which is why expiry takes one tick more. Fury is instead removed by type, without
 * waiting for a tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "effects/RecklessnessEffect.h"
#include "engine/render/SpriteLibrary.h"

namespace {

TEST(PlayerEffects, CriticalBoostAddsItsShareOnceAndTakesItAway) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player(0, 10, 0);  // A = 10: chance 23; S = 0: critical damage 0.6
    w.Begin();
    p->EffectController.AddEffect(Kind("CritUpEffect", EffectType::Positive, 3), p);
    EXPECT_EQ(p->Agility.CritChance.Value(), 23.0f);  // nothing before the first tick
    w.Tick(3);
    // Three ticks have acted, yet one modifier stands on each statistic: the boost must not stack
    // per tick.
    ASSERT_EQ(p->Agility.CritChance.statModifiers().size(), 1u);
    ASSERT_EQ(p->Strength.CritDamage.statModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(p->Agility.CritChance.statModifiers()[0].Value(), 0.2f);
    EXPECT_FLOAT_EQ(p->Strength.CritDamage.statModifiers()[0].Value(), 0.5f);
    EXPECT_EQ(p->Agility.CritChance.statModifiers()[0].Type(), StatModifierType::PercentAdd);
    // 23 * 1.2 = 27.6, and below 0.6 * 1.5 = 0.9.
    EXPECT_EQ(p->Agility.CritChance.Value(), 27.6f);
    EXPECT_EQ(p->Strength.CritDamage.Value(), 0.9f);
    w.Tick();
    EXPECT_TRUE(p->Agility.CritChance.statModifiers().empty());
    EXPECT_TRUE(p->Strength.CritDamage.statModifiers().empty());
    EXPECT_EQ(p->Agility.CritChance.Value(), 23.0f);
    EXPECT_EQ(p->Strength.CritDamage.Value(), 0.6f);
}

struct RecklessCase {
    float strength;
    float bonus;
    friend void PrintTo(const RecklessCase& c, std::ostream* os) { *os << "S=" << c.strength; }
};

class Recklessness : public ::testing::TestWithParam<RecklessCase> {};

TEST_P(Recklessness, AddsAFlatDamageBonusWhileItLasts) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player(GetParam().strength, 0, 0);
    p->physicalDamage.baseValue = 4;
    w.Begin();
    p->EffectController.AddEffect(Kind("RecklessnessEffect", EffectType::Positive, 2), p);
    w.Tick(2);
    // Two ticks have acted, but the bonus counts once: for S = 10 the damage is 4 + 13 = 17, not
    // 30.
    EXPECT_EQ(p->physicalDamage.Value(), 4 + GetParam().bonus);
    w.Tick();
    EXPECT_EQ(p->physicalDamage.Value(), 4.0f);
}

// The bonus flattens as Strength grows: 0.3 / 1.3 gives 23 for S = 20, and 1.5 / 2.5 gives 60 for
// S = 100.
INSTANTIATE_TEST_SUITE_P(Table, Recklessness,
                         ::testing::Values(RecklessCase{10, 13}, RecklessCase{20, 23}, RecklessCase{0, 0},
                                           RecklessCase{100, 60}));

struct FuryCase {
    std::string between;  // what happens to health while the fury lasts
    float healthThen;
    friend void PrintTo(const FuryCase& c, std::ostream* os) { *os << c.between; }
};

class Fury : public ::testing::TestWithParam<FuryCase> {};

TEST_P(Fury, EndsWithTheHealthItFoundAndSaysSo) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player(10, 0, 0);  // maximum health 68
    p->currentHealth = 40;
    w.Begin();
    p->EffectController.AddEffect(Kind("FuryEffect", EffectType::Fury, 3), p);
    // The fury must act once before the second effect arrives, so the health it finds is still 40.
    w.Tick();
    EXPECT_EQ(p->physicalProtection.Value(), 10000.0f);
    // Two ticks of 6 follow: 40 - 12 = 28 when poisoned, 40 + 12 = 52 when healed. The 10000
    // protection does not soften the poison.
    if (GetParam().between == "poisoned") {
        p->EffectController.AddEffect(Poison(5, 6), p);
    } else {
        p->EffectController.AddEffect(Kind("HPRegenEffect", EffectType::Natural, 5, R"(, "_intensity": 6)"),
                                      p);
    }
    w.Tick(2);
    EXPECT_EQ(p->currentHealth, GetParam().healthThen);
    std::vector<float> announced;
    // Subscribed only after the ticks, so the list holds nothing but the announcement made by the
    // removal.
    p->OnHealthChanged.Add([&](float v) { announced.push_back(v); });
    p->EffectController.RemoveEffectsOfType(EffectType::Fury);
    EXPECT_EQ(p->currentHealth, 40.0f);
    EXPECT_EQ(announced, (std::vector<float>{40.0f}));
    EXPECT_EQ(p->physicalProtection.Value(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fury, ::testing::Values(FuryCase{"poisoned", 28}, FuryCase{"healed", 52}));

// Without a tick the fury has found no health to return to, so its removal must not write any.
TEST(PlayerEffects, FuryTakenAwayBeforeItActedLeavesHealthAlone) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player(10, 0, 0);
    p->currentHealth = 40;
    w.Begin();
    p->EffectController.AddEffect(Kind("FuryEffect", EffectType::Fury, 3), p);
    p->EffectController.RemoveEffectsOfType(EffectType::Fury);
    EXPECT_EQ(p->currentHealth, 40.0f);
    EXPECT_EQ(p->physicalProtection.Value(), 0.0f);
}

TEST(PlayerEffects, APotionsCopyActsOnTheAdventurerAndLeavesTheAssetAlone) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player(10, 10, 10);
    SpeedEnemy* e = w.Enemy();
    p->currentHealth = 20;
    p->CurrentMana(0);
    w.Begin();
    const auto asset = Kind("HPRegenEffect", EffectType::Natural, 8,
                            R"(, "_intensity": 1, "Icon": "icons_effects/hp_regen")");
    // What a regeneration potion does with its effect: a copy given the potion's ticks, intensity and icon.
    std::unique_ptr<Effect> copy = asset->Clone();
    // Two ticks of 7 lift health from 20 to 34; the third tick only removes the copy.
    copy->Ticks(2);
    copy->Intensity(7);
    copy->Icon = engine::SpriteLibrary::Instance().FindSprite("icons_items/potion_regen_health");
    p->EffectController.AddEffect(std::move(copy), p);
    // Regeneration always goes to the adventurer, whoever bears it.
    e->EffectController.AddEffect(Kind("MPRegEffect", EffectType::Natural, 2, R"(, "_intensity": 3)"), e);
    std::vector<float> manaSteps;
    float mana = p->CurrentMana();
    // The event carries the new total, so each step is the difference from the last one. This
    // keeps the effect's steps of 3 apart from the adventurer's own mana regeneration.
    p->OnManaChanged.Add([&](float v) {
        manaSteps.push_back(v - mana);
        mana = v;
    });
    w.Tick(3);
    EXPECT_EQ(p->currentHealth, 34.0f);
    EXPECT_EQ(std::count(manaSteps.begin(), manaSteps.end(), 3.0f), 2);
    EXPECT_EQ(asset->Ticks(), 8);
    EXPECT_EQ(asset->Intensity(), 1.0f);
    ASSERT_NE(asset->Icon, nullptr);
    EXPECT_EQ(asset->Icon->name, "icons_effects/hp_regen");
    EXPECT_FALSE(asset->IsHeld());
    EXPECT_EQ(asset->Bearer(), nullptr);
}

TEST(PlayerEffects, TicksWaitWhileStaminaKeepsBeingSpent) {
    EffectsWorld w;
    SpeedPlayer* p = w.Player(10, 10, 0);  // health 68, full
    w.Begin();
    p->EffectController.AddEffect(Poison(3, 2), p);
    // Sixteen frames make four seconds, time enough for the poison to run out, but stamina is
    // spent every half second and holds each tick back.
    for (int i = 0; i < 8; ++i) {
        p->ModifyStamina(-1);
        w.Frames(2);
    }
    EXPECT_EQ(p->currentHealth, 68.0f);
    w.Frames(3);  // the half second left, then the tick
    // One tick of intensity 2 has landed: 68 - 2 = 66. The delayed ticks are not made up for in a
    // burst.
    EXPECT_EQ(p->currentHealth, 66.0f);
}

}  // namespace
