/*
 * Passes the golem's behaviour to the animator by two routes: Start subscribes to one-off
 * notifications and turns them into triggers, and Feed samples heading and speed on a timer.
 * Handlers fetch the animator again at each call and skip it when it is gone.
 */
#include "enemies/DaddyAnimationHandler.h"

#include <algorithm>
#include <string>

#include "enemies/GolemBoss.h"
#include "enemies/Heading.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(DaddyAnimationHandler);

void DaddyAnimationHandler::Start() {
    _npc = gameObject().GetComponent<GolemBoss>();
    _stats = gameObject().GetComponent<EnemyStat>();
    _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    // The returned handler keeps only the pointer to the name, so pass string literals, which
    // outlive the subscription.
    auto trigger = [this](const char* name) {
        return [this, name] {
            if (engine::Animator* a = _animator.Get()) a->SetTrigger(name);
        };
    };
    if (GolemBoss* golem = _npc.Get()) {
        Listen(golem->onAttack, [this](int i) {
            if (engine::Animator* a = _animator.Get()) a->SetTrigger("Attack" + std::to_string(i));
        });
        Listen(golem->onRangeAttack, trigger("AttackRange"));
        Listen(golem->onStageChanged, trigger("ChangeStage"));
        Listen(golem->onLand, trigger("Land"));
    }
    if (EnemyStat* s = _stats.Get()) Listen(s->onDie, trigger("Dead"));
    InvokeRepeating([this] { Feed(); }, 0.0f, 0.3f);
}

void DaddyAnimationHandler::Feed() {
    GolemBoss* golem = _npc.Get();
    engine::Animator* a = _animator.Get();
    if (!golem || golem->IsDestroying() || !a) return;
    _dir = heading::Unit(golem->GetDirection());
    _velocity = golem->GetVelocity();
    // Taken before the velocity is made a unit vector: (0.3, 0) gives 0.3 and (3, 4) gives 1,
    // whereas afterwards slow and fast would read alike.
    _movementSpeed = std::min(_velocity.Magnitude(), 1.0f);
    _velocity = heading::Unit(_velocity);
    if (!golem->IsStopped() || golem->IsRange) a->SetFloat("Horizontal", _dir.x);
    a->SetFloat("Speed", _movementSpeed);
}
