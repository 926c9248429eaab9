#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light2D.h"
#include "engine/scene/ComponentRegistry.h"

/// A torch's flicker: every frame its light's intensity is drawn anew between minInt and maxInt.
class TourchLight : public engine::Component {
  public:
    EH_COMPONENT(TourchLight)
    float minInt = 3.0f;
    float maxInt = 5.0f;
    engine::Ref<engine::Light2D> light;

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
