#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// A map trigger in the world: the adventurer stepping in opens the map view and hides the display.
class OpenMap : public engine::Component {
  public:
    EH_COMPONENT(OpenMap)

    /// The map view (a template's object, or a scene object).
    engine::Ref<engine::GameObject> Map;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;
};
