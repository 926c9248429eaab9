#pragma once
#include "core/IInteractable.h"
#include "engine/core/EventSubscription.h"
#include "tavern/Citizen.h"
#include "tavern/IStockLists.h"
#include "tavern/MerchantStock.h"

class NPCInventory;
class TavernKeeperUpgrade;

/// The smith at the forge: sells weapons, armour and rings; its stock grows with its level.
class Smith : public Citizen, public IInteractable, public IStockLists {
  public:
    EH_COMPONENT(Smith)

    /// Stops and opens the smith's trade window.
    void Interact() override;
    std::string GetActionName() const override { return "Trade"; }
    const std::vector<Item*>* GetList() const override;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    MerchantStock stock;
    engine::Ref<TavernKeeperUpgrade> keeperUpgrade;
    engine::Ref<NPCInventory> npcInventory;

  private:
    engine::EventSubscription _upgrades;
};
