#include "enemies/Orc.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(Orc);

void Orc::Start() {
    Warrior::Start();
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

engine::Coroutine Orc::AttackWait() {
    isStopped = true;
    isAttack = true;
    _attackPosition = Position() + ToTarget() * attackRange;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Attack_State");
    Say("winds up");
    co_await engine::WaitForSeconds(attackCoolDown);
    if (IsDead()) co_return;
    OnAttacked();
    co_await engine::WaitForSeconds(attackDuration);
    if (IsDead()) co_return;
    state = NPCstate::Chasing;
    Attack();
    isStopped = false;
}
