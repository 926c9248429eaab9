#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Walks its object to and fro between two points, facing where it goes (a turn about y when heading
/// left) and telling its Animator the speed (float parameter "Speed"). Pauses `rest` seconds at each end.
class PatrolWalker : public Component {
  public:
    EH_COMPONENT(PatrolWalker)

    Vec2 from{};
    Vec2 to{1, 0};
    float speed = 1.5f;
    float rest = 1.0f;

    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

  private:
    bool _towardTo = true;
    float _resting = 0.0f;
};

}  // namespace engine
