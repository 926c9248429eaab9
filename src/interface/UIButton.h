#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// A plain button's click sound ("UIclick").
class UIButton : public engine::Component {
  public:
    EH_COMPONENT(UIButton)

    /// Registers ClickSound for the button's calls.
    void Awake() override;
    void ClickSound();
};
