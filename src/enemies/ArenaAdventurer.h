#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/ComponentRegistry.h"

class PlayerStat;
namespace engine {
class Animator;
class Rigidbody2D;
class Transform;
}  // namespace engine

/// A stand-in adventurer for the enemy arenas until the player character lands: walks by the "Move"
/// action, swings at enemies in front by "Attack" (a weapon hit: it wakes them), health full at start.
class ArenaAdventurer : public engine::Component {
  public:
    EH_COMPONENT(ArenaAdventurer)
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    float speed = 4.0f;
    float reach = 1.0f;
    float damage = 12.0f;
    engine::Ref<engine::Transform> body;

  private:
    void Swing();
    engine::Ref<PlayerStat> _stats;
    engine::Ref<engine::Rigidbody2D> _rb;
    engine::Ref<engine::Animator> _animator;
    engine::Vec2 _move;
    engine::Vec2 _facing{1, 0};
};
