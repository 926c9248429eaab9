/*
 * Checks how loot is chosen and placed: the level selects a tier list, a random draw selects an
 * index in it, and the item becomes an object in the scene. Some tests boot the shipped world and
 * script the random numbers; another builds a tiny catalogue by hand to reach the empty and
 * missing cases. Scripted values are used up in the order they were pushed, so each Push has to
 * come before the call that draws. The final test runs the whole path from an enemy's death
 * through a registered link.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ItemsWorld.h"
#include "engine/core/Log.h"
#include "items/ItemScene.h"
#include "items/ItemsAsset.h"
#include "items/ItemsDatabase.h"
#include "stats/EnemyStat.h"
#include "stats/PickupLink.h"

namespace {

TEST(ItemsAsset, TheLevelChoosesTheTierList) {
    struct Case {
        int level;
        Tier tier;
    };
    // Tiers come in bands of three levels: 0 to 2 First, 3 to 5 Second, 6 to 8 Third, 9 to 11
    // Fourth, and 12 or more Fifth. Negative levels give Fifth, not First, so dividing by 3 is not
    // enough on its own: in C++ -1 / 3 is 0, which would land in the first band.
    const Case cases[] = {{-1, Tier::Fifth},  {0, Tier::First},  {2, Tier::First},  {3, Tier::Second},
                          {5, Tier::Second},  {6, Tier::Third},  {8, Tier::Third},  {9, Tier::Fourth},
                          {11, Tier::Fourth}, {12, Tier::Fifth}, {40, Tier::Fifth}, {-40, Tier::Fifth}};
    ItemsWorld w;
    // The loot component and the catalogue behind the static instances used below come with the
    // booted world, so the boot has to succeed first.
    ASSERT_TRUE(w.headless.Boot());
    ItemsAsset* loot = ItemsAsset::instance.Get();
    ASSERT_NE(loot, nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(ItemsAsset::TierForLevel(c.level), c.tier) << c.level;
        const auto& list = ItemsDatabase::Instance->TierList(c.tier);
        // The scripted draw picks the last index: the draw spans the whole list.
        w.headless.random().Push(static_cast<double>(list.size() - 1));
        Item* drawn = loot->GenerateItemBasedLevel(c.level);
        ASSERT_NE(drawn, nullptr) << c.level;
        EXPECT_EQ(drawn, list.back()) << c.level;
    }
}

TEST(ItemsAsset, AnEmptyListOrNoCatalogueDrawsNoneWithAWarning) {
    ItemsWorld w;
    Item only;
    // The catalogue is handed the address of this local item, so the item has to stay in scope as
    // long as the catalogue uses it.
    only.ID = 300;
    only.tier = Tier::First;
    auto* db = engine::GameObject::Create("Catalogue")->AddComponent<ItemsDatabase>();
    auto* loot = db->gameObject().AddComponent<ItemsAsset>();
    EXPECT_EQ(loot->GenerateItemBasedLevel(1), nullptr);  // no entries yet
    db->allItems = {&only};
    // Filling allItems does not by itself fill the tier lists; they are built from it here, before
    // the draw that reads them.
    db->BuildTierLists();
    EXPECT_EQ(loot->GenerateItemBasedLevel(1), &only);
    // Level 4 falls in the 3 to 5 band, which is tier 2, and the only item is of tier 1. The draw
    // returns null instead of falling back to another tier, and the warning names both numbers.
    EXPECT_EQ(loot->GenerateItemBasedLevel(4), nullptr);
    EXPECT_TRUE(w.headless.log().Contains("No items of tier 2 to draw for level 4"));
    // rare_items was never filled on this component, so the rare draw also has to cope with an
    // empty array.
    EXPECT_EQ(loot->GenerateRareItem(), nullptr);

    // Destroyed at once, so that no catalogue is left in force when the orphan makes its draw.
    engine::DestroyImmediate(&db->gameObject());
    auto* orphan = engine::GameObject::Create("Loot")->AddComponent<ItemsAsset>();
    EXPECT_EQ(orphan->GenerateItemBasedLevel(1), nullptr);
    EXPECT_TRUE(w.headless.log().Contains("No item catalogue to draw loot from"));
}

TEST(ItemsAsset, RareItemsAreDrawnOverTheWholeArray) {
    ItemsWorld w;
    ASSERT_TRUE(w.headless.Boot());
    ItemsAsset* loot = ItemsAsset::instance.Get();
    // With two or more entries the last and first positions differ, so the two draws below test
    // both ends of the array.
    ASSERT_GE(loot->rare_items.size(), 2u);
    w.headless.random().Push({static_cast<double>(loot->rare_items.size() - 1), 0.0});
    EXPECT_EQ(loot->GenerateRareItem(), loot->rare_items.back());
    EXPECT_EQ(loot->GenerateRareItem(), loot->rare_items.front());
}

// What a slain enemy's drop does: the level's draw, placed as a world item where the enemy fell.
TEST(ItemsAsset, ADropIsOneWorldItemOfTheLevelsTier) {
    ItemsWorld w;
    ASSERT_TRUE(w.headless.Boot());
    // Picks index 0 of the list for level 4, which is in the 3 to 5 band and so of the Second
    // tier.
    w.headless.random().Push(0.0);
    ItemScene* dropped = ItemScene::SpawnItemScene(engine::Vec3{2.0f, 3.0f, 0.0f},
                                                   ItemsAsset::instance->GenerateItemBasedLevel(4));
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(dropped->GetItem(), nullptr);
    EXPECT_EQ(dropped->GetItem()->tier, Tier::Second);
    EXPECT_EQ(dropped->transform().position().x, 2.0f);
    ASSERT_NE(dropped->_spriteRenderer.Get(), nullptr);
    EXPECT_EQ(dropped->_spriteRenderer->sprite, dropped->GetItem()->sprite);
    EXPECT_EQ(ItemScene::SpawnItemScene(engine::Vec3{}, nullptr), nullptr);  // nothing drawn: nothing placed
    dropped->DestroySelf();
    // The world is stepped once before the search, which gives a deferred destruction time to
    // finish.
    w.headless.Step();
    EXPECT_EQ(engine::GameObject::Find("WorldItem(Clone)"), nullptr);
}

// The slain enemy's one-in-four drop as the pickups will wire it: the level's draw placed where it fell.
struct DropWiring : PickupLink {
    // Registration lasts as long as the object, so the wiring has to be in scope when the enemy
    // dies, and no pointer to it stays behind for the next case.
    DropWiring() { Register(this); }
    ~DropWiring() { Unregister(this); }
    void SetPickupAmounts(engine::GameObject*, engine::GameObject*, int, int) override {}
    void DropItem(engine::Vec3 position, int playerLevel) override {
        // A draw that yields null can be passed straight on, because SpawnItemScene then places
        // nothing.
        ItemScene::SpawnItemScene(position, ItemsAsset::instance->GenerateItemBasedLevel(playerLevel));
    }
};

TEST(ItemsAsset, AScriptedOneInFourKillLeavesOneWorldItemOfTheRightTier) {
    struct Case {
        double dropDraw;
        int items;
    };
    // The two draws lie on either side of one in four: 0.2 is under 0.25 and drops an item, 0.3 is
    // over it and drops none.
    for (const Case c : {Case{0.2, 1}, Case{0.3, 0}}) {
        // A new world for each case, so the item left by the first kill is not counted in the
        // second.
        ItemsWorld w;
        ASSERT_TRUE(w.headless.Boot());
        DropWiring wiring;
        // Level 7 is in the 6 to 8 band, hence the Third tier expected below.
        w.player->level = 7;
        engine::GameObject* go = engine::GameObject::Create("Rat");
        go->transform().SetPosition(engine::Vec3{3.0f, 1.0f, 0.0f});
        auto* rat = go->AddComponent<EnemyStat>();
        // Gives the new enemy a frame to start up before it is killed. The draws are pushed after
        // this step, which keeps them for the kill.
        w.headless.Step();
        w.headless.random().Push({c.dropDraw, 0.0, 0.0, 0.0});  // the drop, the item, the hop
        rat->Die();
        const auto lying = w.headless.world().FindObjectsOfType<ItemScene>();
        // Ends the test on a wrong count, and the line below skips the case without a drop, so
        // lying[0] is read only when it exists.
        ASSERT_EQ(static_cast<int>(lying.size()), c.items) << c.dropDraw;
        if (c.items == 0) continue;
        EXPECT_EQ(lying[0]->GetItem()->tier, Tier::Third);
        EXPECT_FLOAT_EQ(lying[0]->transform().position().x, 3.0f);
    }
}

}  // namespace
