/*
 * Puts an item on the ground with the adventurer on top of it and checks when it is taken, by whom
 * and how often. PickUpWorld boots the game, spawns the item and keeps pointers to it; the tests
 * then step time past the item's first second, during which it cannot be taken. The results are
 * read from the inventory and sound lists of ItemsWorld and from the number of items still lying.
 * The last test starts from an ItemSpawner instead and needs only the plain world.
 */
#include <gtest/gtest.h>

#include "ItemsWorld.h"
#include "engine/render/WorldText.h"
#include "items/ItemPickUp.h"
#include "items/ItemScene.h"
#include "items/ItemSpawner.h"
#include "items/ItemsAsset.h"
#include "text/LocalizationSystem.h"

namespace {

struct PickUpWorld : ItemsWorld {
    PickUpWorld() {
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(headless.Boot());
        sword = Asset<Item>("items/weapons/RustySword");
        // Two impulse draws: no hop, so the item lies where it was put.
        headless.random().Push({0.0, 0.0});
        scene = ItemScene::SpawnItemScene(engine::Vec3{0.0f, 0.0f, 0.0f}, sword);
        // A failed spawn leaves both pointers null, so a test can check for it before using them.
        pickUp = scene ? scene->gameObject().GetComponent<ItemPickUp>() : nullptr;
        // The adventurer stands on the item.
        player->transform().SetPosition(engine::Vec3{0.1f, 0.0f, 0.0f});
    }
    // Leaves out items already marked for destruction, which can still be found until they are
    // really removed.
    int Lying() const {
        int n = 0;
        for (auto* s : engine::World::Current()->FindObjectsOfType<ItemScene>())
            n += s->gameObject().IsDestroying() ? 0 : 1;
        return n;
    }
    Item* sword = nullptr;
    // Plain pointers to an object that is destroyed once the item is taken, so use them only
    // before that.
    ItemScene* scene = nullptr;
    ItemPickUp* pickUp = nullptr;
};

TEST(ItemPickUp, IsAsleepForItsFirstSecond) {
    PickUpWorld w;
    ASSERT_NE(w.pickUp, nullptr);
    EXPECT_EQ(w.pickUp->itemOnScene.Get(), w.scene);
    w.headless.StepSeconds(0.9f);
    EXPECT_FALSE(w.pickUp->IsAwake());
    EXPECT_TRUE(w.inventory.empty());
    // Brings the time to 1.2 s. The adventurer has stood on the item throughout, so waking up is
    // enough and no new contact is needed.
    w.headless.StepSeconds(0.3f);
    EXPECT_TRUE(w.inventory.size() == 1u && w.inventory[0] == w.sword);
    EXPECT_EQ(w.sounds, std::vector<std::string>{"Collect"});
    w.headless.Step();
    EXPECT_EQ(w.Lying(), 0);
    engine::GameObject* label = engine::GameObject::Find("FloatingLabel(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::WorldText>()->text, "+ " + w.sword->ItemName());
    // The offset of one counts from the item at the origin; from the adventurer at 0.1 it would
    // give 1.1.
    EXPECT_FLOAT_EQ(label->transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(label->transform().position().y, 1.0f);
}

TEST(ItemPickUp, AFullInventoryLeavesItLyingUntilThereIsRoom) {
    PickUpWorld w;
    w.inventorySize = 0;
    w.headless.StepSeconds(1.5f);
    EXPECT_TRUE(w.inventory.empty());
    EXPECT_EQ(w.Lying(), 1);
    EXPECT_TRUE(w.sounds.empty());
    w.inventorySize = 1;
    // Nobody moves in between: the item keeps trying while it is touched, so it goes in soon after
    // there is room.
    w.headless.StepSeconds(0.1f);
    EXPECT_EQ(w.inventory.size(), 1u);
}

TEST(ItemPickUp, IsTakenOnceWhateverTouchesItInTheFrame) {
    PickUpWorld w;
    // Moved away before the item wakes, so that it is awake and still untouched when both
    // colliders meet it.
    w.player->transform().SetPosition(engine::Vec3{10.0f, 10.0f, 0.0f});
    w.headless.StepSeconds(1.2f);
    ASSERT_TRUE(w.pickUp->IsAwake());
    ASSERT_TRUE(w.inventory.empty());
    // The adventurer and a second "Player" collider over the item, in a long frame of several physics steps.
    engine::GameObject* other = engine::GameObject::Create("Companion");
    other->tag = "Player";
    other->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    w.player->transform().SetPosition(engine::Vec3{0.1f, 0.0f, 0.0f});
    // One frame of 0.1 s in place of six short ones. The item outlives its pick-up within that
    // frame, so further contacts can reach it and must not add it again.
    w.headless.world().Step(0.1f);
    EXPECT_EQ(w.inventory.size(), 1u);
    EXPECT_EQ(w.sounds.size(), 1u);
    w.headless.Step(3);
    EXPECT_EQ(w.inventory.size(), 1u);
    EXPECT_EQ(w.Lying(), 0);
}

TEST(ItemPickUp, OnlyThePlayerPicksItUp) {
    PickUpWorld w;
    // Only the tag changes; the collider still lies over the item, so the tag alone decides.
    w.player->gameObject().tag = "Untagged";
    w.headless.StepSeconds(1.5f);
    EXPECT_TRUE(w.inventory.empty());
}

TEST(ItemSpawner, PutsItsItemIntoTheWorldAndGoes) {
    // Not PickUpWorld, which already has an item lying that the search by name could find instead
    // of the spawned one.
    ItemsWorld w;
    ASSERT_TRUE(w.headless.Boot());
    engine::GameObject* at = engine::GameObject::Create("Spawner");
    at->transform().SetPosition(engine::Vec3{4.0f, -2.0f, 0.0f});
    // Set before the first frame, since the spawner needs its item by the time it runs.
    at->AddComponent<ItemSpawner>()->item = w.Asset<Item>("items/treasures/Ruby");
    w.headless.Step(2);
    EXPECT_EQ(engine::GameObject::Find("Spawner"), nullptr);
    engine::GameObject* lying = engine::GameObject::Find("WorldItem(Clone)");
    ASSERT_NE(lying, nullptr);
    EXPECT_EQ(lying->GetComponent<ItemScene>()->GetItem()->name(), "items/treasures/Ruby");
}

}  // namespace
