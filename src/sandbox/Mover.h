#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

namespace sandbox {

/// Moves its object at a constant velocity (units per second of game time) and turns it about z.
class Mover : public engine::Component {
  public:
    EH_COMPONENT(Mover)
    engine::Vec2 velocity{};
    float spin = 0.0f;  ///< degrees per second

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace sandbox
