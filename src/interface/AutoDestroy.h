#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Removes its object 0.1 s after it starts (a passing effect on the display).
class AutoDestroy : public engine::Component {
  public:
    EH_COMPONENT(AutoDestroy)

    static constexpr float kDelay = 0.1f;
    void Start() override;
};
