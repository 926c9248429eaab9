#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Button sounds from the sound table.
class UISound : public engine::Component {
  public:
    EH_COMPONENT(UISound)

    /// Makes the three callable by name from buttons.
    void Awake() override;

    /// "UIclick".
    void ClickSound();
    /// "NewGame".
    void NewGameSound();
    /// "Continue".
    void ResumeSound();
};
