#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Removes its object `time` seconds (game time) after it first becomes active.
class DestroyEffect : public engine::Component {
  public:
    EH_COMPONENT(DestroyEffect)

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    float time = 1.0f;
};
