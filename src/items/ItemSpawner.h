#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class Item;

/// A level's fixed item: puts the item into the world where the spawner stands, then goes.
class ItemSpawner : public engine::Component {
  public:
    EH_COMPONENT(ItemSpawner)

    /// At its first frame, so the managers of the scene are set up whatever the build order.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    Item* item = nullptr;
};
