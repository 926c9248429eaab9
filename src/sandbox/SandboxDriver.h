#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace ui {
class Joystick;
}
}  // namespace engine

namespace sandbox {

/// Sandbox: walks its object by the "Move" action or the on-screen joystick,
/// whichever is pushed further, kept inside a box; faces where it goes and tells its Animator the speed
/// ("Speed"). While it is driven a PatrolWalker on the object rests, and takes over again `handBack`
/// seconds after the input stops.
class SandboxDriver : public engine::Component {
  public:
    EH_COMPONENT(SandboxDriver)
    engine::Ref<engine::ui::Joystick> joystick;  ///< found in the scene when left empty
    float speed = 3.0f;
    engine::Vec2 boxMin{-1, -1};
    engine::Vec2 boxMax{1, 1};
    float handBack = 2.0f;

    /// The input this frame, length up to 1 (√2 for diagonal keys).
    engine::Vec2 input() const { return _input; }

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Vec2 _input{};
    float _idle = 0.0f;
};

}  // namespace sandbox
