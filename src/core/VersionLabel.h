#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// Writes the version and the commit into the text on its object, for bug reports.
class VersionLabel : public engine::Component {
  public:
    EH_COMPONENT(VersionLabel)

    void Start() override;
};
