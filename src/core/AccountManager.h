#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

class AccountData;

/// What the player keeps between adventurers: renown and the levels of the keeper, smith and master.
/// The first one created is the instance and survives scene loads; later copies do nothing.
class AccountManager : public engine::Component {
  public:
    EH_COMPONENT(AccountManager)

    static engine::Ref<AccountManager> Instance;

    /// Renown listeners, called with the new value on every write through SetRenown.
    engine::Event<float> OnRenownChanged;

    void Awake() override;
    void OnDestroy() override;

    float Renown() const { return _renown; }
    /// Sets renown (any value, negative included) and notifies the listeners.
    void SetRenown(float value);
    int KeeperLevel() const { return _keeper_level; }
    void SetKeeperLevel(int value) { _keeper_level = value; }
    int SwithLevel() const { return _smith_level; }
    void SetSwithLevel(int value) { _smith_level = value; }
    int MasterLevel() const { return _master_level; }
    void SetMasterLevel(int value) { _master_level = value; }
    void IncreaseKeeperLevel() { ++_keeper_level; }
    void IncreaseSmithLevel() { ++_smith_level; }
    void IncreaseMasterLevel() { ++_master_level; }

    /// Renown (through SetRenown, so listeners hear it), then the keeper, smith and master levels.
    void LoadData(const AccountData& data);

  private:
    float _renown = 0.0f;
    int _keeper_level = 1;
    int _smith_level = 1;
    int _master_level = 1;
};
