#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

namespace sandbox {

/// Sandbox: gives its body an impulse every `interval` seconds, turning the direction each time.
class SandboxPusher : public engine::Component {
  public:
    EH_COMPONENT(SandboxPusher)
    engine::Vec2 impulse{2.0f, 0.0f};
    float interval = 1.0f;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void Push();
    int _pushes = 0;
};

}  // namespace sandbox
