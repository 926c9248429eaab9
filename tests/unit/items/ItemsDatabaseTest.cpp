/*
 * Checks the item catalogue, both with the shipped data and with small ones made by hand. Tests on
 * shipped data compare the full list, the ID lookup, the tier lists and the treasures with one
 * another, or count the kinds of item among the loaded assets. Tests on hand-made catalogues
 * settle what happens with null entries, repeated IDs, a catalogue not yet set up, and two
 * catalogues at once. Random picks are scripted by pushing the wanted index before the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "ItemsWorld.h"
#include "engine/render/SpriteFrames.h"
#include "items/AvatarSkin.h"
#include "items/Contract.h"
#include "items/EquipmentItem.h"
#include "items/ItemsDatabase.h"
#include "items/Lamp.h"
#include "items/MagicWeapon.h"
#include "items/MeleeWeapon.h"
#include "items/RangeWeapon.h"
#include "items/UsableItem.h"

namespace {

// The caller owns the result and has to keep it alive for as long as a catalogue lists it, because
// catalogues are given only the raw pointer.
std::unique_ptr<Item> MakeItem(int id, Tier tier) {
    auto item = std::make_unique<Item>();
    item->ID = id;
    item->tier = tier;
    item->itemName = "Thing " + std::to_string(id);
    return item;
}

TEST(ItemsDatabase, TheShippedCatalogueHoldsEveryItemByIDAndTier) {
    ItemsWorld w;
    ASSERT_TRUE(w.headless.Boot());
    ItemsDatabase* db = ItemsDatabase::Instance.Get();
    ASSERT_NE(db, nullptr);

    // The IDs serve twice: first to catch duplicates, then to show that no shipped item is absent
    // from the catalogue. The other set gathers what the tier lists hold, for the treasure check
    // further down.
    std::set<int> ids;
    std::set<const Item*> listed;
    for (Item* item : db->allItems) {
        ASSERT_NE(item, nullptr);
        EXPECT_GE(item->ID, 100) << item->name();
        // insert reports false in second when the ID is already in the set, so a repeated ID fails
        // here under the name of the later item.
        EXPECT_TRUE(ids.insert(item->ID).second) << item->name();
        EXPECT_EQ(db->GetItemByID(item->ID), item);
        EXPECT_EQ(item->GetCopy(), item);  // shared, never copied
    }
    // Every item asset shipped is in the catalogue, so every ID a save holds comes back.
    for (Item* item : engine::AssetDatabase::All<Item>())
        if (!dynamic_cast<Contract*>(item)) {
            // Contracts are left out because they are held in a list of their own and found
            // through GetContractByID.
            EXPECT_TRUE(ids.count(item->ID)) << item->name();
        }
    for (Contract* contract : db->contracts) EXPECT_EQ(db->GetContractByID(contract->ID), contract);
    for (Tier tier : {Tier::First, Tier::Second, Tier::Third, Tier::Fourth, Tier::Fifth}) {
        const auto& list = db->TierList(tier);
        EXPECT_GE(list.size(), 8u) << static_cast<int>(tier);
        for (Item* item : list) {
            EXPECT_EQ(item->tier, tier);
            listed.insert(item);
        }
    }
    // A treasure of no tier is found by ID but sits in no loot list.
    EXPECT_GE(db->treasures.size(), 10u);
    for (Item* treasure : db->treasures) {
        EXPECT_EQ(treasure->tier, Tier::Null) << treasure->name();
        EXPECT_EQ(db->GetItemByID(treasure->ID), treasure);
        EXPECT_FALSE(listed.count(treasure));
    }
    // 99 is just under the lowest ID an item may have. The negative ID and the very large one,
    // 1048576, must also give null and not reach outside whatever the lookup uses.
    EXPECT_EQ(db->GetItemByID(99), nullptr);
    EXPECT_EQ(db->GetItemByID(-1), nullptr);
    EXPECT_EQ(db->GetItemByID(1 << 20), nullptr);
}

TEST(ItemsDatabase, TheShippedContentHasEveryKindTheGameNeeds) {
    // There is no Boot here: building the world already loads the assets, and this test reads the
    // asset database, not the catalogue.
    ItemsWorld w;
    std::map<std::string, int> kinds;
    int physical = 0, magical = 0, lamps = 0;
    std::map<EquipmentType, int> slots;
    std::map<int, int> melee, ranged, schools;
    for (Item* item : engine::AssetDatabase::All<Item>()) {
        kinds[item->KindName()]++;
        // The cast accepts every kind derived from EquipmentItem, so weapons, lamps and jewellery
        // that derive from it are all held to a stack of 1.
        if (auto* e = dynamic_cast<EquipmentItem*>(item)) {
            EXPECT_EQ(e->StackMaxSize(), 1) << item->name();
            slots[e->EquipmentType()]++;
            if (e->EquipmentType() == EquipmentType::Armor) {
                (e->EqipmnetArmorType == EquipmentItem::ArmorType::Physical ? physical : magical)++;
                EXPECT_FALSE(e->Animation().empty()) << item->name() << " has no look";
            }
        }
        if (dynamic_cast<Lamp*>(item)) ++lamps;
        // The cast also accepts kinds derived from MeleeWeapon, so the kind name is compared too,
        // which keeps them out of these counts. The key packs two enum values into one number:
        // weapon type 1 with animation 3 is stored under 13.
        if (auto* m = dynamic_cast<MeleeWeapon*>(item); m && std::string(m->KindName()) == "MeleeWeapon")
            melee[static_cast<int>(m->WeaponType) * 10 + static_cast<int>(m->AttackAnimationType)]++;
        if (auto* r = dynamic_cast<RangeWeapon*>(item)) ranged[static_cast<int>(r->WeaponType)]++;
        if (auto* s = dynamic_cast<MagicWeapon*>(item)) {
            schools[static_cast<int>(s->WeaponType)]++;
            // Costs are stored as negative amounts, so a mana cost of 0 or more counts as a
            // mistake in the data.
            EXPECT_LT(s->requiredMana, 0) << item->name();
            // Death weapons must cost health on top of mana, written as a negative number in the
            // same way.
            if (s->WeaponType == MagicWeapon::MagicType::Death) {
                EXPECT_LT(s->requiredHealth, 0) << item->name();
            }
        }
    }
    // Indexing a map with an absent key yields 0, so a kind with no items fails its minimum here
    // and does not throw.
    EXPECT_GE(kinds["Item"], 10);
    EXPECT_GE(physical, 6);
    EXPECT_GE(magical, 4);
    EXPECT_GE(slots[EquipmentType::Ring], 5);
    EXPECT_GE(slots[EquipmentType::Amulet], 4);
    EXPECT_GE(slots[EquipmentType::Rune], 4);
    EXPECT_GE(slots[EquipmentType::Attribute], 3);
    EXPECT_GE(lamps, 1);
    EXPECT_GE(melee[0 * 10 + 2], 5);  // one-handed swords and axes
    EXPECT_GE(melee[0 * 10 + 4], 3);  // daggers
    EXPECT_GE(melee[1 * 10 + 3], 4);  // two-handed
    EXPECT_GE(ranged[0], 3);
    EXPECT_GE(ranged[1], 3);
    for (int school = 0; school < 3; ++school) EXPECT_GE(schools[school], 2) << school;
    for (const char* special : {"ExtandedRangeMele", "MeleRangeWeapon", "SplashSword", "VladimirSword"}) {
        // Exactly one of each, unlike the minimums around it: adding a second weapon of such a
        // kind means changing this line.
        EXPECT_EQ(kinds[special], 1) << special;
        for (Item* item : engine::AssetDatabase::All<Item>())
            if (special == std::string(item->KindName())) {
                EXPECT_GE(static_cast<int>(item->tier), 3) << special;
            }
    }
    EXPECT_GE(kinds["HealthPotion"], 3);
    EXPECT_GE(kinds["ManaPotion"], 2);
    EXPECT_GE(kinds["StaminaPotion"], 2);
    EXPECT_GE(kinds["RegenPortion"], 3);
    EXPECT_GE(kinds["EffectDisolver"], 4);
    EXPECT_GE(kinds["TeleportStone"], 1);
}

TEST(ItemsDatabase, LookupsTakeTheFirstPresentEntryAndTierListsSkipNull) {
    ItemsWorld w;
    auto first = MakeItem(200, Tier::Second);
    auto twin = MakeItem(200, Tier::Third);
    auto treasure = MakeItem(201, Tier::Null);
    auto* db = engine::GameObject::Create("Catalogue")->AddComponent<ItemsDatabase>();
    // The null comes first, so the lookup and the tier building both meet it before any real item.
    // The two items with ID 200 have different tiers, which tells them apart below.
    db->allItems = {nullptr, first.get(), twin.get(), treasure.get()};
    db->BuildTierLists();

    // A repeated ID resolves to the earlier entry. The later one is not dropped from the
    // catalogue: it still appears in the list of its own tier.
    EXPECT_EQ(db->GetItemByID(200), first.get());
    EXPECT_EQ(db->GetItemByID(201), treasure.get());
    EXPECT_EQ(db->tierTwo, (std::vector<Item*>{first.get()}));
    EXPECT_EQ(db->tierThree, (std::vector<Item*>{twin.get()}));
    for (Tier t : {Tier::First, Tier::Second, Tier::Third, Tier::Fourth, Tier::Fifth})
        for (Item* item : db->TierList(t)) EXPECT_NE(item, treasure.get());
    // Before set-up the lookup walks the array itself, with the same answer.
    auto* fresh = engine::GameObject::Create("Fresh");
    // The object is made inactive before the component is added, so that set-up does not run on
    // adding. In the other order the catalogue would no longer be the unbuilt one this check
    // needs.
    fresh->SetActive(false);
    auto* unbuilt = fresh->AddComponent<ItemsDatabase>();
    unbuilt->allItems = db->allItems;
    EXPECT_EQ(unbuilt->GetItemByID(200), first.get());
}

TEST(ItemsDatabase, TheFirstCatalogueStaysInForce) {
    ItemsWorld w;
    auto* first = engine::GameObject::Create("One")->AddComponent<ItemsDatabase>();
    auto* second = engine::GameObject::Create("Two")->AddComponent<ItemsDatabase>();
    EXPECT_EQ(ItemsDatabase::Instance.Get(), first);
    EXPECT_NE(ItemsDatabase::Instance.Get(), second);
    // The second catalogue still exists, but it does not take over: once the first is gone the
    // instance is null.
    engine::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(ItemsDatabase::Instance.Get(), nullptr);
}

TEST(ItemsDatabase, TreasuresAreDrawnOverTheWholeListAndSkinsByIndex) {
    ItemsWorld w;
    ASSERT_TRUE(w.headless.Boot());
    ItemsDatabase* db = ItemsDatabase::Instance.Get();
    const int count = static_cast<int>(db->treasures.size());
    // Two draws are queued, the last index and then 0, so the calls below must return the two ends
    // of the list in that order.
    w.headless.random().Push({static_cast<double>(count - 1), 0.0});
    EXPECT_EQ(db->GetRandomTreasure(), db->treasures.back());
    EXPECT_EQ(db->GetRandomTreasure(), db->treasures.front());

    // Stops the test if the count is wrong, as the lines below index into the skins.
    ASSERT_EQ(db->GetSkinLength(), 5);
    EXPECT_EQ(db->skins[0]->ID, 0);
    EXPECT_EQ(db->skins[0]->name(), "skins/rookie");
    for (int i = 0; i < db->GetSkinLength(); ++i) {
        const engine::SpriteFrames* frames = db->GetSkinAnimation(i);
        ASSERT_NE(frames, nullptr);
        EXPECT_FALSE(frames->empty());
    }
    // An index equal to the length is the first one out of range: with five skins the valid ones
    // are 0 to 4, and 5 gives null just as -1 does.
    EXPECT_EQ(db->GetSkinAnimation(db->GetSkinLength()), nullptr);
    EXPECT_EQ(db->GetSkinAnimation(-1), nullptr);

    // This catalogue stands beside the booted one, which stays in force, so it is called through
    // its own pointer. With nothing filled in, each of the three calls returns null.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<ItemsDatabase>();
    EXPECT_EQ(empty->GetRandomTreasure(), nullptr);
    EXPECT_EQ(empty->GetContractByID(3), nullptr);
    EXPECT_EQ(empty->GetAbilityByID(1), nullptr);
}

}  // namespace
