#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "tavern/TradeManager.h"

class AccountManager;
namespace engine {
class GameObject;
}

/// The tavern's levels: prices in renown, the upgrade itself (heard from the trade manager), the
/// looks of the keeper's, the smith's and the master's parts. Keeper and smith rise to 3, the master to 5;
/// the master's look stays at its level-3 one above 3. One per tavern scene.
class TavernKeeperUpgrade : public engine::Component {
  public:
    EH_COMPONENT(TavernKeeperUpgrade)

    static engine::Ref<TavernKeeperUpgrade> Instance;

    /// The keeper, the smith and the master have levels; the dwarf has none.
    static bool HasLevels(TradeManager::tradeType type);
    /// Renown for the next level: Level2Price at 1 ... Level5Price at 4; 0 otherwise.
    float GetReqiredPrice(TradeManager::tradeType type) const;
    int GetCurrentLevel(TradeManager::tradeType type) const;
    int GetMaxLevel(TradeManager::tradeType type) const;
    /// True for a type without levels.
    bool IsMaxLevel(TradeManager::tradeType type) const;
    /// Below the maximum with renown for the price: renown paid, level up here and in the account,
    /// looks set, OnUpgraded raised. Refused otherwise. The account is saved either way.
    void Upgrade(TradeManager::tradeType type);
    /// Exactly the look of each part's level is shown.
    void SetLooks();

    void Awake() override;
    /// Takes the account's levels and follows the trade manager's upgrades.
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    float Level2Price = 350;
    float Level3Price = 1000;
    float Level4Price = 1500;
    float Level5Price = 2500;
    int KeeperMaxLVL = 3;
    int SmithMaxLVL = 3;
    int MasterMaxLVL = 5;
    engine::Event<TradeManager::tradeType> OnUpgraded;
    engine::Ref<engine::GameObject> TLVL1, TLVL2, TLVL3;
    engine::Ref<engine::GameObject> SLVL1, SLVL2, SLVL3;
    engine::Ref<engine::GameObject> MLVL1, MLVL2, MLVL3;
    engine::Ref<AccountManager> account;

  private:
    int& LevelOf(TradeManager::tradeType type);
    void TakeLevels();
    int _currentKeeperLevel = 1;
    int _currentSmithLevel = 1;
    int _currentMasterLevel = 1;
    int _none = 0;
    engine::EventSubscription _upgrades;
};
