// The shipped tavern: contracts, stocks and offer as the scenes hold them, the scene loading clean, and
// the faults a stock can have.
#include <gtest/gtest.h>

#include <set>

#include "TavernFixture.h"
#include "engine/assets/LoadError.h"
#include "engine/core/World.h"
#include "items/Contract.h"
#include "tavern/Adventurer.h"
#include "tavern/KillWithWeapon.h"
#include "tavern/Master.h"
#include "tavern/MiniGame.h"
#include "tavern/Smith.h"
#include "tavern/TavernKeeper.h"

using namespace taverntest;

namespace {

// Turns on loading of the shipped assets; these tests check real content instead of objects made
// in code.
engine::HeadlessWorld::Options Shipped() {
    engine::HeadlessWorld::Options o;
    o.loadAssets = true;
    return o;
}

}  // namespace

// Each scene gets its own world, so nothing from the first can satisfy the checks on the second.
// The sizes are lower bounds, which lets content be added without touching the test.
TEST(ShippedTavern, BothTavernsLoadWithTheirPeopleStocksAndOffer) {
    for (const char* scene : {"Tavern", "StartTavern"}) {
        engine::HeadlessWorld hw(Shipped());
        // Cleared before booting, so an error found later comes from this scene's boot, load or
        // first 30 frames.
        engine::LoadErrors::Reset();
        ASSERT_TRUE(hw.Boot());
        ASSERT_TRUE(hw.LoadScene(scene)) << scene;
        hw.Step(30);
        EXPECT_EQ(engine::LoadErrors::Last(), nullptr)
            << (engine::LoadErrors::Last() ? engine::LoadErrors::Last()->ToString() : "");
        engine::World& w = hw.world();
        auto* keeper = w.FindObjectOfType<TavernKeeper>();
        auto* smith = w.FindObjectOfType<Smith>();
        auto* master = w.FindObjectOfType<Master>();
        // Stops here if one of the people is absent, since the lines below read through these
        // pointers.
        ASSERT_TRUE(keeper && smith && master && w.FindObjectOfType<MiniGame>()) << scene;
        EXPECT_GE(keeper->npcInventory->items.size(), 6u);
        EXPECT_GE(keeper->stock.List2.size(), 3u);
        EXPECT_GE(keeper->stock.List3.size(), 3u);
        EXPECT_GE(keeper->hangingPoints.size(), 4u);
        EXPECT_GE(smith->npcInventory->items.size(), 8u);
        EXPECT_GE(smith->stock.List2.size(), 4u);
        EXPECT_GE(smith->stock.List3.size(), 4u);
        EXPECT_GE(master->npcInventory->items.size(), 5u);
        EXPECT_GE(master->stock.List2.size(), 3u);
        EXPECT_GE(master->stock.List3.size(), 3u);
        // No treasure is ever sold: every item on sale has a tier.
        for (const auto* list : {&keeper->npcInventory->items, &smith->npcInventory->items, &keeper->stock.List2,
                                 &keeper->stock.List3, &smith->stock.List2, &smith->stock.List3})
            for (const Item* item : *list) EXPECT_NE(item->tier, Tier::Null) << item->itemName;
        EXPECT_GE(w.FindObjectsOfType<Adventurer>().size(), 3u);
    }
}

// Checks rules over the whole catalogue, so a newly added contract is covered without a new case.
TEST(ShippedTavern, TheContractCatalogue) {
    engine::HeadlessWorld hw(Shipped());
    ASSERT_TRUE(hw.Boot());
    ASSERT_TRUE(hw.LoadScene("Tavern"));
    hw.Step();
    const ItemsDatabase* catalogue = ItemsDatabase::Instance.Get();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_GE(catalogue->contracts.size(), 12u);
    const Contract* boss = catalogue->GetContractByID(3);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->type, Contract::contractType::Major);
    EXPECT_EQ(boss->AimScore, 1);
    // The boss contract must not be a kill contract as well, or ordinary kills could advance it.
    EXPECT_EQ(dynamic_cast<const KillWithWeapon*>(boss), nullptr);  // counted by the boss, not by kills
    std::set<AttackType> kinds;
    int majors = 0;
    for (const Contract* c : catalogue->contracts) {
        // The same limit whose breach is a load error for a contract asset.
        EXPECT_LT(c->ID, 100);
        // The comparison adds 1 for a major contract and 0 for a regular one.
        majors += c->type == Contract::contractType::Major;
        if (auto* kill = dynamic_cast<const KillWithWeapon*>(c)) kinds.insert(kill->WeaponType);
        // A name equal to its own key means the text lookup found nothing.
        EXPECT_NE(c->ItemName(), c->NameKey()) << c->itemName << " has no text";
    }
    // Equality demands all three attack types and rejects a contract with any other, which could
    // slip past a mere check for presence.
    EXPECT_EQ(kinds, (std::set<AttackType>{AttackType::Melee, AttackType::Range, AttackType::Magic}));
    EXPECT_GE(majors, 3);
}

// The two traders have opposite rules: a contract is wrong for the keeper, and an ordinary item is
// wrong for the master. In both cases the error must point at items[0], the only entry.
TEST_F(TavernFixture, StocksOfTheWrongKindAreLoadErrors) {
    struct Case {
        const char* who;
        bool contractInStock;
    } cases[] = {{"Keeper", true}, {"Master", false}};
    for (const Case& c : cases) {
        // Without this the second case could pass on the error left by the first.
        engine::LoadErrors::Reset();
        engine::GameObject* go = engine::GameObject::Create(c.who);
        auto* stock = go->AddComponent<NPCInventory>();
        Contract contract;
        contract.itemName = "Odd Contract";
        // The stock is filled before the trader is added, because the error is expected straight
        // after AddComponent, with no step between.
        stock->items = {c.contractInStock ? static_cast<Item*>(&contract) : potion};
        if (c.contractInStock)
            go->AddComponent<TavernKeeper>();
        else
            go->AddComponent<Master>();
        ASSERT_NE(engine::LoadErrors::Last(), nullptr) << c.who;
        EXPECT_NE(engine::LoadErrors::Last()->ToString().find("items[0]"), std::string::npos)
            << engine::LoadErrors::Last()->ToString();
        // The contract lives on the stack and the stock holds only its address, so the list is
        // emptied before the contract goes out of scope.
        stock->items.clear();
        engine::Destroy(go);
        Step();
    }
}
