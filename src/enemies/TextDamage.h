#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Carries one damage number: rises 1.25 units a second and is gone with its parent after 1 s.
class TextDamage : public engine::Component {
  public:
    EH_COMPONENT(TextDamage)
    void Start() override;
    void Update() override;
};
