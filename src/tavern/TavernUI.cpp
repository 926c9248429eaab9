/*
 * Shows gold and renown as whole numbers and triggers an animation when either changes. After a
 * short delay Follow finds the sources, listens to both and draws once. Each event carries only
 * its own value, so its listener reads the other from its source and passes both to Show.
 */
#include "tavern/TavernUI.h"

#include <cmath>
#include <string>

#include "core/AccountManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "items/Inventory.h"
#include "tavern/TradeManager.h"

REGISTER_COMPONENT(TavernUI);

namespace {
std::string Number(float value) {
    // Halves round away from zero, so 12.5 shows as 13.
    return std::to_string(static_cast<long long>(std::lround(value)));
}
}  // namespace

void TavernUI::Start() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    Invoke([this] { Follow(); }, 0.2f);
}

void TavernUI::Follow() {
    // A bag that was already set is kept; with none found, gold shows as 0.
    if (!inventory) inventory = TradeManager::FindPlayerInventory();
    AccountManager* account = AccountManager::Instance.Get();
    if (Inventory* bag = inventory.Get())
        Listen(bag->OnGoldChanged, [this](float gold) {
            const AccountManager* acc = AccountManager::Instance.Get();
            Show(gold, acc ? acc->Renown() : 0.0f);
        });
    if (account)
        Listen(account->OnRenownChanged, [this](float renown) {
            Show(inventory ? static_cast<float>(inventory->Gold) : 0.0f, renown);
        });
    Show(inventory ? static_cast<float>(inventory->Gold) : 0.0f, account ? account->Renown() : 0.0f);
}

void TavernUI::Show(float gold, float renown) {
    if (CoinsValue) CoinsValue->text = Number(gold);
    if (RenownValue) RenownValue->text = Number(renown);
    // The last values begin at -1, so the first call triggers even for an amount of 0. The
    // unrounded values are compared: going from 10.2 to 10.4 triggers though the text stays 10.
    if (gold != _prevGold && animator) animator->SetTrigger("GoldChanged");
    if (renown != _prevRenown && animator) animator->SetTrigger("RenownChanged");
    _prevGold = gold;
    _prevRenown = renown;
}

void TavernUI::Fields(engine::FieldVisitor& v) {
    v("CoinsValue", CoinsValue);
    v("RenownValue", RenownValue);
    v("inventory", inventory);
    v("animator", animator);
}
