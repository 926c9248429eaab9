// The holder's rules, kill counting with the worn weapon, the boss contract, dropping and retaking, and the
// player record's rows.
#include <gtest/gtest.h>

#include <memory>

#include "TavernFixture.h"
#include "items/MeleeWeapon.h"
#include "items/RangeWeapon.h"
#include "core/PlayerData.h"
#include "engine/ui/Text.h"
#include "stats/BossStats.h"
#include "stats/ContractLink.h"
#include "tavern/QuestPanel.h"
#include "tavern/ContractHolder.h"
#include "tavern/ContractSlot.h"
#include "tavern/ContractTradeIUI.h"
#include "tavern/ContractTradeWindow.h"
#include "tavern/KillWithWeapon.h"

using namespace taverntest;

namespace {

class Contracts : public TavernFixture {
  protected:
    // Makes a contract asset and lists it in the catalogue, which holds a plain pointer. The
    // fixture's owned list keeps the object alive, and the pointer stays good when that list grows
    // because only the unique_ptr moves.
    template <class T = Contract>
    T* Asset(int id, Contract::contractType type, int aim = 10) {
        auto c = std::make_unique<T>();
        c->ID = id;
        c->type = type;
        c->AimScore = aim;
        c->itemName = "Contract " + std::to_string(id);
        T* raw = c.get();
        owned.push_back(std::move(c));
        catalogue->contracts.push_back(raw);
        return raw;
    }
    // Hands the holder a copy, so one asset can be taken several times and gains no progress
    // itself. The result is the held contract, or null when the holder refuses it.
    Contract* Take(ContractHolder& h, Contract* asset) {
        auto copy = asset->CopyAs<Contract>();
        return h.Add(copy);
    }
    // Raises the kill event on the player's stats directly, so no enemy is needed. Contracts that
    // listen judge it by the weapon worn at that moment.
    void Kill() { stats->OnKillChanged(); }
    // The item that gives up its place comes back in previous and is not needed here. A failed
    // assertion leaves only this helper, not the calling test.
    void Wield(EquipmentItem* weapon) {
        EquipmentItem* previous = nullptr;
        ASSERT_TRUE(equipment->AddItem(weapon, previous));
    }
};

constexpr auto R = Contract::contractType::Regular;
constexpr auto M = Contract::contractType::Major;

}  // namespace

// The limits are three regular contracts and one major, four in all, and they hold whichever kind
// comes first. The same regular asset is taken repeatedly, so duplicates are allowed.
TEST_F(Contracts, AcceptanceRules) {
    ContractHolder h;
    Contract* r1 = Asset(10, R);
    Contract* major = Asset(11, M);
    Contract* major2 = Asset(12, M);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Take(h, r1), nullptr);
    EXPECT_EQ(Take(h, r1), nullptr);  // a fourth regular one
    EXPECT_NE(Take(h, major), nullptr);  // a major one still fits: four
    EXPECT_TRUE(h.IsFull());
    EXPECT_EQ(Take(h, major2), nullptr);  // a second major one
    // Removing the major one frees its place only for another major one; the three regular ones
    // stay held throughout.
    h.Remove(h.FindContract(11));
    EXPECT_FALSE(h.HasMainContract());
    EXPECT_NE(Take(h, major2), nullptr);
    // With a major one held first, three regular ones still fit.
    ContractHolder g;
    EXPECT_NE(Take(g, major), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Take(g, r1), nullptr);
    EXPECT_EQ(Take(g, r1), nullptr);
}

// A kill counts when the worn weapon's attack type matches the contract's. No weapon and a blade
// both leave the score at 0, and the bow counts.
TEST_F(Contracts, KillsCountOnlyWithTheRightWeaponUpToTheAim) {
    auto* bow = Make<RangeWeapon>(801, "Bow", Tier::First, 1);
    bow->equipmentType = EquipmentType::Weapon;
    auto* blade = Make<MeleeWeapon>(802, "Blade", Tier::First, 1);
    blade->equipmentType = EquipmentType::Weapon;
    auto* range = Asset<KillWithWeapon>(20, R);
    range->WeaponType = AttackType::Range;
    ContractHolder h;
    // The cast relies on the copy keeping the asset's real type even though Take handles it as a
    // plain Contract.
    auto* held = static_cast<KillWithWeapon*>(Take(h, range));
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->Listening());
    Kill();  // no weapon
    EXPECT_EQ(held->_currentScore, 0);
    Wield(blade);
    Kill();  // a melee kill
    EXPECT_EQ(held->_currentScore, 0);
    Wield(bow);
    // One short of the aim of 10: the first kill reaches 10 and the second must leave it there.
    held->_currentScore = 9;
    Kill();
    Kill();
    EXPECT_EQ(held->_currentScore, 10);
    EXPECT_EQ(range->_currentScore, 0);  // the asset keeps no progress
}

// Follows one contract through taking, dropping and retaking: two kills give 2, a kill while it
// lies in the offer adds nothing, and one after retaking gives 3.
TEST_F(Contracts, ADroppedContractCountsNoMoreAndKeepsItsProgressWhenRetaken) {
    auto* bow = Make<RangeWeapon>(801, "Bow", Tier::First, 1);
    bow->equipmentType = EquipmentType::Weapon;
    Wield(bow);
    auto* range = Asset<KillWithWeapon>(20, R);
    range->WeaponType = AttackType::Range;
    merchant->AddItem(range);
    // The shared holder is used, not a local one, and bound to the trade so the window moves
    // contracts between it and the merchant.
    ContractHolder& h = PlayerContracts::Holder();
    trade->Bind(&h, merchant);
    trade->Open(TradeManager::tradeType::master);
    ContractTradeWindow* w = trade->MasterWindow.Get();
    // Looks the slot up afresh at each use, so no slot pointer is kept across a trade.
    auto offer = [&](size_t i) { return w->gameObject().GetComponent<ContractTradeIUI>()->Offer()[i].Get(); };
    // A click only selects; Trade carries out the move. Both are needed for taking and for
    // dropping.
    w->OnSlotClick(offer(0));
    w->Trade();
    ASSERT_EQ(h.Contracts().size(), 1u);
    EXPECT_TRUE(merchant->items.empty());
    Kill();
    Kill();
    // The raw pointer remains usable after the drop because the same object moves to the merchant.
    // A drop that made a new copy would break the checks below.
    Contract* held = h.Contracts()[0].get();
    EXPECT_EQ(held->_currentScore, 2);
    // Drop it from its display slot: the very copy goes back to the offer and stops counting.
    auto* slot = w->gameObject().GetComponent<ContractTradeIUI>()->playerSlots[0].Get();
    ASSERT_EQ(slot->Item(), held);
    w->OnSlotClick(slot);
    w->Trade();
    EXPECT_TRUE(h.Contracts().empty());
    ASSERT_EQ(merchant->items.size(), 1u);
    EXPECT_EQ(merchant->items[0], held);
    Kill();
    EXPECT_EQ(held->_currentScore, 2);
    w->OnSlotClick(offer(0));
    w->Trade();
    ASSERT_EQ(h.Contracts().size(), 1u);
    EXPECT_EQ(h.Contracts()[0]->_currentScore, 2);
    Kill();
    EXPECT_EQ(h.Contracts()[0]->_currentScore, 3);
}

// Boss contracts are counted through the link, not through kill events. The second Die must not
// count, so the score is 1 afterwards.
TEST_F(Contracts, TheBossesDeathCountsTheBossContractOfTheCurrentHolder) {
    Contract* boss = Asset(3, M, 1);
    ASSERT_NE(Take(PlayerContracts::Holder(), boss), nullptr);
    auto* golem = engine::GameObject::Create("Golem")->AddComponent<BossStats>();
    Step();
    golem->Die();
    golem->Die();  // a boss dies once
    EXPECT_EQ(PlayerContracts::Holder().FindContract(3)->_currentScore, 1);
    // Calling the link directly takes the score to 2 although the aim is 1, unlike a kill
    // contract, which stops at its aim.
    ContractLink::Current()->CountBossContract();  // no cap
    EXPECT_EQ(PlayerContracts::Holder().FindContract(3)->_currentScore, 2);
    // Without the contract nothing counts.
    PlayerContracts::Reset();
    // After the reset the link must still be callable and must find nothing to count, without
    // creating a contract.
    ContractLink::Current()->CountBossContract();
    EXPECT_EQ(PlayerContracts::Holder().FindContract(3), nullptr);
}

// The panel is built before the load and no step follows it, so the slots must refresh as part of
// loading.
TEST_F(Contracts, TheQuestBookShowsTheHolderALoadPutsInPlace) {
    engine::GameObject* book = engine::Instantiate(engine::TemplateLibrary::Get("interface/QuestPanel"), &canvas->transform());
    ASSERT_NE(book, nullptr);
    auto* panel = book->GetComponent<QuestPanel>();
    Step();
    ASSERT_EQ(panel->playerSlots.size(), 4u);
    Asset(50, R);
    Asset(51, M);
    // Rows hold an ID and a score. The major contract comes first in the rows but belongs in the
    // last slot; contract 50 takes slot 0 and shows 7 of 10.
    PlayerContracts::Instance().LoadContracts({{51, 0}, {50, 7}});
    EXPECT_EQ(panel->playerSlots[0]->Item()->ID, 50);
    EXPECT_EQ(panel->playerSlots[0]->CurrentValue->text, "7");
    EXPECT_EQ(panel->playerSlots[0]->AimValue->text, "10");
    EXPECT_EQ(panel->playerSlots[3]->Item()->ID, 51);
    EXPECT_EQ(panel->playerSlots[1]->Item(), nullptr);
    // An empty slot hides its child object as well as holding no item.
    EXPECT_FALSE(panel->playerSlots[1]->Child->activeSelf());
}

// The major contract is taken between the two regular ones, so plain order of acceptance would put
// it in slot 1. The slot's type decides instead, and regular ones keep their order.
TEST_F(Contracts, DisplaySlotsPutRegularOnesFirstAndTheMajorOneLast) {
    ContractHolder h;
    Contract* a = Take(h, Asset(30, R));
    Contract* big = Take(h, Asset(31, M));
    Contract* b = Take(h, Asset(32, R));
    std::vector<engine::Ref<ContractSlot>> slots;
    for (int i = 0; i < 4; ++i) {
        auto* s = engine::GameObject::Create("Slot")->AddComponent<ContractSlot>();
        s->type = i == 3 ? M : R;
        slots.push_back(s);
    }
    Step();
    ContractSlot::ShowHolder(&h, slots);
    EXPECT_EQ(slots[0]->Item(), a);
    EXPECT_EQ(slots[1]->Item(), b);
    EXPECT_EQ(slots[2]->Item(), nullptr);
    EXPECT_EQ(slots[3]->Item(), big);
}

TEST_F(Contracts, RecordRowsRoundTripAndBadRowsAreDropped) {
    Asset(40, R);
    Asset(41, M);
    PlayerContracts& link = PlayerContracts::Instance();
    // Row 0 is kept, row 1 has an unknown ID, row 2 is kept with its score raised from -3 to 0,
    // row 3 is a second major one, and row 4 is kept as another copy of 40. Three remain, and the
    // log names dropped rows by their index in the input.
    link.LoadContracts({{40, 4}, {99, 1}, {41, -3}, {41, 2}, {40, 1}});
    ASSERT_EQ(PlayerContracts::Holder().Contracts().size(), 3u);
    EXPECT_EQ(link.ContractRows(), (std::vector<std::array<int32_t, 2>>{{40, 4}, {41, 0}, {40, 1}}));
    EXPECT_TRUE(hw->log().Contains("contractsData[1]"));  // unknown ID
    EXPECT_TRUE(hw->log().Contains("contractsData[3]"));  // a second major one
}

// Takes contracts from a record into the manager and out again. Rows come back in the order they
// were loaded, not in display order.
TEST_F(Contracts, ThePlayerRecordCarriesTheHeldContractsThroughTheCharacterManager) {
    auto* melee = Asset<KillWithWeapon>(60, R);
    melee->WeaponType = AttackType::Melee;
    Asset(61, M);
    PlayerData record{*manager};
    record.contractsData = {{61, 0}, {60, 6}};
    record.traitsData = {0, 0, 0};
    record.statsData = {1, 1, 1};
    record.quickSlotAbilities = {0, 0, 0};
    manager->LoadPlayerData(record);
    // The loaded contracts are looked at only after this short run of game time.
    hw->StepSeconds(0.15f);
    ASSERT_EQ(PlayerContracts::Holder().Contracts().size(), 2u);
    // The cast succeeds only if loading rebuilt the contract as its own type, which it needs to
    // listen for kills.
    auto* held = dynamic_cast<KillWithWeapon*>(PlayerContracts::Holder().FindContract(60));
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Listening());  // a loaded kill contract counts from the start
    const PlayerData saved{*manager};
    EXPECT_EQ(saved.contractsData, (std::vector<std::array<int32_t, 2>>{{61, 0}, {60, 6}}));
}
