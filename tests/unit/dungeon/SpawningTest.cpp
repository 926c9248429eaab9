#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/EnemyList.h"
#include "dungeon/EnemySpawner.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

const engine::Template* Enemy(const std::string& name) {
    engine::LoadError error;
    return engine::TemplateLibrary::Add("test/" + name, {{"name", name}}, error);
}

struct Fixture {
    engine::GameObject* object = engine::GameObject::Create("Spawner");
    EnemySpawner* spawner = object->AddComponent<EnemySpawner>();
    EnemyList* list = engine::GameObject::Create("List", &object->transform())->AddComponent<EnemyList>();
    const engine::Template *a = Enemy("T1a"), *b = Enemy("T1b"), *c = Enemy("T2"), *d = Enemy("T3"),
                           *golem = Enemy("Golem");
    Fixture() {
        list->firstTierEnemies = {a, b};
        list->secondTierEnemies = {c};
        list->thirdTierEnemies = {d};
        list->boss = golem;
        spawner->_enemyList = list;
        spawner->firstTierSpawnProbability = 1;
        spawner->secondTierSpawnProbability = 1;
        spawner->thirdTierSpawnProbability = 1;
        EnemySpawner::ClearedRooms = 0;  // as when the game starts
    }
    ~Fixture() { EnemySpawner::ClearedRooms = 0; }
    int TierOf(const engine::Template* t) const { return t == a || t == b ? 1 : t == c ? 2 : t == d ? 3 : 0; }
};

}  // namespace

TEST(Spawning, TiersUnlockByTheProcessWideCountAndLockedSharesFallToTierOne) {
    engine::HeadlessWorld hw;
    Fixture f;
    // x drawn in [0, 3): 2.5 is tier 3, 1.5 tier 2, 0.2 tier 1; each tier draw then picks index 0.
    struct Case {
        double x;
        int tier;
        const char* why;
    };
    const std::vector<Case> cases = {
        {2.5, 1, "1st: tier 3 locked -> tier 1"}, {1.5, 1, "2nd: tier 2 locked -> tier 1"},
        {2.5, 1, "3rd: still locked"},            {1.5, 2, "4th: tier 2 opens"},
        {2.5, 1, "5th: tier 3 still locked, not tier 2"}, {0.2, 1, "6th: tier 1"},
        {2.5, 3, "7th: tier 3 opens"},            {3.0, 3, "exactly p1 + p2 + p3 counts as tier 3"},
    };
    for (const Case& c : cases) {
        hw.random().Push({c.x, 0});
        EXPECT_EQ(f.TierOf(f.spawner->GetEnemy(RoomType::Normal)), c.tier) << c.why;
    }
    EXPECT_EQ(EnemySpawner::ClearedRooms, 8);
    // The boss is drawn without a draw and without counting.
    EXPECT_EQ(f.spawner->GetEnemy(RoomType::Boss), f.golem);
    EXPECT_EQ(EnemySpawner::ClearedRooms, 8);
    // A second spawner shares the count: its own locks open on its first draw.
    Fixture g;
    EnemySpawner::ClearedRooms = 8;
    hw.random().Push({2.5, 0});
    EXPECT_EQ(g.TierOf(g.spawner->GetEnemy(RoomType::Hub)), 3);
}

TEST(Spawning, EnemyLevelsComeFromTheWindowAroundThePlayerAndNeverBelowOne) {
    engine::HeadlessWorld hw;
    Fixture f;
    struct Case {
        int player, range;
        std::vector<int> levels;
    };
    const std::vector<Case> cases = {
        {5, 2, {3, 4, 5, 6}},
        {1, 2, {1, 2}},
        {1, 1, {1}},
        {2, 6, {1, 2, 3, 4, 5, 6, 7}},  // nothing below 1, though the window reaches -4
        {-3, 1, {1}},                    // no candidate left gives 1
    };
    for (const Case& c : cases) {
        f.spawner->SetPlayerLevel(c.player);
        f.spawner->levelRange = c.range;
        for (size_t i = 0; i < c.levels.size(); ++i) {
            hw.random().Push(static_cast<double>(i));
            EXPECT_EQ(f.spawner->GetEnemyLevel(), c.levels[i]) << "player " << c.player << " range " << c.range;
        }
        hw.random().Push(static_cast<double>(c.levels.size()));  // past the end: clamped to the last
        EXPECT_EQ(f.spawner->GetEnemyLevel(), c.levels.back());
    }
}
