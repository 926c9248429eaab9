#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace sandbox {

/// Destroys its object `lifetime` seconds of game time after it starts.
class SelfDestruct : public engine::Component {
  public:
    EH_COMPONENT(SelfDestruct)
    float lifetime = 1.0f;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace sandbox
