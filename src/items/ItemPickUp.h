#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/ItemScene.h"

namespace engine {
class Collider2D;
class Template;
}  // namespace engine

/// Lets the adventurer pick up the item beside it by walking over it: asleep for its first second,
/// then each physics step a "Player" collider stays in the trigger it offers the item to the
/// inventory. A full inventory leaves it lying (tried again next step). Taken once: the object goes at
/// the end of the frame, and further steps or colliders in that frame find it taken.
class ItemPickUp : public engine::Component {
  public:
    EH_COMPONENT(ItemPickUp)

    static constexpr float kSleepTime = 1.0f;

    /// Takes the ItemScene and body beside it, tosses the body by a random small impulse and wakes after
    /// kSleepTime.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    bool IsAwake() const { return _isAwake; }
    bool IsTaken() const { return _taken; }

    /// The floating label made where the item was ("+ " and the item's name).
    const engine::Template* text = nullptr;
    engine::Ref<ItemScene> itemOnScene;
    bool _isAwake = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;

  private:
    void TryTake();
    bool _taken = false;
};
