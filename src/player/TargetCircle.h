#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

/// The marker under the locked enemy. The first one survives scene loads; a later one removes its own
/// object.
class TargetCircle : public engine::Component {
  public:
    EH_COMPONENT(TargetCircle)
    static engine::Ref<TargetCircle> Instance;
    void Awake() override;
};
