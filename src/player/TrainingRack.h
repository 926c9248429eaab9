#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class Item;

/// The training yard's weapon rack: "Interact" near it puts on the next piece of its loadout (none
/// stands for the fists), raising the equipment notification as the equipment panel would.
class TrainingRack : public engine::Component {
  public:
    EH_COMPONENT(TrainingRack)
    std::vector<Item*> loadout;
    /// How near the adventurer must stand.
    float reach = 1.5f;
    /// The loadout entry worn from the start (-1: none).
    int startIndex = -1;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
    /// Puts on the loadout entry `index` (taking off what the slot held).
    void Equip(int index);
    int Current() const { return _current; }

  private:
    int _current = -1;
    Item* _worn = nullptr;
};
