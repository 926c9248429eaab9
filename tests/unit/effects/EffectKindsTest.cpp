// What each kind of effect does, tick by tick: one table, every number worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "EffectsWorld.h"

namespace {

enum class Bearer { Hero, Enemy };

// What the world looks like after a tick.
struct Reading {
    float hero, mana, stamina;  // the adventurer's vitals
    float enemy;                // the enemy's health
    float speed;                // the bearer's speed; 0 while it is held still
    bool control;               // the bearer's AllowControll
    float critChance, critDamage;  // the adventurer's
    float damage, protection;      // the bearer's physical damage and protection
    bool held;                     // the effect is still on the bearer
};

struct KindCase {
    std::string name;
    std::string kind;
    ::EffectType type;
    std::string fields;  // besides the two ticks
    Bearer bearer;
    std::array<Reading, 3> after;  // the two ticks it acts on, then the tick that removes it
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

class EffectKinds : public ::testing::TestWithParam<KindCase> {};

// The adventurer has Strength 10, Agility 10, Intelligence 0: health 40 of 68, stamina 0 of 46 (10 back a
// tick), mana 0 of 10 (1 back a tick), critical chance 23 and damage 1.35 (read 1.4), physical damage 4.
// The enemy has 100 health, damage 6 and no protection. Both start at speed 4.
TEST_P(EffectKinds, ActOnEachTickAndUndoAtRemoval) {
    const KindCase& c = GetParam();
    EffectsWorld w;
    SpeedPlayer* hero = w.Player(10, 10, 0);
    SpeedEnemy* enemy = w.Enemy(100);
    hero->physicalDamage.baseValue = 4;
    enemy->physicalDamage.baseValue = 6;
    w.Begin();
    hero->currentHealth = 40;
    hero->CurrentStamina(0);
    hero->CurrentMana(0);

    CharacterStat* bearer = c.bearer == Bearer::Hero ? static_cast<CharacterStat*>(hero) : enemy;
    SpeedModel* speed = c.bearer == Bearer::Hero ? hero->speed : enemy->speed;
    bearer->EffectController.AddEffect(Kind(c.kind, c.type, 2, c.fields), bearer);

    for (size_t t = 0; t < c.after.size(); ++t) {
        w.Tick();
        const Reading& r = c.after[t];
        const std::string at = c.name + ", tick " + std::to_string(t + 1);
        EXPECT_EQ(hero->currentHealth, r.hero) << at;
        EXPECT_EQ(hero->CurrentMana(), r.mana) << at;
        EXPECT_EQ(hero->CurrentStamina(), r.stamina) << at;
        EXPECT_EQ(enemy->currentHealth, r.enemy) << at;
        EXPECT_FLOAT_EQ(speed->stopped ? 0.0f : speed->current, r.speed) << at;
        EXPECT_EQ(bearer->AllowControll, r.control) << at;
        EXPECT_EQ(hero->Agility.CritChance.Value(), r.critChance) << at;
        EXPECT_EQ(hero->Strength.CritDamage.Value(), r.critDamage) << at;
        EXPECT_EQ(bearer->physicalDamage.Value(), r.damage) << at;
        EXPECT_EQ(bearer->physicalProtection.Value(), r.protection) << at;
        EXPECT_EQ(bearer->EffectController.Effects().size(), r.held ? 1u : 0u) << at;
    }
}

using E = ::EffectType;
constexpr Bearer H = Bearer::Hero;
constexpr Bearer N = Bearer::Enemy;

INSTANTIATE_TEST_SUITE_P(
    Table, EffectKinds,
    ::testing::Values(
        //                                                          hero mana stam enemy speed ctrl crit  critDmg dmg prot held
        KindCase{"Bleed", "BleedEffect", E::Bleed, R"(, "_intensity": 3)", N,
                 {{{40, 1, 10, 97, 4, true, 23, 1.4f, 6, 0, true},
                   {40, 2, 20, 94, 4, true, 23, 1.4f, 6, 0, true},
                   {40, 3, 30, 94, 4, true, 23, 1.4f, 6, 0, false}}}},
        KindCase{"BleedOnTheHero", "BleedEffect", E::Bleed, R"(, "_intensity": 3)", H,
                 {{{37, 1, 10, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {34, 2, 20, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {34, 3, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        KindCase{"Fire", "FireEffect", E::Fire, R"(, "_intensity": 4)", N,
                 {{{40, 1, 10, 96, 4, true, 23, 1.4f, 6, 0, true},
                   {40, 2, 20, 92, 4, true, 23, 1.4f, 6, 0, true},
                   {40, 3, 30, 92, 4, true, 23, 1.4f, 6, 0, false}}}},
        // Slowed by 0.4 of its speed once; 0.4 of the base speed back at removal.
        KindCase{"Poison", "PoisonEffect", E::Poison, R"(, "_intensity": 5)", N,
                 {{{40, 1, 10, 95, 2.4f, true, 23, 1.4f, 6, 0, true},
                   {40, 2, 20, 90, 2.4f, true, 23, 1.4f, 6, 0, true},
                   {40, 3, 30, 90, 4, true, 23, 1.4f, 6, 0, false}}}},
        // A freeze ignores its intensity; a full one holds the bearer still until removal.
        KindCase{"Freeze", "FreezeEffect", E::Freeze, R"(, "_intensity": 7, "_slowDown": 1)", N,
                 {{{40, 1, 10, 100, 0, true, 23, 1.4f, 6, 0, true},
                   {40, 2, 20, 100, 0, true, 23, 1.4f, 6, 0, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 6, 0, false}}}},
        // A partial slow-down takes half the speed and gives half the base speed back at removal.
        KindCase{"HalfFreeze", "FreezeEffect", E::Freeze, R"(, "_slowDown": 0.5)", N,
                 {{{40, 1, 10, 100, 2, true, 23, 1.4f, 6, 0, true},
                   {40, 2, 20, 100, 2, true, 23, 1.4f, 6, 0, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 6, 0, false}}}},
        KindCase{"Stun", "StunEffect", E::Stun, R"(, "_intensity": 7)", N,
                 {{{40, 1, 10, 100, 4, false, 23, 1.4f, 6, 0, true},
                   {40, 2, 20, 100, 4, false, 23, 1.4f, 6, 0, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 6, 0, false}}}},
        KindCase{"HealthRegeneration", "HPRegenEffect", E::Natural, R"(, "_intensity": 6)", H,
                 {{{46, 1, 10, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {52, 2, 20, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {52, 3, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        // Borne by an enemy, a regeneration still heals the adventurer.
        KindCase{"HealthRegenerationOnTheEnemy", "HPRegenEffect", E::Natural, R"(, "_intensity": 6)", N,
                 {{{46, 1, 10, 100, 4, true, 23, 1.4f, 6, 0, true},
                   {52, 2, 20, 100, 4, true, 23, 1.4f, 6, 0, true},
                   {52, 3, 30, 100, 4, true, 23, 1.4f, 6, 0, false}}}},
        KindCase{"ManaRegeneration", "MPRegEffect", E::Natural, R"(, "_intensity": 3)", H,
                 {{{40, 4, 10, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 8, 20, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 9, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        KindCase{"StaminaRegeneration", "SPRegenEffect", E::Natural, R"(, "_intensity": 5)", H,
                 {{{40, 1, 15, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 2, 30, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 3, 40, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        // +20 % chance and +50 % damage for A = 10: 23 * 1.2 = 27.6, 1.35 * 1.5 = 2.025, read 2.0.
        KindCase{"CriticalBoost", "CritUpEffect", E::Positive, "", H,
                 {{{40, 1, 10, 100, 4, true, 27.6f, 2.0f, 4, 0, true},
                   {40, 2, 20, 100, 4, true, 27.6f, 2.0f, 4, 0, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        KindCase{"Fury", "FuryEffect", E::Fury, "", H,
                 {{{40, 1, 10, 100, 4, true, 23, 1.4f, 4, 10000, true},
                   {40, 2, 20, 100, 4, true, 23, 1.4f, 4, 10000, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        // trunc(100 * 0.15 / 1.15) = 13 for S = 10.
        KindCase{"Recklessness", "RecklessnessEffect", E::Positive, "", H,
                 {{{40, 1, 10, 100, 4, true, 23, 1.4f, 17, 0, true},
                   {40, 2, 20, 100, 4, true, 23, 1.4f, 17, 0, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        // The markers only show while an ability's window lasts.
        KindCase{"PoisonedStabMarker", "PoisonedStabEffect", E::Positive, R"(, "_intensity": 9)", H,
                 {{{40, 1, 10, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 2, 20, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}},
        KindCase{"RepulsiveFeintMarker", "RepulsiveFeintEffect", E::Positive, R"(, "_intensity": 9)", H,
                 {{{40, 1, 10, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 2, 20, 100, 4, true, 23, 1.4f, 4, 0, true},
                   {40, 3, 30, 100, 4, true, 23, 1.4f, 4, 0, false}}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
