/*
 * Samples a character's AI on a timer and copies its facing and speed into animator parameters,
 * while enemy events set triggers as they happen. Start finds the components and connects both
 * paths.
 */
#include "enemies/NPCAnimationHandler.h"

#include <algorithm>

#include "enemies/AI.h"
#include "enemies/Heading.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "stats/EnemyStat.h"

REGISTER_COMPONENT(NPCAnimationHandler);

void NPCAnimationHandler::Fields(engine::FieldVisitor& v) {
    v("isEnemy", isEnemy);
}

void NPCAnimationHandler::Start() {
    _npc = gameObject().GetComponent<AI>();
    _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    _stats = gameObject().GetComponent<EnemyStat>();
    if (isEnemy) {
        auto trigger = [this](const char* name) {
            return [this, name] {
                // The animator is looked up when the event fires, so one that is gone by then is
                // skipped.
                if (engine::Animator* a = _animator.Get()) a->SetTrigger(name);
            };
        };
        if (AI* npc = _npc.Get()) Listen(npc->OnAttacked, trigger("Attack"));
        if (EnemyStat* s = _stats.Get()) {
            Listen(s->onDamaged, trigger("Damaged"));
            Listen(s->onDie, trigger("Dead"));
        }
    }
    InvokeRepeating([this] { Feed(); }, 0.0f, 0.3f);
}

void NPCAnimationHandler::Feed() {
    AI* npc = _npc.Get();
    engine::Animator* a = _animator.Get();
    if (!npc || npc->IsDestroying() || !a) return;
    _dir = npc->GetDirection();
    _velocity = npc->GetVelocity();
    // Taken before _velocity is reduced to a unit vector, which would lose the speed. A velocity
    // of (0.3, 0.4) gives 0.5, and (3, 4) is capped at 1.
    _movementSpeed = std::min(_velocity.Magnitude(), 1.0f);
    _dir = heading::Unit(_dir);
    _velocity = heading::Unit(_velocity);
    if (!npc->IsStopped()) {
        a->SetFloat("Horizontal", _dir.x);
        a->SetFloat("Vertical", _dir.y);
    }
    a->SetFloat("Speed", _movementSpeed);
}
