#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Sandbox: logs who enters and leaves the trigger on its object.
class SandboxTriggerLog : public Component {
  public:
    EH_COMPONENT(SandboxTriggerLog)
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    int enters = 0, exits = 0;
};

}  // namespace engine
