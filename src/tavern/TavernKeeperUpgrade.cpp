/*
 * Keeps the levels of the keeper, the smith and the master, sells the next level for renown and
 * shows the matching looks. Levels are copied from the account in Awake and again in Start. A
 * request heard from the trade manager goes to Upgrade, which changes both the copy here and the
 * account, then announces the type. Merchants listen to that and read the new level back through
 * GetCurrentLevel.
 */
#include "tavern/TavernKeeperUpgrade.h"

#include <algorithm>
#include <string>

#include "core/AccountManager.h"
#include "core/SaveManager.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT(TavernKeeperUpgrade);

engine::Ref<TavernKeeperUpgrade> TavernKeeperUpgrade::Instance;

using Type = TradeManager::tradeType;

namespace {

void ShowLook(engine::GameObject* look, bool shown) {
    if (look) look->SetActive(shown);
}

// At most one look is shown; a level outside 1-3 hides all three, so the caller must bring higher
// levels down to 3 first.
void ShowLooks(int level, engine::GameObject* l1, engine::GameObject* l2, engine::GameObject* l3) {
    ShowLook(l1, level == 1);
    ShowLook(l2, level == 2);
    ShowLook(l3, level == 3);
}

// An account level outside 1..max acts as the nearest valid one.
int Clamped(int level, int max, const char* who) {
    // With a maximum of 3, a level of 5 becomes 3 and 0 becomes 1. The maximum must be at least 1,
    // as std::clamp needs its lower bound not to exceed the upper one.
    const int clamped = std::clamp(level, 1, max);
    if (clamped != level)
        engine::Log::Warning(std::string("Account: ") + who + " level " + std::to_string(level) + " is outside 1-" +
                             std::to_string(max) + "; using " + std::to_string(clamped));
    return clamped;
}

// Used for the log; a type that is not in the name table gives "?".
std::string_view NameOf(Type type) {
    for (const auto& [value, name] : engine::EnumNames<Type>::values)
        if (value == type) return name;
    return "?";
}

}  // namespace

bool TavernKeeperUpgrade::HasLevels(Type type) {
    return type == Type::tavernKeeper || type == Type::smith || type == Type::master;
}

// Returns a reference so that Upgrade can raise the level in place. Types without levels share
// _none, which stays 0 because Upgrade checks HasLevels before it writes.
int& TavernKeeperUpgrade::LevelOf(Type type) {
    switch (type) {
        case Type::tavernKeeper:
            return _currentKeeperLevel;
        case Type::smith:
            return _currentSmithLevel;
        case Type::master:
            return _currentMasterLevel;
        default:
            return _none;
    }
}

int TavernKeeperUpgrade::GetCurrentLevel(Type type) const {
    // The cast lets a const method reuse the switch in LevelOf; the value is only read.
    return const_cast<TavernKeeperUpgrade*>(this)->LevelOf(type);
}

int TavernKeeperUpgrade::GetMaxLevel(Type type) const {
    switch (type) {
        case Type::tavernKeeper:
            return KeeperMaxLVL;
        case Type::smith:
            return SmithMaxLVL;
        case Type::master:
            return MasterMaxLVL;
        default:
            return 0;
    }
}

bool TavernKeeperUpgrade::IsMaxLevel(Type type) const {
    // At or above the maximum counts as full, so a level beyond it cannot be raised either.
    return !HasLevels(type) || GetCurrentLevel(type) >= GetMaxLevel(type);
}

float TavernKeeperUpgrade::GetReqiredPrice(Type type) const {
    // The case is the level held now, so level 2 gives Level3Price. The maximum is not looked at:
    // a smith at 3 still gets Level4Price, so ask IsMaxLevel as well.
    switch (GetCurrentLevel(type)) {
        case 1:
            return Level2Price;
        case 2:
            return Level3Price;
        case 3:
            return Level4Price;
        case 4:
            return Level5Price;
        default:
            return 0;
    }
}

void TavernKeeperUpgrade::Upgrade(Type type) {
    // An account set on the component goes before the global one.
    AccountManager* acc = account ? account.Get() : AccountManager::Instance.Get();
    if (acc && HasLevels(type) && !IsMaxLevel(type)) {
        // Read before the level rises, since afterwards it would be the price of the step after.
        const float price = GetReqiredPrice(type);
        // Renown equal to the price is enough. With 400 renown and the default prices, a smith at
        // level 1 pays 350, keeps 50 and becomes level 2.
        if (acc->Renown() >= price) {
            acc->SetRenown(acc->Renown() - price);
            ++LevelOf(type);
            if (type == Type::tavernKeeper) acc->IncreaseKeeperLevel();
            if (type == Type::smith) acc->IncreaseSmithLevel();
            if (type == Type::master) acc->IncreaseMasterLevel();
            SetLooks();
            engine::Log::Info(std::string("Upgrade: ") + std::string(NameOf(type)) + " to level " +
                              std::to_string(LevelOf(type)) + ", renown " + std::to_string(static_cast<int>(acc->Renown())));
            // Raised last, because the merchants read the new level in their handlers to add
            // stock.
            OnUpgraded(type);
        }
    }
    SaveManager::AccountAutoSave();
}

void TavernKeeperUpgrade::SetLooks() {
    ShowLooks(_currentKeeperLevel, TLVL1.Get(), TLVL2.Get(), TLVL3.Get());
    ShowLooks(_currentSmithLevel, SLVL1.Get(), SLVL2.Get(), SLVL3.Get());
    // Above 3 the master's part keeps its level-3 look.
    ShowLooks(std::min(_currentMasterLevel, 3), MLVL1.Get(), MLVL2.Get(), MLVL3.Get());
}

void TavernKeeperUpgrade::TakeLevels() {
    if (!account) account = AccountManager::Instance;
    // Without an account the levels stay as they are, which is 1 at first.
    if (!account) return;
    _currentKeeperLevel = Clamped(account->KeeperLevel(), KeeperMaxLVL, "keeper");
    _currentSmithLevel = Clamped(account->SwithLevel(), SmithMaxLVL, "smith");
    _currentMasterLevel = Clamped(account->MasterLevel(), MasterMaxLVL, "master");
}

void TavernKeeperUpgrade::Awake() {
    if (!Instance) Instance = this;
    // The merchants ask for their levels as they start; have them ready.
    TakeLevels();
}

void TavernKeeperUpgrade::Start() {
    // Taken again, as the account may not have been registered yet when Awake ran.
    TakeLevels();
    if (TradeManager* manager = TradeManager::Instance.Get())
        _upgrades = manager->OnTradeUpgraded.Subscribe([this](Type type) { Upgrade(type); });
    SetLooks();
}

void TavernKeeperUpgrade::OnDestroy() {
    // Destroying a component that is not the registered one leaves the reference alone.
    if (Instance.Get() == this) Instance = nullptr;
}

void TavernKeeperUpgrade::Fields(engine::FieldVisitor& v) {
    v("Level2Price", Level2Price);
    v("Level3Price", Level3Price);
    v("Level4Price", Level4Price);
    v("Level5Price", Level5Price);
    v("KeeperMaxLVL", KeeperMaxLVL);
    v("SmithMaxLVL", SmithMaxLVL);
    v("MasterMaxLVL", MasterMaxLVL);
    v("TLVL1", TLVL1);
    v("TLVL2", TLVL2);
    v("TLVL3", TLVL3);
    v("SLVL1", SLVL1);
    v("SLVL2", SLVL2);
    v("SLVL3", SLVL3);
    v("MLVL1", MLVL1);
    v("MLVL2", MLVL2);
    v("MLVL3", MLVL3);
    v("account", account);
}
