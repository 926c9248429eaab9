/*
 * Tests how characters and enemies take damage, stagger and die, and which statistics each kind of
 * enemy starts with at a given level. A test spawns its subject in a StatsWorld, and for an enemy
 * sets the maximum health and runs a moment before it strikes, because the first frame fills the
 * current health. EnemyLog collects the events raised, so that their number and content can be
 * compared. Where a death is tested, the list given to StatsWorld fixes the random draw for the
 * dropped item.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "StatsWorld.h"
#include "engine/core/Ref.h"
#include "stats/BossStats.h"
#include "stats/CharacterStat.h"
#include "stats/EnemyStat.h"
#include "stats/GoblinStat.h"
#include "stats/OgreStat.h"
#include "stats/OrcStat.h"
#include "stats/PlayerStat.h"
#include "stats/RatStat.h"

namespace {

// Counts staggers and deaths instead of carrying them out, so the target stays in place and a test
// can go on hitting it.
class StaggerCounter : public CharacterStat {
  public:
    int staggers = 0;
    int deaths = 0;
    void Stager() override { ++staggers; }
    void Die() override { ++deaths; }
};

struct EnemyLog {
    std::vector<std::pair<float, bool>> received;
    int damaged = 0;
    int died = 0;
    // The listeners hold a pointer to this log, so it must not be moved or copied once it is
    // watching.
    void Watch(EnemyStat& e) {
        e.onReceivedDamage.Add([this](float d, bool crit) { received.push_back({d, crit}); });
        e.onDamaged.Add([this] { ++damaged; });
        e.onDie.Add([this] { ++died; });
    }
};

TEST(CharacterStat, HitsAreReducedByProtectionAndTruncated) {
    StatsWorld w;
    auto* c = w.Spawn<StaggerCounter>("Target");
    c->physicalProtection.baseValue = 3;
    c->magicProtection.baseValue = 5;
    EXPECT_TRUE(c->TakeDamage(10, 25));
    // The sum of 24.38 is cut once to 24; cutting each part first would give 23.
    EXPECT_EQ(c->damageReceived, 24.0f);  // 7.93 + 16.45
    EXPECT_EQ(c->currentHealth, 76.0f);
    // A hit too weak to remove health still counts as taken and returns true, with 0 received.
    EXPECT_TRUE(c->TakeDamage(0.9f, 0));
    EXPECT_EQ(c->damageReceived, 0.0f);
    EXPECT_EQ(c->currentHealth, 76.0f);
    // Past the curve's zero a hit deals nothing rather than healing.
    c->physicalProtection.baseValue = 10000;
    EXPECT_TRUE(c->TakeDamage(50, 0));
    EXPECT_EQ(c->currentHealth, 76.0f);
}

TEST(CharacterStat, StaggersWhenAQuarterOfMaximumHealthHasAccumulated) {
    StatsWorld w;
    auto* c = w.Spawn<StaggerCounter>("Target");
    ASSERT_EQ(c->currentHealth, 100.0f);
    c->TakeDamage(0.9f, 0);  // nothing added
    // The limit is 25 of 100. Two hits of 10 make 20; the 5 after the pause reaches 25, staggers
    // and restarts the count; then 24 is not enough and 1 more completes it again.
    c->TakeDamage(10, 0);
    c->TakeDamage(10, 0);
    EXPECT_EQ(c->staggers, 0);
    w.Run(3.0f);  // the accumulator does not drain with time
    c->TakeDamage(5, 0);
    EXPECT_EQ(c->staggers, 1);
    c->TakeDamage(24, 0);  // restarted at 0
    EXPECT_EQ(c->staggers, 1);
    c->TakeDamage(1, 0);
    EXPECT_EQ(c->staggers, 2);
}

TEST(CharacterStat, DiesAtZeroHealthOrBelow) {
    StatsWorld w;
    auto* c = w.Spawn<StaggerCounter>("Target");
    c->currentHealth = 10;
    // 9.5 is cut to 9, which leaves 1 health; the next hit brings it to exactly 0, and that is
    // already death.
    c->TakeDamage(9.5f, 0);
    EXPECT_EQ(c->deaths, 0);
    c->TakeDamage(1, 0);
    EXPECT_EQ(c->currentHealth, 0.0f);
    EXPECT_EQ(c->deaths, 1);
}

TEST(EnemyStat, DamageFormsNotifyAsTheyShould) {
    StatsWorld w;
    auto* e = w.Spawn<EnemyStat>("Enemy");
    e->maxHealth = 1000;  // no stagger in the way
    // The first frame fills currentHealth from maxHealth, which is why maxHealth is set before it.
    w.Run(0.02f);
    EnemyLog log;
    log.Watch(*e);
    e->physicalProtection.baseValue = 1;

    // With protection 1 the factor is 0.930, so 10 becomes 9.3 and then 9 in the first three
    // forms. The flag of the second reaches the listeners as crit, and 3 * 9 is the 27 used below.
    EXPECT_TRUE(e->TakeDamage(10, 0));
    EXPECT_TRUE(e->TakeDamage(10, 0, true));
    e->TakeDamage(10, 0, engine::Vec2{1, 0}, 5);
    e->TakeDamage(2.5f);  // raw: no protection, no rounding
    const std::vector<std::pair<float, bool>> expected = {{9, false}, {9, true}, {9, false}, {2.5f, false}};
    EXPECT_EQ(log.received, expected);
    EXPECT_EQ(log.damaged, 4);
    EXPECT_EQ(e->currentHealth, 1000.0f - 27.0f - 2.5f);
    // Effects pass by protection too: 7 stays 7, and the 1.5 below is taken off uncut, which makes
    // 2.5 + 1.5 = 4 beside the 27.
    EXPECT_EQ(e->GetEffectResult(7, EffectType::Poison), 7.0f);
    e->TakeEffectDamage(1.5f);
    EXPECT_EQ(e->currentHealth, 1000.0f - 27.0f - 4.0f);
}

TEST(EnemyStat, StaggerAlsoRaisesOnDamaged) {
    StatsWorld w;
    auto* e = w.Spawn<EnemyStat>("Enemy");
    e->maxHealth = 40;
    w.Run(0.02f);
    EnemyLog log;
    log.Watch(*e);
    // The hit raises the event once and the stagger it causes raises it again, hence 2.
    e->TakeDamage(10, 0);  // a quarter of 40
    EXPECT_EQ(log.damaged, 2);
}

TEST(EnemyStat, DeathCountsDropsAndNotifiesOnceWhateverHitsFollow) {
    StatsWorld w({0.9});  // the item draw: no item
    auto* player = w.Spawn<PlayerStat>("Player", "Player");
    int killNotes = 0;
    player->OnKillChanged.Add([&] { ++killNotes; });
    auto* e = w.Spawn<EnemyStat>("Enemy");
    e->maxHealth = 20;
    w.Run(0.02f);
    ASSERT_EQ(e->currentHealth, 20.0f);
    EnemyLog log;
    log.Watch(*e);
    // Reads as null once the component is destroyed, whereas the plain pointer must not be used
    // after that frame.
    engine::Ref<EnemyStat> ref(e);

    e->TakeDamage(25, 0);
    EXPECT_TRUE(e->IsDeathStarted());
    EXPECT_EQ(log.died, 1);
    EXPECT_EQ(player->Kills, 1);
    EXPECT_EQ(killNotes, 1);
    EXPECT_EQ(w.random().Drawn(), 1);
    // Snapshots after the killing blow. The later hits still return true, but neither health nor
    // any count may move, and no second item may be drawn.
    const float healthAtDeath = e->currentHealth;
    const int damagedAtDeath = log.damaged;

    // Every entry is guarded until the component is gone at the end of the frame.
    EXPECT_TRUE(e->TakeDamage(25, 0));
    EXPECT_TRUE(e->TakeDamage(25, 0, true));
    e->TakeDamage(25, 0, engine::Vec2{1, 0}, 3);
    e->TakeDamage(25.0f);
    e->TakeEffectDamage(25);
    e->Die();
    EXPECT_EQ(log.died, 1);
    EXPECT_EQ(player->Kills, 1);
    EXPECT_EQ(killNotes, 1);
    EXPECT_EQ(log.damaged, damagedAtDeath);
    EXPECT_EQ(e->currentHealth, healthAtDeath);
    EXPECT_EQ(w.random().Drawn(), 1);

    w.Run(0.02f);
    EXPECT_EQ(ref, nullptr);  // the statistics removed themselves
}

TEST(EnemyStat, RawDamageKillsBeforeItNotifies) {
    StatsWorld w({0.9});
    auto* e = w.Spawn<EnemyStat>("Enemy");
    e->maxHealth = 2;
    w.Run(0.02f);
    std::vector<std::string> order;
    e->onDie.Add([&] { order.push_back("die"); });
    e->onReceivedDamage.Add([&](float, bool) { order.push_back("received"); });
    // 2.5 against 2 health kills within the call, so onReceivedDamage reaches its listeners when
    // the enemy's death has already been announced.
    e->TakeDamage(2.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"die", "received"}));
}

// Each kind at a level, with its bonuses: the statistics it starts with, worked out by hand from the
// kind's formula. A kind that does not scale a statistic keeps what the scene gave it (damage 4,
// protections 1 and 2).
struct KindCase {
    std::string kind;
    int level;
    float healthBonus, damageBonus;
    float maxHealth, physicalDamage, physicalProtection, magicProtection;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind << " level " << c.level; }
};

class KindLevels : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindLevels, SetLevelBeforeFirstActiveSetsTheStartingStatistics) {
    const KindCase& c = GetParam();
    StatsWorld w;
    engine::GameObject* go = engine::GameObject::Create(c.kind);
    EnemyStat* e = nullptr;
    if (c.kind == "Goblin") e = go->AddComponent<GoblinStat>();
    if (c.kind == "Ogre") e = go->AddComponent<OgreStat>();
    if (c.kind == "Orc") e = go->AddComponent<OrcStat>();
    if (c.kind == "Rat") e = go->AddComponent<RatStat>();
    if (c.kind == "Boss") e = go->AddComponent<BossStats>();
    if (c.kind == "Enemy") e = go->AddComponent<EnemyStat>();
    ASSERT_NE(e, nullptr);
    e->physicalDamage.baseValue = 4;
    e->physicalProtection.baseValue = 1;
    e->magicProtection.baseValue = 2;
    // Base values and bonuses go in before SetLevel, which works out the statistics from them; the
    // run afterwards lets the current health start at the new maximum.
    e->HealthBonus = c.healthBonus;
    e->DamageBonus = c.damageBonus;
    e->SetLevel(c.level);
    w.Run(0.02f);
    EXPECT_EQ(e->level, c.level);
    EXPECT_EQ(e->maxHealth, c.maxHealth);
    EXPECT_EQ(e->currentHealth, c.maxHealth);
    EXPECT_EQ(e->physicalDamage.Value(), c.physicalDamage);
    EXPECT_EQ(e->physicalProtection.Value(), c.physicalProtection);
    EXPECT_EQ(e->magicProtection.Value(), c.magicProtection);
}

// The Orc rows fit health 8 * level + 5 and damage 2 * level + 1, each plus level * bonus, and
// protection level - 3 but not below 0. Level 6 with bonuses of 1 gives 53 + 6 = 59, 13 + 6 = 19
// and 3. The two Ogre rows differ only in the damage bonus: half a point over three levels is 1.5,
// and the result of 10.5 is not rounded.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindLevels,
    ::testing::Values(
        KindCase{"Enemy", 4, 2, 2, 100, 4, 1, 2},      // the plain enemy does not scale
        KindCase{"Goblin", 2, 1.5f, 0.5f, 15, 9, 1, 2},  // 3 + 6 + 6, 1 + 2 + 6
        KindCase{"Ogre", 3, 2, 1.5f, 47, 10.5f, 3, 5},   // 6 + 41, 4.5 + 6, 3, 5
        KindCase{"Ogre", 3, 2, 1, 47, 9, 3, 5},
        KindCase{"Orc", 1, 0, 0, 13, 3, 0, 2},  // no protection up to level 3
        KindCase{"Orc", 2, 3, 2, 27, 9, 0, 2},  // 6 + 21, 4 + 5
        KindCase{"Orc", 3, 1, 1, 32, 10, 0, 2},
        KindCase{"Orc", 4, 0, 0, 37, 9, 1, 2},
        KindCase{"Orc", 6, 1, 1, 59, 19, 3, 2},
        KindCase{"Orc", 10, 0, 0, 85, 21, 7, 2},
        KindCase{"Rat", 4, 1, 1, 28, 14, 1, 2},  // 4 + 24, 4 + 10
        KindCase{"Boss", 5, 9, 9, 280, 25, 9, 7},      // (9 + 3) * 5 + 220; the bonuses are ignored
        KindCase{"Boss", 1, 0, 0, 224.8f, 5, 5, 3}));  // 4.8 + 220

TEST(GoblinStat, PoisonChanceGrowsWithLevel) {
    const struct {
        int level;
        float chance;
    } cases[] = {{2, 0.3f}, {4, 0.4f}};
    // The chance rises by 0.05 a level between the two cases. No frame is run, so SetLevel itself
    // must set it.
    for (const auto& c : cases) {
        StatsWorld w;
        auto* g = w.Spawn<GoblinStat>("Goblin");
        g->SetLevel(c.level);
        EXPECT_FLOAT_EQ(g->PoisonChance, c.chance) << c.level;
    }
}

TEST(BossStats, DiesOnceThroughTheEnemyDeath) {
    StatsWorld w({0.9});
    auto* player = w.Spawn<PlayerStat>("Player", "Player");
    auto* boss = w.Spawn<BossStats>("Boss");
    boss->SetLevel(1);
    w.Run(0.02f);
    EnemyLog log;
    log.Watch(*boss);
    // Two deadly raw hits and a direct Die in the same frame: the boss must share the enemy's
    // guard, so that one death and one kill are counted.
    boss->TakeDamage(1000.0f);
    boss->TakeDamage(1000.0f);
    boss->Die();
    EXPECT_EQ(log.died, 1);
    EXPECT_EQ(player->Kills, 1);
}

}  // namespace
