#pragma once
#include "core/IInteractable.h"
#include "tavern/Citizen.h"

class NPCInventory;

/// The travelling dwarf met in the dungeon's shop rooms. Its goods are drawn once, at the first
/// interaction, around the adventurer's level, and last as long as the dwarf.
class DwarfSeller : public Citizen, public IInteractable {
  public:
    EH_COMPONENT(DwarfSeller)

    /// Draws the stock the first time, then opens the dwarf's trade window.
    void Interact() override;
    std::string GetActionName() const override { return "Trade"; }
    /// 5 items for level L + 1, 2 for L + 2, 1 for L + 3 (L the adventurer's level); once.
    void GenerateStock(int playerLevel);
    bool StockMade() const { return _stockMade; }

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    engine::Ref<NPCInventory> npcInventory;

  private:
    bool _stockMade = false;
};
