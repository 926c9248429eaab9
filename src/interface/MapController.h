#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// The map view's own controls: closing it brings the display's face back. While it shows, the minimap's
/// camera looks `zoom` times as far, so the view shows the rooms around rather than the corner's close-up.
class MapController : public engine::Component {
  public:
    EH_COMPONENT(MapController)

    float zoom = 2.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Registers TurnOffMap and ClickSound for the buttons' calls.
    void Awake() override;
    /// Hides the map view (this object) and shows the face elements.
    void TurnOffMap();
    void ClickSound();
    /// "Cancel" closes the view.
    void Update() override;

  private:
    float _size = 0.0f;  // the camera's own size while zoomed out
};
