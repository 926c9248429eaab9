#pragma once
#include "engine/core/Registered.h"

/// The interface manager as scene flow drives it. interface/ (InterfaceManager) implements it and
/// registers while it exists; without one "the interface manager does not exist" and nothing is switched.
class FlowInterfaceLink : public engine::Registered<FlowInterfaceLink> {
  public:
    virtual ~FlowInterfaceLink() = default;
    virtual void ShowFaceElements() = 0;
    /// Hides the whole interface.
    virtual void HideAll() = 0;
    virtual void ShowTavernUI() = 0;
    virtual void HideTavernUI() = 0;
};
