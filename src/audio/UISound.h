#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Button sounds from the sound table.
class UISound : public engine::Component {
  public:
    EH_COMPONENT(UISound)

    /// "UIclick".
    void ClickSound();
    /// "NewGame".
    void NewGameSound();
    /// "Continue".
    void ResumeSound();
};
