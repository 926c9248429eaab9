#pragma once
#include "core/IInteractable.h"
#include "engine/core/EventSubscription.h"
#include "tavern/Citizen.h"
#include "tavern/MerchantStock.h"

class NPCInventory;
class TavernKeeperUpgrade;

/// The master at its table hands out contracts through the contract window. Its offer is rebuilt at
/// every start from its level (levels above 3 offer what level 3 offers) and grows on upgrade.
class Master : public Citizen, public IInteractable {
  public:
    EH_COMPONENT(Master)

    /// Stops and opens the contract window with the adventurer's contracts.
    void Interact() override;
    std::string GetActionName() const override { return "Quests"; }

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    MerchantStock stock;
    engine::Ref<TavernKeeperUpgrade> keeperUpgrade;
    engine::Ref<NPCInventory> npcInventory;

  private:
    engine::EventSubscription _upgrades;
};
