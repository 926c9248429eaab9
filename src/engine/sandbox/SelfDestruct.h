#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Destroys its object `lifetime` seconds of game time after it starts.
class SelfDestruct : public Component {
  public:
    EH_COMPONENT(SelfDestruct)
    float lifetime = 1.0f;

    void Start() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
