#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// The corner map of the display. The first is `instance`; a later one removes itself. A room's fight
/// hides it and the room's opening shows it again.
class Minimap : public engine::Component {
  public:
    EH_COMPONENT(Minimap)

    static engine::Ref<Minimap> instance;

    /// What ShowMap and HideMap switch (this object when not given).
    engine::Ref<engine::GameObject> view;
    /// The camera drawing the map's icons into the "Minimap" picture; made when the map wakes, kept
    /// across scene loads and removed with the map.
    const engine::Template* cameraTemplate = nullptr;

    engine::GameObject* mapCamera() const { return _camera.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    void ShowMap();
    void HideMap();

  private:
    engine::Ref<engine::GameObject> _camera;
};
