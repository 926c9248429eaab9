/*
 * Checks how the adventurer's statistics change and whom they notify, from experience and vitals
 * to damage, critical hits and death. A test builds a StatsWorld, spawns a player in it with
 * chosen attribute points, and drives it by calling methods, writing fields or running game time.
 * A log subscribed to the player's events tells a silent change from a notified one. Where chance
 * matters, the random draws are handed to the world beforehand and used up in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StatsWorld.h"
#include "engine/core/Time.h"
#include "stats/PlayerStat.h"

namespace {

using T = StatModifierType;

// Records the player's notifications in the order they arrive. Watch stores lambdas that capture
// this, so a log must stay at its address and outlive the last notification; a copy made after
// Watch would not receive anything itself.
struct PlayerLog {
    std::vector<float> health, stamina, mana, xp;
    int changes = 0, evades = 0, skillNotes = 0;
    void Watch(PlayerStat& p) {
        p.OnHealthChanged.Add([this](float v) { health.push_back(v); });
        p.OnStaminaChanged.Add([this](float v) { stamina.push_back(v); });
        p.OnManaChanged.Add([this](float v) { mana.push_back(v); });
        p.OnXPChanged.Add([this](float v) { xp.push_back(v); });
        p.onChangeCallback.Add([this] { ++changes; });
        p.OnEvadeTriggered.Add([this] { ++evades; });
        p.OnSkillPointGained.Add([this] { ++skillNotes; });
    }
};

// An adventurer with the given attribute points, health, stamina and mana full.
PlayerStat* MakeAdventurer(StatsWorld& w, float strength, float agility, float intelligence) {
    auto* p = w.Spawn<PlayerStat>("Player", "Player");
    p->Strength.ModifyAttribute(StatModifier(strength, T::Flat));
    p->Agility.ModifyAttribute(StatModifier(agility, T::Flat));
    p->Intelligence.ModifyAttribute(StatModifier(intelligence, T::Flat));
    // Has to come after the attributes, because the maxima the vitals are filled to depend on
    // them: strength 5 gives 38 health, strength 0 gives 8.
    p->SetUpPlayerInfo();
    return p;
}

TEST(PlayerStat, ExperienceLevelsUpOnlyPastTheNeedAndOnceAGain) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 0, 0, 0);
    PlayerLog log;
    log.Watch(*p);
    p->GainXP(200);
    p->GainXP(20);
    EXPECT_EQ(p->level, 1);  // 220 is not more than 220
    p->GainXP(1);
    EXPECT_EQ(p->level, 2);
    EXPECT_EQ(p->XP(), 1);
    EXPECT_EQ(log.xp, (std::vector<float>{200, 220, 1}));
    EXPECT_EQ(log.changes, 3);

    auto* q = MakeAdventurer(w, 0, 0, 0);
    // 1000 would pay for level 2 (220) and level 3 (440), yet a single gain climbs one level: 1000
    // - 220 = 780 stays, and the next call leaves 780 - 440 = 340.
    q->GainXP(1000);
    EXPECT_EQ(q->level, 2);
    EXPECT_EQ(q->XP(), 780);
    q->GainXP(0);  // the remainder waits for the next gain
    EXPECT_EQ(q->level, 3);
    EXPECT_EQ(q->XP(), 340);
}

// Walks one adventurer up the table, so a wrong level would spoil the rows after it; that is why
// the level checks are ASSERT. Each level grants a stat point and every third one a skill point:
// level 9 has 8 and 3.
TEST(PlayerStat, EachLevelNeedsItsExperienceAndGrantsItsPoints) {
    // The level reached, the experience needed to leave the one before, and the unspent points after.
    const struct {
        int level, need, statPoints, skillPoints;
    } rows[] = {{2, 220, 1, 0},     {3, 440, 2, 1},     {4, 700, 3, 1},     {5, 980, 4, 1},
                {6, 1300, 5, 2},    {7, 1640, 6, 2},    {8, 2020, 7, 2},    {9, 2460, 8, 3},
                {10, 2920, 9, 3},   {11, 3440, 10, 3},  {12, 4000, 11, 4},  {13, 4640, 12, 4},
                {14, 5340, 13, 4},  {15, 6220, 14, 5},  {16, 7400, 15, 5},  {17, 7400, 16, 5},
                {18, 7400, 17, 6},  {19, 7400, 18, 6},  {20, 7400, 19, 6},  {21, 7400, 20, 7},
                {22, 7400, 21, 7},  {23, 7400, 22, 7},  {24, 7400, 23, 8},  {25, 7400, 24, 8}};
    StatsWorld w;
    auto* p = MakeAdventurer(w, 0, 0, 0);
    PlayerLog log;
    log.Watch(*p);
    for (const auto& r : rows) {
        // Clears the 1 left over from the row before, so the gain equals the need exactly.
        p->XP(0);
        p->GainXP(r.need);
        ASSERT_EQ(p->level, r.level - 1) << "the need itself is not enough for level " << r.level;
        p->GainXP(1);
        ASSERT_EQ(p->level, r.level);
        EXPECT_EQ(p->XP(), 1) << r.level;
        EXPECT_EQ(p->StatPoints(), r.statPoints) << r.level;
        EXPECT_EQ(p->SkillPoints(), r.skillPoints) << r.level;
    }
    EXPECT_EQ(log.skillNotes, 0);  // a level-up adds skill points without the setter's notification
    p->XP(0);
    p->GainXP(5000);
    EXPECT_EQ(p->XP(), 0);  // stops at level 25
    EXPECT_EQ(p->level, 25);
    p->SkillPoints(3);
    EXPECT_EQ(p->SkillPoints(), 3);
    EXPECT_EQ(log.skillNotes, 1);
}

TEST(PlayerStat, StoredLevelsOutsideTheTableReadItsEnds) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 0, 0, 0);
    p->level = 0;  // a stored level of 0 must not read before the table
    p->GainXP(221);
    EXPECT_EQ(p->level, 1);
    EXPECT_EQ(p->XP(), 1);
    p->level = 18;
    p->XP(0);
    p->GainXP(7400);
    EXPECT_EQ(p->level, 18);
    p->GainXP(1);
    EXPECT_EQ(p->level, 19);
}

TEST(PlayerStat, VitalsRefuseChangesBelowZeroAndCapAtTheirMaximum) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 5, 5, 5);  // 38 health, 31 stamina, 30 mana
    PlayerLog log;
    log.Watch(*p);
    p->CurrentStamina(3);
    EXPECT_FALSE(p->CheckStamina(-5));
    EXPECT_FALSE(p->ModifyStamina(-5));
    EXPECT_EQ(p->CurrentStamina(), 3.0f);
    // The check says whether a change would be accepted and leaves the value alone, so the same
    // change can still be made afterwards. Landing exactly on zero is allowed.
    EXPECT_TRUE(p->CheckStamina(-3));
    EXPECT_TRUE(p->ModifyStamina(-3));
    EXPECT_EQ(p->CurrentStamina(), 0.0f);
    EXPECT_TRUE(p->ModifyStamina(100));
    EXPECT_EQ(p->CurrentStamina(), 31.0f);
    EXPECT_EQ(log.stamina, (std::vector<float>{0, 31}));

    EXPECT_TRUE(p->ModifyMana(-30));
    EXPECT_FALSE(p->ModifyMana(-0.5f));
    // Health is already full, but a capped gain still counts as accepted and notifies.
    EXPECT_TRUE(p->ModifyHealth(50));
    EXPECT_EQ(p->currentHealth, 38.0f);
    EXPECT_FALSE(p->ModifyHealth(-39));
    EXPECT_TRUE(p->CheckHealth(-38));
    EXPECT_EQ(log.changes, 4);  // refusals notify nothing
    EXPECT_FALSE(p->IsDeathStarted());
}

TEST(PlayerStat, RegenerationTicksOncePerSecondUpToTheMaximum) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 5, 5, 5);
    p->HPRegeneration.baseValue = 1;
    p->currentHealth = 30;
    p->CurrentStamina(10);
    p->CurrentMana(10);
    w.Run(0.1f);
    // The timer starts at a full second.
    EXPECT_EQ(p->currentHealth, 30.0f);
    // Brings the total to 1.1 seconds, just past the first tick.
    w.Run(1.0f);
    EXPECT_EQ(p->currentHealth, 31.0f);
    EXPECT_EQ(p->CurrentStamina(), 17.0f);  // 0.6 * 5 + 4
    EXPECT_EQ(p->CurrentMana(), 14.0f);     // 0.6 * 5 + 1
    w.Run(10.0f);
    EXPECT_EQ(p->currentHealth, 38.0f);
    EXPECT_EQ(p->CurrentStamina(), 31.0f);
}

// Spending stamina restarts the one-second wait, and health and mana share that wait. With a spend
// every 0.5 seconds no tick comes in 5 seconds, so stamina drops by the 10 spent, from 31 to 21.
TEST(PlayerStat, SpendingStaminaEveryHalfSecondHoldsEveryTick) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 5, 5, 5);
    p->HPRegeneration.baseValue = 1;
    p->currentHealth = 30;
    p->CurrentMana(10);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(p->ModifyStamina(-1));
        w.Run(0.5f);
    }
    EXPECT_EQ(p->currentHealth, 30.0f);
    EXPECT_EQ(p->CurrentMana(), 10.0f);
    EXPECT_EQ(p->CurrentStamina(), 21.0f);
    w.Run(1.1f);
    EXPECT_EQ(p->currentHealth, 31.0f);
}

// Effect damage larger than the health left is refused instead of taking it below zero: 4 against
// 3 leaves the adventurer alive, 4 against 4 kills.
TEST(PlayerStat, EffectDamageOnlyKillsByLandingOnZero) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 0, 0, 0);
    PlayerLog log;
    log.Watch(*p);
    p->currentHealth = 3;
    p->TakeEffectDamage(4);
    EXPECT_EQ(p->currentHealth, 3.0f);
    EXPECT_FALSE(p->IsDeathStarted());
    EXPECT_EQ(log.health, (std::vector<float>{3}));  // notified in all cases
    p->currentHealth = 4;
    p->TakeEffectDamage(4);
    EXPECT_EQ(p->currentHealth, 0.0f);
    EXPECT_TRUE(p->IsDeathStarted());
}

// The draw of 0.13 meets the chance of 13 exactly and still counts as a dodge. A dodge returns
// false and raises the evade event in place of a health event.
TEST(PlayerStat, DodgedHitsChangeNothing) {
    StatsWorld w({0.13, 0.14});
    auto* p = MakeAdventurer(w, 5, 10, 0);  // dodge chance 13
    PlayerLog log;
    log.Watch(*p);
    ASSERT_EQ(p->Agility.dodgeChance.Value(), 13.0f);
    EXPECT_FALSE(p->TakeDamage(10, 0));
    EXPECT_EQ(p->currentHealth, 38.0f);
    EXPECT_EQ(log.evades, 1);
    EXPECT_TRUE(log.health.empty());
    EXPECT_TRUE(p->TakeDamage(10, 0, true));
    EXPECT_EQ(p->currentHealth, 28.0f);
    EXPECT_EQ(log.evades, 1);
    EXPECT_EQ(log.health, (std::vector<float>{28}));
}

TEST(PlayerStat, AttributePointsKeepTheVitalsShare) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 5, 5, 5);
    PlayerLog log;
    log.Watch(*p);
    // 19 of 38 is half, and half of the new maximum 44 is 22.
    p->currentHealth = 19;
    p->StatPoints(2);
    p->AddAttributePoint(StatType::Physique);
    EXPECT_EQ(p->Strength.MaxHealth.Value(), 44.0f);
    EXPECT_EQ(p->currentHealth, 22.0f);
    EXPECT_EQ(log.health, (std::vector<float>{22}));
    p->CurrentStamina(31);
    // An explicit amount is not taken from the unspent points: of the 2 set above, just the one
    // for Physique is gone at the check below. Stamina was full, so it follows its maximum from 31
    // to 37.
    p->AddAttributePoint(StatType::Reaction, 2);
    EXPECT_EQ(p->CurrentStamina(), 37.0f);
    p->CurrentMana(15);
    p->AddAttributePoint(StatType::Mind, 5);
    EXPECT_EQ(p->CurrentMana(), 25.0f);  // half of 50
    EXPECT_EQ(p->StatPoints(), 1);

    p->AddAttributePoint(StatType::Will);  // spent for nothing
    EXPECT_EQ(p->StatPoints(), 0);
    p->AddAttributePoint(StatType::Physique);  // no point left
    EXPECT_EQ(p->Strength.GetBaseValue(), 6.0f);
    EXPECT_EQ(log.changes, 4);
}

TEST(PlayerStat, AttributePointOnAVitalWithoutMaximumKeepsTheVital) {
    // Derived statistics hold nothing until the attribute's first recalculation: no share to keep.
    StatsWorld w;
    auto* p = w.Spawn<PlayerStat>("Player", "Player");
    ASSERT_EQ(p->Intelligence.MaxMana.Value(), 0.0f);
    // With a maximum of 0 the share would be 5 / 0, so the value is kept as it is.
    p->CurrentMana(5);
    p->AddAttributePoint(StatType::Mind, 1);
    EXPECT_EQ(p->CurrentMana(), 5.0f);
    p->CurrentStamina(40);
    p->AddAttributePoint(StatType::Reaction, 1);
    EXPECT_EQ(p->CurrentStamina(), 19.0f);  // capped at the new maximum
}

// A critical hit adds its bonus on top of the plain hit: 10 * (1 + 1.4) = 24, and for magic 10 *
// (1 + 2.1) = 31. A draw equal to the chance, 0.23 against 23, is still critical; 0.24 is not.
TEST(PlayerStat, CriticalHitsRaiseThePhysicalDamage) {
    StatsWorld w({0.23, 0.24, 0.1});
    auto* p = MakeAdventurer(w, 10, 10, 20);  // crit chance 23, crit damage 1.4, magical 2.1
    p->physicalDamage.baseValue = 10;
    p->magicDamage.baseValue = 99;  // not used by either
    auto [damage, crit] = p->GetPhysicalCritDamage();
    EXPECT_TRUE(crit);
    EXPECT_FLOAT_EQ(damage, 24.0f);
    auto [plain, noCrit] = p->GetPhysicalCritDamage();
    EXPECT_FALSE(noCrit);
    EXPECT_EQ(plain, 10.0f);
    auto [magical, magicalCrit] = p->GetMagicalCritDamage();
    EXPECT_TRUE(magicalCrit);
    EXPECT_FLOAT_EQ(magical, 31.0f);
}

// Strength halves poison, stun and bleed, intelligence takes 0.3 off fire, freeze and curse, and
// the other types listed pass in full: 10 * (1 - 0.3) = 7.
TEST(PlayerStat, ResistancesByEffectType) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 25, 0, 15);  // 0.5 and 0.3
    const struct {
        EffectType type;
        float result;
    } cases[] = {{EffectType::Poison, 5},   {EffectType::Stun, 5},     {EffectType::Bleed, 5},
                 {EffectType::Fire, 7},     {EffectType::Freeze, 7},   {EffectType::Curse, 7},
                 {EffectType::Daze, 10},    {EffectType::Natural, 10}, {EffectType::Fury, 10},
                 {EffectType::Positive, 10}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(p->GetEffectResult(10, c.type), c.result);
}

// Meeting a requirement exactly is enough, and each failing case raises a single attribute by one.
// The arguments go agility, strength, intelligence, while MakeAdventurer takes strength first.
TEST(PlayerStat, EquipmentNeedsEveryAttributeIncludingModifiers) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 4, 3, 2);
    p->Strength.ModifyAttribute(StatModifier(1, T::Flat, ModifierSource::New()));  // an item's bonus
    const struct {
        float agility, strength, intelligence;
        bool ok;
    } cases[] = {{3, 5, 2, true}, {4, 5, 2, false}, {3, 6, 2, false}, {3, 5, 3, false}, {0, 0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(p->MeetsAttributeRequirements(c.agility, c.strength, c.intelligence), c.ok);
}

TEST(PlayerStat, DeathStartsOnceAndHidesTheAdventurer) {
    StatsWorld w;
    auto* p = MakeAdventurer(w, 0, 0, 0);  // 8 health, dodge 0
    w.random().Push({0.5, 0.5});
    p->gameObject().SetLayer(8);
    p->TakeDamage(8, 0);
    EXPECT_TRUE(p->IsDeathStarted());
    EXPECT_EQ(engine::Time::timeScale, 0.35f);
    EXPECT_EQ(p->gameObject().layer(), 2);
    EXPECT_EQ(p->gameObject().tag, "Untagged");
    // Hits during the death animation still land but start nothing again.
    p->gameObject().SetLayer(8);
    // A direct hit may take health below zero, unlike ModifyHealth. The layer was set back to 8 so
    // that a second start of the death would show by changing it again.
    EXPECT_TRUE(p->TakeDamage(3, 0));
    EXPECT_EQ(p->currentHealth, -3.0f);
    EXPECT_EQ(p->gameObject().layer(), 8);
    // timeScale is static, so the slow motion lasts until the panel opens and puts it back to 1.
    p->OpenDiePanel();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
