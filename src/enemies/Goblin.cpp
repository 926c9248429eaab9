/*
 * Extends the warrior's blow with poison and a retreat. Attack strikes, draws for poison per
 * collider, sets IDLE and calls Roll; Roll starts EnemyWait, which after waitTime restores the
 * chase and clears isAttack.
 */
#include "enemies/Goblin.h"

#include <memory>
#include "enemies/EnemyFields.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldRules.h"
#include "stats/Effect.h"
#include "stats/GoblinStat.h"

REGISTER_COMPONENT(Goblin);

void Goblin::Fields(engine::FieldVisitor& v) {
    Warrior::Fields(v);
    PositiveField(v, "RollForce", RollForce);
}

void Goblin::Start() {
    Warrior::Start();
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void Goblin::StateWaiting() {
    isStopped = true;
    if (!_isTriggered) Notice();
}

void Goblin::StateIDLE() {
    if (engine::Animator* a = animator.Get()) a->SetFloat("Speed", 0.0f);
}

void Goblin::Attack() {
    Strike();
    const auto* goblin = dynamic_cast<const GoblinStat*>(stats.Get());
    for (engine::Collider2D* c : _struck) {
        // Every collider caught draws, whether or not it can be poisoned.
        const float draw = engine::Random::Value();
        // With a chance of 0.25 a draw of 0.1 poisons and 0.25 does not; a chance of 0 never does.
        if (!goblin || !goblin->PoisonEffect || draw >= goblin->PoisonChance) continue;
        auto* victim = c->gameObject().GetComponentInParent<CharacterStat>();
        if (!victim || victim == stats.Get()) continue;
        // Each victim gets its own clone, leaving the effect held by the statistics untouched.
        victim->EffectController.AddEffect(goblin->PoisonEffect->Clone(), victim);
        Say("poisons " + c->gameObject().name);
    }
    // Without a target this is the zero vector: Roll then pushes nothing but still starts the
    // recovery.
    const engine::Vec2 away = target ? -(TargetPosition() - Position()) : engine::Vec2{};
    state = NPCstate::IDLE;
    Roll(away);
}

void Goblin::Roll(engine::Vec2 d) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Roll");
    direction = d;
    const float m = d.Magnitude();
    // Guards the division by m. The push has the same strength at any distance: 300000 for a
    // RollForce of 400.
    if (engine::Rigidbody2D* body = rb.Get(); body && m > 0.00001f)
        body->AddForce(d / m * (750.0f * RollForce));
    Say("rolls away");
    StartCoroutine(EnemyWait());
}

engine::Coroutine Goblin::EnemyWait() {
    co_await engine::WaitForSeconds(waitTime);
    // The goblin may have died during the wait, and must not be set chasing again.
    if (IsDead()) co_return;
    state = NPCstate::Chasing;
    followPos = target;
    direction = nextPointDir;
    isAttack = false;
}
