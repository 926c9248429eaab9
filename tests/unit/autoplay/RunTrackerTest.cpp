/*
 * Checks how a RunTracker sums up a run: the kills, hits and enemy levels it reports, and two ways
 * for a run to end, by the player's death and by a long stretch without progress. Each test builds
 * a Fixture, harms a warrior or the player, steps the headless world and then reads ended() and
 * Line().
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "autoplay/RunTracker.h"
#include "enemies/EnemyEvents.h"
#include "enemies/Warrior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessWorld.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"

namespace {

// An adventurer and two warriors in an empty space, followed by a tracker.
struct Fixture {
    engine::HeadlessWorld hw;
    PlayerStat* player = nullptr;
    std::vector<EnemyStat*> enemies;
    RunTracker* tracker = nullptr;

    Fixture() {
        engine::GameObject* p = engine::GameObject::Create("Adventurer");
        p->tag = "Player";
        p->AddComponent<engine::Rigidbody2D>();
        p->AddComponent<engine::CircleCollider2D>();
        player = p->AddComponent<PlayerStat>();
        // The modifier goes on before SetUpPlayerInfo, so the set-up already sees the raised
        // Strength.
        player->Strength.ModifyAttribute(StatModifier(3, StatModifierType::Flat));
        player->SetUpPlayerInfo();
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* e = engine::GameObject::Create("Enemy");
            e->tag = "Enemy";
            e->transform().SetPosition({20.0f + i * 3.0f, 0, 0});
            e->AddComponent<engine::Rigidbody2D>();
            e->AddComponent<engine::CapsuleCollider2D>();
            auto* stats = e->AddComponent<EnemyStat>();
            stats->SetName("enemy_warrior");
            e->AddComponent<Warrior>();
            enemies.push_back(stats);
        }
        AutoplayTuning tuning;
        auto t = std::make_unique<RunTracker>(hw.world(), tuning, 5, "");
        // The raw pointer is taken before the move; from then on hw owns the tracker, so it is
        // valid as long as hw lives.
        tracker = t.get();
        hw.AddSystem(std::move(t));
        // The quit request is static and outlives a test. It is cleared here so that an old one
        // cannot pass for this run's, and again in the destructor.
        engine::Application::ResetQuit();
        hw.Step();
    }
    ~Fixture() { engine::Application::ResetQuit(); }
};

}  // namespace

TEST(RunTracker, KillsByKindAndTheHarmSourceOfADeath) {
    Fixture f;
    f.enemies[0]->TakeDamage(1000, 0);
    f.hw.StepSeconds(0.5f);
    RunLine line = f.tracker->Line();
    EXPECT_EQ(line.kills, (std::map<std::string, int>{{"Warrior", 1}})) << "by the behaviour's kind, once";
    EXPECT_EQ(line.hits, 1);
    // The map goes from level to number of enemies: two at level 1, the survivor included.
    EXPECT_EQ(line.enemyLevels, (std::map<int, int>{{1, 2}}));
    EXPECT_FALSE(f.tracker->ended());

    // Raised by hand, with no archer in the world: Die() names no source, so the cause must come
    // from the last hit heard, and from its first argument.
    EnemyEvents::playerHit()("Archer", "enemy_archer");
    f.player->Die();
    f.hw.StepSeconds(7.0f);
    ASSERT_TRUE(f.tracker->ended()) << "a death ends the run once its time is up";
    line = f.tracker->Line();
    EXPECT_EQ(line.outcome, "death");
    EXPECT_EQ(line.causeOfDeath, "Archer");
    EXPECT_EQ(line.seed, 5u);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(RunTracker, NoProgressForAMinuteIsStuckAndProgressPutsItOff) {
    Fixture f;
    f.hw.StepSeconds(40.0f);
    EXPECT_FALSE(f.tracker->ended());
    f.enemies[1]->TakeDamage(1, 0);  // a hit is progress
    // 80 s have now passed since the start but 40 since the hit, so a run still going shows that
    // the hit restarted the count. The next 21 s make it 61.
    f.hw.StepSeconds(40.0f);
    EXPECT_FALSE(f.tracker->ended()) << "40 s since the hit";
    f.hw.StepSeconds(21.0f);
    ASSERT_TRUE(f.tracker->ended());
    EXPECT_EQ(f.tracker->Line().outcome, "stuck");
    EXPECT_TRUE(f.tracker->Line().causeOfDeath.empty());
}
