/*
 * Extends the warrior with an animated wind-up: the trigger is set before the wait, and the
 * inherited Attack strikes after it unless the orc has died meanwhile.
 */
#include "enemies/Orc.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(Orc);

void Orc::Start() {
    Warrior::Start();
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

engine::Coroutine Orc::AttackWait() {
    BeginWindUp(true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Attack_State");
    co_await WindUp();
    if (IsDead()) co_return;
    state = NPCstate::Chasing;
    Attack();
    isStopped = false;
}
