/*
 * Checks the floor trap's cycle and damage, and the chest's one-time opening. Both run on timers,
 * so the tests step the world to moments just before and just after each change and compare the
 * state there. The trap tests follow its damage area, its sprite and the hits it deals. The chest
 * tests follow one item from the moment it is chosen, through the opening animation, to where it
 * lies on the floor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsWorld.h"
#include "dungeon/Chest.h"
#include "dungeon/FloorTrap.h"
#include "enemies/EnemyEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "items/Item.h"
#include "items/ItemScene.h"
#include "items/ItemsAsset.h"

using objects_test::ObjectsWorld;
using objects_test::Target;

namespace {

TEST(FloorTrap, SleepsThreeSecondsThenIsOutForOneStartingAsleep) {
    ObjectsWorld w;
    auto* trap = w.MakeWith<FloorTrap>("dungeon/FloorTrap");
    ASSERT_NE(trap, nullptr);
    struct Case {
        float at;
        bool active;
    };
    // One cycle lasts 4 s: asleep from 0 to 3, out from 3 to 4, asleep to 7 and out to 8. The
    // moments keep at least 0.1 s away from each switch, so the length of a step cannot decide the
    // result.
    const std::vector<Case> timeline = {{0.1f, false}, {2.9f, false}, {3.1f, true}, {3.9f, true},
                                        {4.1f, false}, {6.9f, false}, {7.2f, true}, {8.2f, false}};
    // The clock is static, so times are measured from here and not from zero.
    const float start = engine::Time::time;
    for (const Case& c : timeline) {
        while (engine::Time::time - start < c.at) w.headless.Step();
        EXPECT_EQ(trap->active, c.active) << c.at;
        EXPECT_EQ(trap->damageArea->enabled(), c.active) << c.at;
        EXPECT_EQ(trap->spriteRenderer->sprite, c.active ? trap->ActiveSprite : trap->SleepSprite) << c.at;
    }
    // If both sprites were the same, the sprite check in the loop would pass without showing
    // anything.
    EXPECT_NE(trap->ActiveSprite, trap->SleepSprite);
}

// What stands on the trap or walks onto it is hurt once per entry while the spikes are out.
TEST(FloorTrap, HurtsOncePerEntryWhileOutAndNamesItselfToTheAdventurer) {
    ObjectsWorld w;
    ASSERT_NE(w.MakeWith<FloorTrap>("dungeon/FloorTrap"), nullptr);
    PlayerStat* adventurer = w.Adventurer({0.0f, 0.0f});
    Target* enemy = w.Hittable({0.2f, 0.2f}, "Enemy");
    // A kinematic body lets the enemy take part in trigger contacts while forces leave it where
    // the test puts it.
    enemy->gameObject().AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    std::vector<std::string> named;
    engine::EventSubscription heard = EnemyEvents::playerHit().Subscribe(
        [&](std::string_view kind, std::string_view key) { named.push_back(std::string(kind) + " " + std::string(key)); });
    const float full = adventurer->currentHealth;
    w.Seconds(2.9f);
    EXPECT_FLOAT_EQ(adventurer->currentHealth, full);  // asleep: nothing
    w.Seconds(0.9f);                                   // out from 3 s, standing on it all along
    // A single entry of 15, though the enemy has stood on the spikes for about 0.8 s: damage comes
    // per entry, not per step.
    EXPECT_EQ(enemy->hits, std::vector<float>{15.0f});
    EXPECT_FLOAT_EQ(adventurer->currentHealth, full - 15.0f);
    EXPECT_EQ(named, std::vector<std::string>{"trap dungeon_floor_trap"});
    EXPECT_EQ(adventurer->LastDamageSource(), (DamageSource{"trap", "dungeon_floor_trap"}));
    // Off and back on within the same second out: a second entry.
    enemy->transform().SetPosition({3.0f, 0.0f, 0.0f});
    // Time must pass between the two moves, or physics would never see the enemy off the trap. By
    // the second move's end about 3.9 s have gone, still before the spikes go in at 4 s.
    w.Seconds(0.05f);
    enemy->transform().SetPosition({0.0f, 0.2f, 0.0f});
    w.Seconds(0.05f);
    EXPECT_EQ(enemy->hits.size(), 2u);
    // Ends at about 7.4 s. The enemy has not moved, so the spikes coming out again count as a new
    // entry.
    w.Seconds(3.5f);  // asleep again, then out again at 7 s
    EXPECT_EQ(enemy->hits.size(), 3u);
}

// The adventurer is made first because the chest chooses its item by the adventurer's level; the
// step then lets the chest do so before a test looks inside.
struct ChestWorld : ObjectsWorld {
    Chest* chest = nullptr;
    explicit ChestWorld(int level) {
        Adventurer({5.0f, 0.0f})->level = level;
        chest = MakeWith<Chest>("dungeon/Chest", {1.0f, 2.0f});
        headless.Step();
    }
    std::vector<ItemScene*> Lying() { return headless.world().FindObjectsOfType<ItemScene>(); }
};

TEST(Chest, OpensOnceIntoAnItemOfTheNextLevelAndStaysAsScenery) {
    ChestWorld w(7);
    Chest* chest = w.chest;
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->itemToDrop, nullptr);
    EXPECT_EQ(chest->itemToDrop->tier, ItemsAsset::TierForLevel(8));
    Item* inside = chest->itemToDrop;
    // Kept because the Chest component removes itself after opening, after which the chest pointer
    // must no longer be used.
    engine::GameObject* object = &chest->gameObject();
    chest->Interact();
    chest->Interact();
    EXPECT_TRUE(chest->_isDropped);
    EXPECT_EQ(w.heard.PlayCount("Lock"), 1);
    EXPECT_EQ(w.heard.PlayCount("ChestOpen"), 1);
    auto* sparkle = object->transform().Find("Sparkle")->gameObject().GetComponent<engine::ParticleSystem>();
    // 0.3 s and 0.4 s lie on either side of the sparkle's start at 0.34 s.
    w.Seconds(0.3f);
    EXPECT_FALSE(sparkle->isPlaying());
    w.Seconds(0.1f);
    EXPECT_TRUE(sparkle->isPlaying());  // after 0.34 s
    EXPECT_TRUE(w.Lying().empty());
    // Queued just before the item appears at 0.34 + 0.24 = 0.58 s, within the step that ends at
    // 0.65 s, so that the item's toss takes these draws.
    w.headless.random().Push({0, 0});  // the item does not hop
    w.Seconds(0.25f);                   // the item after 0.24 s more
    ASSERT_EQ(w.Lying().size(), 1u);
    // The same pointer as before opening: the item is chosen when the chest starts, not when it is
    // opened.
    EXPECT_EQ(w.Lying()[0]->GetItem(), inside);
    EXPECT_FLOAT_EQ(w.Lying()[0]->transform().position().y, 2.0f);
    EXPECT_EQ(object->GetComponent<Chest>(), nullptr);  // the chest is scenery now
    EXPECT_EQ(object->transform().Find("Look")->gameObject().GetComponent<engine::SpriteRenderer>()->sprite->name,
              "dungeon_objects/chest_open_5");
    // A further second shows that the second Interact did not queue another item.
    w.Seconds(1.0f);
    EXPECT_EQ(w.Lying().size(), 1u);
}

// Without a player there is no level to choose an item by, so the chest logs that it is empty.
// Opening it must still work with a null item and leave nothing on the floor.
TEST(Chest, WithoutAnAdventurerItOpensEmpty) {
    ObjectsWorld w;
    auto* chest = w.MakeWith<Chest>("dungeon/Chest");
    w.headless.Step();
    EXPECT_EQ(chest->itemToDrop, nullptr);
    EXPECT_TRUE(w.headless.log().Contains("the chest holds nothing"));
    chest->Interact();
    w.Seconds(1.0f);
    EXPECT_TRUE(w.headless.world().FindObjectsOfType<ItemScene>().empty());
}

}  // namespace
