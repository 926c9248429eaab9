#pragma once
#include "core/ITalkable.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// A character of the sandbox scenes with something to say; each talk is logged ("Talked: <object>").
class PreviewTalker : public engine::Component, public ITalkable {
  public:
    EH_COMPONENT(PreviewTalker)

    void Talk() override;
};
