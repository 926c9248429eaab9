/*
 * Moves the keeper between standing, strolling, returning to the bar and talking, and sells to the
 * player from a stock that follows his level. FixedUpdate acts on the current state, while a
 * timer, Talk and Call change it from outside. A pending wait must be cancelled before such a
 * change, since its callback sets the state to Hanging whatever it was.
 */
#include "tavern/TavernKeeper.h"

#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "items/Item.h"
#include "engine/core/GameObject.h"
#include "tavern/NPCInventory.h"
#include "tavern/TavernKeeperUpgrade.h"
#include "tavern/TradeManager.h"

REGISTER_COMPONENT(TavernKeeper);

engine::Ref<TavernKeeper> TavernKeeper::Instance;

using Type = TradeManager::tradeType;

void TavernKeeper::Awake() {
    // A later keeper leaves the first one registered, so Call reaches the first.
    if (!Instance) Instance = this;
    if (!npcInventory) npcInventory = gameObject().GetComponent<NPCInventory>();
    if (npcInventory) stock.Check(*this, npcInventory->items, false);
}

void TavernKeeper::OnDestroy() {
    // Only the registered keeper clears the reference; destroying another one leaves it alone.
    if (Instance.Get() == this) Instance = nullptr;
}

void TavernKeeper::Start() {
    Citizen::Start();
    _keeperState = TaverKeeperState::Standing;
    _state = CitizenState::Hanging;
    // His first target is the bar.
    target = barPosition;
    if (!keeperUpgrade) keeperUpgrade = TavernKeeperUpgrade::Instance;
    // The stock of the level waits a moment, so the upgrade component has read the account.
    Invoke(
        [this] {
            if (npcInventory && keeperUpgrade)
                stock.AddForLevel(*npcInventory, keeperUpgrade->GetCurrentLevel(Type::tavernKeeper));
        },
        0.1f);
    if (keeperUpgrade)
        _upgrades = keeperUpgrade->OnUpgraded.Subscribe([this](Type type) {
            // Upgrades of the smith and the master arrive here too and are passed over.
            if (type == Type::tavernKeeper && npcInventory && keeperUpgrade)
                stock.AddOnReaching(*npcInventory, keeperUpgrade->GetCurrentLevel(type));
        });
}

const std::vector<Item*>* TavernKeeper::GetList() const {
    // Null when there is no upgrade component to give a level.
    return keeperUpgrade ? stock.NextList(keeperUpgrade->GetCurrentLevel(Type::tavernKeeper)) : nullptr;
}

void TavernKeeper::FixedUpdate() {
    if (_gone) return;
    switch (_keeperState) {
        case TaverKeeperState::Standing:
            // One timer per stand: without this flag each fixed step would queue another.
            if (_waiting) return;
            StopMoving();
            _waiting = true;
            _wait = Invoke(
                [this] {
                    _waiting = false;
                    _wait = 0;
                    _keeperState = TaverKeeperState::Hanging;
                    StartMoving();
                    // The remainder keeps the index inside the list: index 5 with 3 points picks
                    // point 2.
                    if (!hangingPoints.empty())
                        target = hangingPoints[static_cast<size_t>(_currentHangingIndex) % hangingPoints.size()];
                    UpdatePath();
                },
                waitTime);
            return;
        case TaverKeeperState::Hanging:
            // With nowhere to stroll he goes back to Standing, which starts the next wait.
            if (hangingPoints.empty()) {
                _keeperState = TaverKeeperState::Standing;
                return;
            }
            Stroll();
            return;
        case TaverKeeperState::GoingBack:
            // Arrival is tested before walking, so a keeper called while already near the bar
            // stops at once.
            if (Near(barPosition.Get())) {
                _keeperState = TaverKeeperState::Standing;
                StopMoving();
                return;
            }
            if (HasPath()) Walk(GetDirection(), movementSpeed);
            return;
        case TaverKeeperState::Talking:
            return;
    }
}

void TavernKeeper::Talk(bool option) {
    // A wait left running would send him strolling in the middle of the talk.
    CancelWait();
    if (option) {
        _keeperState = TaverKeeperState::Talking;
        StopMoving();
    } else {
        _keeperState = TaverKeeperState::Standing;
    }
}

void TavernKeeper::Call(bool option) {
    // False does nothing, and a keeper who is talking is not called away from the player.
    if (!option || _keeperState == TaverKeeperState::Talking) return;
    CancelWait();
    _keeperState = TaverKeeperState::GoingBack;
    target = barPosition;
    StartMoving();
    // The path is updated after the target is set, so that it leads to the bar.
    UpdatePath();
}

void TavernKeeper::Interact() {
    Talk(true);
    TradeManager* manager = TradeManager::Instance.Get();
    if (!manager) return;
    // The pair must be bound before Open, which passes it to the window.
    manager->Bind(TradeManager::FindPlayerInventory(), npcInventory.Get());
    manager->Open(Type::tavernKeeper);
}

void TavernKeeper::Fields(engine::FieldVisitor& v) {
    Citizen::Fields(v);
    v("barPosition", barPosition);
    v("List2", stock.List2);
    v("List3", stock.List3);
    v("keeperUpgrade", keeperUpgrade);
    v("npcInventory", npcInventory);
}
