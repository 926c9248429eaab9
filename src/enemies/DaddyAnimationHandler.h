#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

class EnemyStat;
class GolemBoss;
namespace engine {
class Animator;
}

/// The golem's animation feed: its notifications as triggers ("Attack1".., "AttackRange",
/// "ChangeStage", "Land", "Dead") and, every 0.3 s, "Horizontal" (while walking or aiming a ranged
/// attack) and "Speed". Stops once the behaviour is gone.
class DaddyAnimationHandler : public engine::Component {
  public:
    EH_COMPONENT(DaddyAnimationHandler)
    void Start() override;
    void Feed();

    engine::Ref<GolemBoss> _npc;
    engine::Ref<EnemyStat> _stats;
    engine::Ref<engine::Animator> _animator;
    engine::Vec2 _dir;
    engine::Vec2 _velocity;
    float _movementSpeed = 0.0f;
};
