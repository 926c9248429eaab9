/*
 * Plays out the end of a boss fight and the drops of slain enemies in a headless world. The boss
 * reports its health to the portal's bar and its death opens the portal; the win trigger behind it
 * then shows one victory panel and hides the interface. The drop tests kill an enemy and look for
 * the coin, orb or item it leaves. Objects need a stepped frame before they are up, and random
 * draws are queued beforehand, so both the steps and the order of the draws matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsWorld.h"
#include "core/FlowInterfaceLink.h"
#include "dungeon/BossFightPortal.h"
#include "dungeon/BossFightWin.h"
#include "dungeon/DungeonPickups.h"
#include "dungeon/EnemySpawnPoint.h"
#include "dungeon/Gold.h"
#include "dungeon/XP.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "items/ItemScene.h"
#include "items/ItemsAsset.h"
#include "stats/BossStats.h"
#include "stats/EnemyStat.h"

using objects_test::ObjectsWorld;

namespace {

// The interface manager as the victory hides it.
struct Interface : FlowInterfaceLink {
    // Registered for as long as it lives, so the victory's HideAll arrives here and is counted.
    // The destructor takes it out again before the pointer goes stale.
    Interface() { Register(this); }
    ~Interface() override { Unregister(this); }
    void ShowFaceElements() override {}
    void HideAll() override { ++hidden; }
    void ShowTavernUI() override {}
    void HideTavernUI() override {}
    int hidden = 0;
};

// A world with the adventurer at a distance from a closed portal. It holds no boss until Boss is
// called, so a test can look at the time before the fight as well.
struct BossRoom : ObjectsWorld {
    BossFightPortal* portal = nullptr;
    BossRoom() {
        Adventurer({0.0f, -5.0f});
        portal = MakeWith<BossFightPortal>("dungeon/BossFightPortal", {0.0f, 4.0f});
        headless.Step();
    }
    // Name and health are set before the step because the boss shows itself on the bar in its
    // first frame. Setting them later would be too late for the bar's first values.
    BossStats* Boss(float maxHealth = 400.0f) {
        engine::GameObject* go = engine::GameObject::Create("Golem");
        go->SetLayer(engine::Layers::NameToLayer("Enemy"));
        auto* boss = go->AddComponent<BossStats>();
        boss->characterName = "enemy_golem";
        boss->maxHealth = maxHealth;
        headless.Step();  // its first frame
        return boss;
    }
    engine::ui::Slider* Bar() { return portal->bosshealthSlider.Get(); }
    bool BarShown() { return portal->healthbar->activeInHierarchy(); }
};

TEST(BossFightPortal, TheFirstIsTheInstanceAndHidesTheBarUntilTheBossIsUp) {
    BossRoom w;
    ASSERT_NE(w.portal, nullptr);
    EXPECT_EQ(BossFightPortal::Instance.Get(), w.portal);
    EXPECT_FALSE(w.BarShown());
    // The closed state shows portalEmpty and keeps the portal object inactive; opening swaps the
    // two.
    EXPECT_FALSE(w.portal->portal->activeSelf());
    EXPECT_TRUE(w.portal->portalEmpty->activeSelf());
    // Created while the first is still there, so it must not take over Instance.
    auto* second = w.MakeWith<BossFightPortal>("dungeon/BossFightPortal", {20.0f, 0.0f});
    EXPECT_NE(BossFightPortal::Instance.Get(), second);
    second->TurnThePortal();  // a second portal answers for itself only
    EXPECT_FALSE(w.portal->IsOpen());
}

// Shown when the boss is up and fed at each hit (the bar is nowhere called for, so this wiring is ours).
TEST(BossFightPortal, TheBarFollowsTheBossHitByHitAndItsDeathOpensThePortal) {
    BossRoom w;
    BossStats* boss = w.Boss(400.0f);
    ASSERT_TRUE(w.BarShown());
    EXPECT_FLOAT_EQ(w.Bar()->maxValue(), 400.0f);
    EXPECT_FLOAT_EQ(w.Bar()->value(), 400.0f);
    EXPECT_EQ(w.portal->bossName->text, "Stone golem");
    boss->TakeDamage(30.0f, 0.0f);
    EXPECT_FLOAT_EQ(w.Bar()->value(), 370.0f);
    // The two amounts add up: 20 and 5 take the bar from 370 to 345.
    boss->TakeDamage(20.0f, 5.0f, true);
    EXPECT_FLOAT_EQ(w.Bar()->value(), 345.0f);
    // More than the 345 left, so the boss dies from a blow that overshoots its health.
    boss->TakeDamage(400.0f, 0.0f);
    EXPECT_TRUE(w.portal->IsOpen());
    EXPECT_TRUE(w.portal->portal->activeSelf());
    EXPECT_FALSE(w.portal->portalEmpty->activeSelf());
    EXPECT_FALSE(w.BarShown());
    w.Seconds(0.5f);  // the boss's statistics are gone: nothing follows a dead boss
    EXPECT_FALSE(w.BarShown());
}

// The real golem, spawned as the boss room's spawner spawns it: the bar takes its levelled health.
TEST(BossFightPortal, TheSpawnedGolemsLevelledHealthFillsTheBar) {
    BossRoom w;
    engine::GameObject* point = engine::GameObject::Create("BossSpawn");
    point->transform().SetPosition({0.0f, 0.0f, 0.0f});
    engine::GameObject* golem =
        point->AddComponent<EnemySpawnPoint>()->SpawnEnemy(engine::TemplateLibrary::Get("enemies/Golem"), 5);
    ASSERT_NE(golem, nullptr);
    EXPECT_FALSE(w.BarShown());  // not before its first frame
    w.headless.Step();
    ASSERT_TRUE(w.BarShown());
    EXPECT_FLOAT_EQ(w.Bar()->maxValue(), 280.0f);  // (1.8 * 5 + 3) * 5 + 220
    EXPECT_FLOAT_EQ(w.Bar()->value(), 280.0f);
    golem->GetComponent<BossStats>()->TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(w.Bar()->value(), 260.0f);
}

TEST(BossFightWin, OpensOneVictoryOnlyBehindTheOpenPortal) {
    BossRoom w;
    Interface ui;
    engine::LoadError error;
    // The panel is an empty object whose tag is used at the end to count how many were opened.
    const engine::Template* panel =
        engine::TemplateLibrary::Add("test/Victory", {{"name", "Victory"}, {"tag", "Doll"}}, error);
    // The search must include inactive objects, since the trigger sits under the portal object,
    // which is inactive until the portal opens.
    auto* win = w.portal->portal->GetComponentInChildren<BossFightWin>(true);
    ASSERT_NE(win, nullptr);
    win->VictoryPanel = panel;
    // A win trigger placed on its own stands open; the portal's own waits for the boss.
    auto* loose = w.MakeWith<BossFightWin>("dungeon/BossFightWin", {6.0f, 0.0f});
    loose->VictoryPanel = panel;
    const engine::Vec3 winAt = win->transform().position();
    w.player->transform().SetPosition({6.0f, 0.0f, 0.0f});
    w.Seconds(0.1f);
    // No boss has been made at this point; the closed portal is what holds back the win, though
    // the player stands in the trigger.
    EXPECT_FALSE(loose->HasWon());  // the boss still stands
    w.player->transform().SetPosition({0.0f, -5.0f, 0.0f});
    w.Seconds(0.1f);

    // The boss starts with the default 400 health, so this one blow kills it and opens the portal.
    w.Boss()->TakeDamage(1000.0f, 0.0f);
    w.headless.Step();
    // A second collider tagged "Player" in the same place, so the trigger is entered twice over.
    // It is kinematic, so gravity and pushes do not move it away.
    engine::GameObject* companion = engine::GameObject::Create("Companion");
    companion->tag = "Player";
    companion->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    companion->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    companion->transform().SetPosition(winAt);
    w.player->transform().SetPosition(winAt);
    w.headless.world().Step(0.1f);  // several physics steps, two "Player" colliders
    w.Seconds(0.2f);
    w.player->transform().SetPosition({0.0f, -5.0f, 0.0f});  // out and in again
    w.Seconds(0.2f);
    w.player->transform().SetPosition(winAt);
    w.Seconds(0.2f);
    EXPECT_TRUE(win->HasWon());
    // Two colliders, several physics steps and a second entry must still add up to one panel and
    // one HideAll.
    const size_t panels = engine::GameObject::FindGameObjectsWithTag("Doll").size();
    EXPECT_EQ(panels, 1u);
    EXPECT_EQ(ui.hidden, 1);
}

// The menu's own managers make a second link: the first stays in force.
TEST(EnemyDrops, ASecondSetOfManagersLeavesTheFirstPickupLinkInForce) {
    ObjectsWorld w;
    DungeonPickups* first = DungeonPickups::Instance.Get();
    ASSERT_NE(first, nullptr);
    // Builds a whole second set of managers. After the step one DungeonPickups is left, and it
    // must be the first, as the pickup link points to it.
    ASSERT_NE(engine::Instantiate(engine::TemplateLibrary::Get("core/Managers")), nullptr);
    w.headless.Step();
    EXPECT_EQ(DungeonPickups::Instance.Get(), first);
    EXPECT_EQ(PickupLink::Current(), first);
    EXPECT_EQ(w.Count<DungeonPickups>(), 1);
}

// A slain enemy leaves its coin and orb carrying its amounts; the adventurer walking over them takes both.
TEST(EnemyDrops, ASlainEnemysCoinAndOrbCarryItsGoldAndExperience) {
    ObjectsWorld w;
    ASSERT_NE(DungeonPickups::Instance.Get(), nullptr);  // with the managers
    // Starts away from the enemy, so the drops can be counted before the adventurer is moved onto
    // them.
    PlayerStat* player = w.Adventurer({3.0f, 3.0f});
    engine::GameObject* go = engine::GameObject::Create("Rat");
    go->transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto* rat = go->AddComponent<EnemyStat>();
    rat->coin = engine::TemplateLibrary::Get("pickups/Coin");
    rat->XPOrb = engine::TemplateLibrary::Get("pickups/XPOrb");
    rat->gainedGold = 12;
    rat->gainedXP = 9;
    rat->maxHealth = 10.0f;
    w.headless.Step();
    // Four draws go to the hops of coin and orb before the item's draw. The 0.9 is above the
    // chance of one in four, so no item falls.
    w.headless.random().Push({0, 0, 0, 0, 0.9});  // no hops; no item
    rat->TakeDamage(50.0f, 0.0f);
    const auto coins = w.headless.world().FindObjectsOfType<Gold>();
    const auto orbs = w.headless.world().FindObjectsOfType<XP>();
    ASSERT_EQ(coins.size(), 1u);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(coins[0]->GoldAmount, 12);
    EXPECT_EQ(orbs[0]->XPAmount, 9);
    w.Seconds(1.1f);
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    w.Seconds(0.2f);
    // The purse held 100 before, and the coin adds its 12.
    EXPECT_EQ(w.inventory->Gold, 112);
    EXPECT_EQ(player->XP(), 9);
    EXPECT_TRUE(w.headless.world().FindObjectsOfType<ItemScene>().empty());
}

TEST(EnemyDrops, AnItemOfTheAdventurersLevelLiesWhereOneInFourEnemiesFell) {
    struct Case {
        double draw;
        size_t items;
    };
    // The two draws lie on either side of the limit: 0.2 drops an item, while exactly 0.25 does
    // not.
    for (const Case c : {Case{0.2, 1}, Case{0.25, 0}}) {
        SCOPED_TRACE(c.draw);
        // A new world for each case, so an item dropped in the first is not counted in the second.
        ObjectsWorld w;
        w.Adventurer({9.0f, 9.0f})->level = 4;
        engine::GameObject* go = engine::GameObject::Create("Orc");
        go->transform().SetPosition({2.0f, 1.0f, 0.0f});
        // Neither coin nor orb is set, so no draws go to their hops and the first one decides the
        // item, unlike in the test above.
        auto* orc = go->AddComponent<EnemyStat>();
        w.headless.Step();
        w.headless.random().Push({c.draw, 0, 0, 0});  // the drop, the item, its hop
        orc->Die();
        const auto lying = w.headless.world().FindObjectsOfType<ItemScene>();
        ASSERT_EQ(lying.size(), c.items);
        if (!c.items) continue;
        // The tier follows the adventurer's level, 4, which is set before the enemy dies.
        EXPECT_EQ(lying[0]->GetItem()->tier, ItemsAsset::TierForLevel(4));
        EXPECT_FLOAT_EQ(lying[0]->transform().position().x, 2.0f);
    }
}

}  // namespace
