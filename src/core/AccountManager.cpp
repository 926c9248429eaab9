/*
 * Holds the account in one manager that outlives scene changes; loading a saved record goes
 * through the same setter as play.
 */
#include "core/AccountManager.h"

#include "core/AccountData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(AccountManager);

engine::Ref<AccountManager> AccountManager::Instance;

void AccountManager::Awake() {
    if (Instance) return;  // the menu scene loaded again: the first manager keeps the account
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void AccountManager::OnDestroy() {
    // A later copy being destroyed must not clear the first manager's reference.
    if (Instance == this) Instance.Reset();
}

void AccountManager::SetRenown(float value) {
    _renown = value;
    OnRenownChanged.Invoke(value);
}

void AccountManager::LoadData(const AccountData& data) {
    // Listeners run here, before the levels below are updated.
    SetRenown(data.renown);
    _keeper_level = data.keeper_lvl;
    _smith_level = data.smith_lvl;
    _master_level = data.master_lvl;
}
