#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

class EnemyAI;
class EnemyFollowPosition;
namespace engine {
class GameObject;
}

/// Places around the adventurer in two rings: the first row is offered before the second. A place
/// whose holder is gone is free again.
class SurroundPositions : public engine::Component {
  public:
    EH_COMPONENT(SurroundPositions)
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The free place nearest to `point` (first row before second; ties keep the earlier one), taken
    /// for `enemy`; null when every place is held.
    EnemyFollowPosition* GetClosestPosition(engine::Vec2 point, EnemyAI* enemy);

    engine::Ref<engine::GameObject> _firstRow;
    engine::Ref<engine::GameObject> _secondRow;
    std::vector<engine::Ref<EnemyFollowPosition>> firsRowVectors;
    std::vector<engine::Ref<EnemyFollowPosition>> secondRowVectors;

  private:
    void Collect();
    bool _collected = false;
};
