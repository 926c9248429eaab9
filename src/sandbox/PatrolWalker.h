#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

namespace sandbox {

/// Walks its object to and fro between two points, facing where it goes (a turn about y when heading
/// left) and telling its Animator the speed (float parameter "Speed"). Pauses `rest` seconds at each end.
class PatrolWalker : public engine::Component {
  public:
    EH_COMPONENT(PatrolWalker)

    engine::Vec2 from{};
    engine::Vec2 to{1, 0};
    float speed = 1.5f;
    float rest = 1.0f;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    bool _towardTo = true;
    float _resting = 0.0f;
};

}  // namespace sandbox
