#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
}

/// Lets the adventurer standing in this object's trigger area use it with the "Interact" action (the
/// object's IInteractable) and talk to it with "Talk" (its ITalkable), while play has the input. The
/// interaction display of the head-up display does the same through its buttons.
class NearbyInteraction : public engine::Component {
  public:
    EH_COMPONENT(NearbyInteraction)

    bool PlayerNear() const { return _inside > 0; }

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    int _inside = 0;
};
