#pragma once
#include "enemies/Warrior.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

/// A warrior whose blow may poison and who rolls away after striking, idle for waitTime before it may
/// wind up again. Its statistics must be goblin statistics (they carry the poison).
class Goblin : public Warrior {
  public:
    EH_COMPONENT(Goblin)
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
    void StateWaiting() override;
    void StateIDLE() override;
    void Attack() override;
    /// Pushes the body once along d and starts the recovery.
    void Roll(engine::Vec2 d);
    engine::Coroutine EnemyWait();

    float RollForce = 400.0f;
    engine::Ref<engine::Animator> animator;
};
