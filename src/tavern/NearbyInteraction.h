#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
}

/// Lets the adventurer standing in this object's trigger area use it with the "Interact" action (the
/// object's IInteractable) and talk to it with "Talk" (its ITalkable), while play has the input. Where
/// areas overlap only the nearest object answers. The interaction display of the head-up display does the
/// same through its buttons, and takes the actions itself while it exists.
class NearbyInteraction : public engine::Component {
  public:
    EH_COMPONENT(NearbyInteraction)

    bool PlayerNear() const { return _inside > 0; }
    /// Of the objects whose area holds the adventurer and that can be used (`talk`: talked to), this one
    /// is the closest to it.
    bool Nearest(bool talk) const;

    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    float DistanceToPlayer() const;
    bool Offers(bool talk) const;
    int _inside = 0;
    engine::Ref<engine::GameObject> _player;
};
