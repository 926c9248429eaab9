#pragma once
#include "enemies/Warrior.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

/// A warrior whose wind-up shows ("Attack_State") and whose chase after the blow keeps its follow target.
class Orc : public Warrior {
  public:
    EH_COMPONENT(Orc)
    void Start() override;
    engine::Coroutine AttackWait() override;

    engine::Ref<engine::Animator> animator;
};
