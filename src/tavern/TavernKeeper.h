#pragma once
#include <string_view>
#include <utility>

#include "core/IInteractable.h"
#include "engine/core/EnumNames.h"
#include "engine/core/EventSubscription.h"
#include "tavern/Citizen.h"
#include "tavern/IStockLists.h"
#include "tavern/MerchantStock.h"

class NPCInventory;
class TavernKeeperUpgrade;

enum class TaverKeeperState : int { Standing = 0, Hanging = 1, GoingBack = 2, Talking = 3 };

template <>
struct engine::EnumNames<TaverKeeperState> {
    static constexpr std::pair<TaverKeeperState, std::string_view> values[] = {
        {TaverKeeperState::Standing, "Standing"},
        {TaverKeeperState::Hanging, "Hanging"},
        {TaverKeeperState::GoingBack, "GoingBack"},
        {TaverKeeperState::Talking, "Talking"}};
};

/// The tavern keeper: stands behind the bar for waitTime, strolls between its spots, comes back when
/// the player walks up to the bar, talks while its window is open. Sells consumables; its stock grows
/// with its level. The first keeper to wake is the instance.
class TavernKeeper : public Citizen, public IInteractable, public IStockLists {
  public:
    EH_COMPONENT(TavernKeeper)

    static engine::Ref<TavernKeeper> Instance;

    /// Stops and opens the keeper's trade window.
    void Interact() override;
    std::string GetActionName() const override { return "Trade"; }
    /// Talking and stopped when true, Standing when false.
    void Talk(bool option) override;
    using Citizen::Talk;
    /// True: back to the bar.
    void Call(bool option);
    const std::vector<Item*>* GetList() const override;
    TaverKeeperState KeeperState() const { return _keeperState; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<engine::GameObject> barPosition;
    MerchantStock stock;
    engine::Ref<TavernKeeperUpgrade> keeperUpgrade;
    engine::Ref<NPCInventory> npcInventory;

  private:
    TaverKeeperState _keeperState = TaverKeeperState::Standing;
    engine::EventSubscription _upgrades;
};
