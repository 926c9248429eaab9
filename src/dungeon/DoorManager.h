#pragma once
#include <vector>

#include "dungeon/DoorVisual.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"

/// Shuts a fighting room's door leaves while the player is inside with enemies, and opens them again
/// the physics step after the last enemy has gone; then it removes itself.
class DoorManager : public engine::Component {
  public:
    EH_COMPONENT(DoorManager)

    float width = 1.0f, height = 1.0f;
    /// Centre of the watch box, from the manager.
    engine::Vec3 position;
    std::vector<DoorVisual*> _doors;
    bool _isSent = false;
    engine::LayerMask whatToDetact;
    bool _playerIn = false;

    void Start() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;
};
