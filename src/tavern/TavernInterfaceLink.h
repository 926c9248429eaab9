#pragma once
#include "engine/core/Registered.h"

/// What the tavern's windows ask of the head-up display and the player panel while they show.
/// interface/ implements it and registers at start-up; until then the calls do nothing.
class TavernInterfaceLink : public engine::Registered<TavernInterfaceLink> {
  public:
    virtual ~TavernInterfaceLink() = default;
    virtual void HidePlayerPanel() = 0;
    virtual void HideQuickPanel() = 0;
    virtual void HideFaceElements() = 0;
    virtual void ShowFaceElements() = 0;
    /// The quick-slot bar of the display.
    virtual void HideQuickSlots() = 0;
    virtual void ShowQuickSlots() = 0;
    /// The tavern's coins and renown display.
    virtual void HideTavernUI() = 0;
    virtual void ShowTavernUI() = 0;
};
