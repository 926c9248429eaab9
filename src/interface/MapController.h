#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// The map view's own controls: closing it brings the display's face back.
class MapController : public engine::Component {
  public:
    EH_COMPONENT(MapController)

    /// Registers TurnOffMap and ClickSound for the buttons' calls.
    void Awake() override;
    /// Hides the map view (this object) and shows the face elements.
    void TurnOffMap();
    void ClickSound();
    /// "Cancel" closes the view.
    void Update() override;
};
