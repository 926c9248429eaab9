#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/ComponentRegistry.h"

/// Depth by height on screen: the sorting order becomes trunc(baseLayer − 10 × y − offSet) 0.1 s after
/// the start and every 0.3 s after that, so lower sprites draw in front. With runOnlyOnce it orders once
/// and removes itself.
class DynamicLayerRenderer : public engine::Component {
  public:
    EH_COMPONENT(DynamicLayerRenderer)
    int baseLayer = 5000;
    float offSet = 0.0f;
    bool runOnlyOnce = false;
    engine::Ref<engine::WorldDrawable> renderer;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    /// One ordering now.
    void UpdateOrder();
    static int OrderFor(int baseLayer, float y, float offSet);
};
