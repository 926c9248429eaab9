#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

class AI;
class EnemyStat;
namespace engine {
class Animator;
}

/// Feeds a character's animator every 0.3 s: facing ("Horizontal", "Vertical", kept while stopped) and
/// "Speed"; for an enemy also the triggers "Attack", "Damaged" and "Dead". Stops once the behaviour is
/// gone.
class NPCAnimationHandler : public engine::Component {
  public:
    EH_COMPONENT(NPCAnimationHandler)
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    /// One feed (the schedule runs it; tests may too).
    void Feed();

    engine::Ref<AI> _npc;
    engine::Ref<EnemyStat> _stats;
    engine::Ref<engine::Animator> _animator;
    engine::Vec2 _dir;
    engine::Vec2 _velocity;
    float _movementSpeed = 0.0f;
    bool isEnemy = true;
};
