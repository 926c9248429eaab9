/*
 * Checks which enemies a spawner picks, at what level, and when they come out. Scripted draws are
 * queued in the order the spawner takes them, so each test knows the expected pick beforehand. The
 * count of cleared rooms is static and shared by all spawners, so the fixture resets it on both
 * sides of a test. The last test runs the whole path, from the player touching the trigger to
 * clones standing in the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/EnemyList.h"
#include "dungeon/EnemySpawnPoint.h"
#include "dungeon/EnemySpawner.h"
#include "dungeon/PlayerEnterCheck.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "stats/PlayerStat.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

namespace {

// A template with nothing but a name is enough, because the tests only compare pointers to see
// which one was picked.
const engine::Template* Enemy(const std::string& name) {
    engine::LoadError error;
    return engine::TemplateLibrary::Add("test/" + name, {{"name", name}}, error);
}

// Must be created after the HeadlessWorld, since its member initializers already create objects.
// Their order matters too: object comes first because spawner and list are built on it.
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
        // Equal weights of 1 split the range [0, 3) into three equal shares, one per tier.
        spawner->firstTierSpawnProbability = 1;
        spawner->secondTierSpawnProbability = 1;
        spawner->thirdTierSpawnProbability = 1;
        EnemySpawner::ClearedRooms = 0;  // as when the game starts
    }
    ~Fixture() { EnemySpawner::ClearedRooms = 0; }
    // Gives 0 for a template outside the three tiers, the boss included, so a wrong pick cannot
    // pass as a tier.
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
    // The cases build on each other, as each pick raises the count by one. Tier 2 opens on the
    // fourth pick, with three counted before it, and tier 3 on the seventh, with six before it.
    // Reordering the rows would change the expected tiers.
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
    // Constructing g has just reset the shared count to 0, so the value reached above is put back
    // by hand.
    EnemySpawner::ClearedRooms = 8;
    hw.random().Push({2.5, 0});
    EXPECT_EQ(g.TierOf(g.spawner->GetEnemy(RoomType::Hub)), 3);
}

// The window runs from player - range to player + range - 1. Player 5 with range 2 gives 3 to 6,
// and player 2 with range 6 gives -4 to 7, of which 1 to 7 remain.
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
            // The draw is an index into the remaining levels, not a level: for player 5 and range
            // 2, index 0 is level 3.
            hw.random().Push(static_cast<double>(i));
            EXPECT_EQ(f.spawner->GetEnemyLevel(), c.levels[i]) << "player " << c.player << " range " << c.range;
        }
        hw.random().Push(static_cast<double>(c.levels.size()));  // past the end: clamped to the last
        EXPECT_EQ(f.spawner->GetEnemyLevel(), c.levels.back());
    }
}

TEST(Spawning, ThePlayerWalkingInBringsOutOneEnemyPerPointAtOneLevelOnce) {
    engine::HeadlessWorld hw;
    Fixture f;
    auto* trigger = f.object->AddComponent<PlayerEnterCheck>();
    std::vector<engine::GameObject*> points;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        engine::GameObject* p = engine::GameObject::Create("Point", &f.object->transform());
        p->transform().SetPosition({x, 1, 0});
        p->AddComponent<EnemySpawnPoint>();
        points.push_back(p);
    }
    f.spawner->levelRange = 2;
    // One step lets the new components start before anything touches the trigger.
    hw.Step();
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->tag = "Player";
    auto* collider = player->AddComponent<engine::BoxCollider2D>();
    engine::GameObject* rat = engine::GameObject::Create("Rat");
    trigger->OnTriggerEnter2D(*rat->AddComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(trigger->_isSpawned) << "only the player sets it off";

    player->AddComponent<PlayerStat>()->level = 5;
    // Level draw (index 2 of 3..6 -> 5), then per point a weight draw and a template draw; right
    // after launch every weight falls to tier 1.
    hw.random().Push({2, 2.5, 1, 1.5, 0, 2.9, 1});
    trigger->OnTriggerEnter2D(*collider);
    EXPECT_TRUE(trigger->_isSpawned);
    hw.Step();
    EXPECT_EQ(hw.random().Remaining(), 0u);
    std::vector<engine::GameObject*> enemies;
    // Clones are found by name among the untagged objects, and only those without a parent count,
    // so a child of the same name would not add to the total.
    for (const char* n : {"T1a(Clone)", "T1b(Clone)"})
        for (auto* g : engine::GameObject::FindGameObjectsWithTag("Untagged"))
            if (g->name == n && !g->transform().parent()) enemies.push_back(g);
    EXPECT_EQ(enemies.size(), 3u);
    // The count goes up once per enemy picked, not once per room: three points make 3.
    EXPECT_EQ(EnemySpawner::ClearedRooms, 3);
    EXPECT_EQ(engine::GameObject::Find("Spawner"), nullptr) << "the trigger goes with its points";
}
