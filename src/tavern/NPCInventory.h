#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/scene/ComponentRegistry.h"

class Item;

/// A merchant's goods, in display order (the data's list is the basic stock). Merchants never run out:
/// a sale leaves the stock as it is. Items handed back to the merchant (a dropped contract) are owned
/// here for as long as the merchant lives.
class NPCInventory : public engine::Component {
  public:
    EH_COMPONENT(NPCInventory)
    NPCInventory();
    ~NPCInventory() override;

    /// Appends the item and raises onItemAdded.
    void AddItem(Item* item);
    /// The same for an item this merchant keeps alive (a contract the adventurer gave up).
    void AddOwnedItem(std::unique_ptr<Item> item);
    /// Takes the entry out of the stock (the first that is this very object); false when absent.
    bool RemoveItem(const Item* item);
    int GetRelation() const { return relation; }
    void Fields(engine::FieldVisitor& v) override;

    int relation = 0;
    std::vector<Item*> items;
    engine::Event<Item*> onItemAdded;

  private:
    std::vector<std::unique_ptr<Item>> _owned;
};
