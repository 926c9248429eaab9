/*
 * Builds a working trade scene on top of the character manager fixture and offers short ways into
 * it. Open binds the player's inventory and the merchant, opens a window and steps once; Ui, Goods
 * and Cell then reach into that window. The held contracts are shared beyond a single test, so
 * they are reset at both ends.
 */
#pragma once
// The shipped trade windows (interface/TradeUI) over the shipped inventory screen and a catalogue of
// code-made items, with the tavern's levels and an account: what the tavern tests trade with.
#include <memory>

#include "core/AccountManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "tavern/NPCInventory.h"
#include "tavern/PlayerContracts.h"
#include "tavern/TavernKeeperUpgrade.h"
#include "tavern/TradeManager.h"
#include "tavern/TradeSlot.h"
#include "tavern/TradeUI.h"
#include "tavern/TradeWindow.h"
#include "unit/items/CharacterManagerFixture.h"

namespace taverntest {

class TavernFixture : public inventorytest::CharacterManagerFixture {
  protected:
    // The base goes first because the trade windows are hung under its canvas. A failed assertion
    // here makes GoogleTest skip the test body, so tests can use trade without checking it.
    void SetUp() override {
        CharacterManagerFixture::SetUp();
        account = engine::GameObject::Create("Account")->AddComponent<AccountManager>();
        levels = engine::GameObject::Create("Levels")->AddComponent<TavernKeeperUpgrade>();
        engine::GameObject* ui = engine::Instantiate(engine::TemplateLibrary::Get("interface/TradeUI"), &canvas->transform());
        ASSERT_NE(ui, nullptr) << (engine::LoadErrors::Last() ? engine::LoadErrors::Last()->ToString() : "");
        trade = ui->GetComponent<TradeManager>();
        merchant = engine::GameObject::Create("Keeper")->AddComponent<NPCInventory>();
        Step();
        PlayerContracts::Reset();
    }
    // Held contracts are let go while the base fixture's objects still exist.
    void TearDown() override {
        PlayerContracts::Reset();
        CharacterManagerFixture::TearDown();
    }

    // Binding comes before opening, so the window opens on these two parties.
    TradeWindow* Open(TradeManager::tradeType type = TradeManager::tradeType::tavernKeeper) {
        trade->Bind(inventory, merchant);
        trade->Open(type);
        Step();
        return trade->Window(type);
    }
    TradeUI* Ui(TradeWindow* w) { return w->gameObject().GetComponent<TradeUI>(); }
    // The index is not checked, so it must be below the number of slots; Cell has the same
    // condition.
    TradeSlot* Goods(TradeWindow* w, size_t i) { return Ui(w)->Goods()[i].Get(); }
    TradeSlot* Cell(TradeWindow* w, size_t i) { return Ui(w)->Bag()[i].Get(); }

    AccountManager* account = nullptr;
    TavernKeeperUpgrade* levels = nullptr;
    TradeManager* trade = nullptr;
    NPCInventory* merchant = nullptr;
};

}  // namespace taverntest
