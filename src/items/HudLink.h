#pragma once
#include "engine/core/Registered.h"

/// The head-up display as the teleport stone reaches it.
/// interface/ (InterfaceManager) implements it and registers at start-up (Register(this)), unregistering
/// when it goes; until then nothing is hidden.
class HudLink : public engine::Registered<HudLink> {
  public:
    virtual ~HudLink() = default;
    /// Hides the whole head-up display.
    virtual void HideHud() = 0;
};
