#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace sandbox {

/// Sandbox: logs who enters and leaves the trigger on its object.
class SandboxTriggerLog : public engine::Component {
  public:
    EH_COMPONENT(SandboxTriggerLog)
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    int enters = 0, exits = 0;
};

}  // namespace sandbox
