#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"

/// A simpler fight lock for rooms whose doors are plain barriers: their colliders stand while any enemy
/// is within `width` of it.
class DoorsController : public engine::Component {
  public:
    EH_COMPONENT(DoorsController)

    std::vector<engine::Ref<engine::GameObject>> doors;
    engine::LayerMask whatIsEnemy;
    /// Radius of the watch circle.
    float width = 5.0f;
    /// Raised when the lock shuts or opens (sender: this).
    engine::Event<DoorsController&> onDoorChanged;
    bool _isSent = false, _ON = false;
    std::vector<engine::BoxCollider2D*> _doorColliders;

    void Start() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
};
