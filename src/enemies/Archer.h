#pragma once
#include "enemies/EnemyAI.h"

namespace engine {
class Template;
}

/// Shoots arrows from a distance when it has a line to the player within range (walls do not block
/// the check; the arrow's own flight decides what it hits), then runs to another spot on its side.
class Archer : public EnemyAI {
  public:
    EH_COMPONENT(Archer)
    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
    void StateChasing() override;
    void Attack() override;
    /// A ray along _shootDir of length attackRange, on the layer "Player" only, hits something.
    bool CheckTarget() const;
    void MoveRandomly();
    engine::Coroutine MoveWait(float seconds);

    engine::Vec3 _shootDir;
    engine::Ref<engine::Collider2D> _playerCollider;
    const engine::Template* arrow = nullptr;
};
