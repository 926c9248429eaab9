/*
 * Runs an enemy as a state machine: each physics step FixedUpdate calls the handler of the current
 * state, and the handlers set the state for the next step. Waiting leads to Chasing by sight or by
 * a hit, Chasing to Attacking within range, and the AttackWait coroutine leads back to Chasing.
 * The handlers, the coroutines and the calls from the statistics share state, isStopped, isAttack
 * and followPos, so a change to one must leave the others consistent. IsDead guards the steps, and
 * the coroutines test it again after their waits.
 */
#include "enemies/EnemyAI.h"

#include <string>
#include "enemies/EnemyFields.h"

#include "enemies/EnemyEvents.h"
#include "enemies/EnemyTarget.h"
#include "enemies/Heading.h"
#include "enemies/SurroundPositions.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/FieldRules.h"
#include "stats/EnemyStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(EnemyAI);

void EnemyAI::Fields(engine::FieldVisitor& v) {
    AI::Fields(v);
    PositiveField(v, "attackRadius", attackRadius);
    PositiveField(v, "attackRange", attackRange);
}

void EnemyAI::Start() {
    AI::Start();
    if (engine::GameObject* player = target.Get())
        playerPositions = player->GetComponent<SurroundPositions>();
    stats = gameObject().GetComponent<EnemyStat>();
    if (EnemyStat* s = stats.Get()) Listen(s->onDie, [this] { Die(); });
    state = NPCstate::Waiting;
    // _saidState starts at -1, so this first call sees a change and can report Waiting.
    SayState();
}

// Without statistics only _gone can make this true.
bool EnemyAI::IsDead() const {
    if (_gone) return true;
    const EnemyStat* s = stats.Get();
    return s && s->IsDeathStarted();
}

void EnemyAI::Update() {
    if (IsDead()) return;
    AI::Update();
}

// Hanging walks to the fixed followPosition; the other states track the object in followPos, which
// may move between requests. Without a target no path is requested, even when Hanging.
void EnemyAI::UpdatePath() {
    if (IsDead() || !target) return;
    if (state == NPCstate::Hanging) {
        RequestPath(followPosition);
    } else if (engine::GameObject* f = followPos.Get()) {
        RequestPath(f->transform().position());
    }
}

void EnemyAI::FixedUpdate() {
    if (IsDead()) return;
    switch (state) {
        case NPCstate::Chasing:
            StateChasing();
            break;
        case NPCstate::Attacking:
            StateAttack();
            break;
        case NPCstate::Hanging:
            StateHanging();
            break;
        case NPCstate::Waiting:
            StateWaiting();
            break;
        case NPCstate::IDLE:
            StateIDLE();
            break;
    }
    // Reported after the handler, so a change made during this step is logged in the same step.
    SayState();
}

void EnemyAI::StateWaiting() {
    isStopped = true;
    if (!_isTriggered) {
        Notice();
        return;
    }
    // An enemy that is already triggered, such as one arriving from Hanging, passes through
    // Waiting in one step and chases again.
    isStopped = false;
    state = NPCstate::Chasing;
    followPos = target;
}

void EnemyAI::Notice() {
    engine::GameObject* t = target.Get();
    if (!t) return;
    // The comparison is strict: a player at exactly detectionRange is not noticed.
    if (engine::Vec2::Distance(Position(), heading::Flat(t->transform().position())) < detectionRange) {
        state = NPCstate::Chasing;
        _isTriggered = true;
        followPos = target;
        isStopped = false;
        Say("notices the player");
    }
}

void EnemyAI::StateChasing() {
    if (!target) return;
    AI::StateChasing();
    // The distance is measured to followPos, which need not be the player, and the limit is
    // inclusive: with attackRange 2, a distance of exactly 2 attacks.
    engine::GameObject* f = followPos.Get();
    if (f && engine::Vec2::Distance(Position(), heading::Flat(f->transform().position())) <= attackRange)
        state = NPCstate::Attacking;
}

void EnemyAI::StateAttack() {
    // The state stays Attacking through the wind-up, so this runs on many steps; isAttack, set by
    // BeginWindUp, keeps them from starting further sequences.
    if (!isAttack) StartCoroutine(AttackWait());
}

void EnemyAI::StateHanging() {
    if (!HasPath()) return;
    // Arrival is within 1 unit of the collider's centre, or at the path's end, which covers a
    // point that the path cannot get that near to.
    if (engine::Vec2::Distance(ColliderCentre(), heading::Flat(followPosition)) < 1.0f || reachedEnd) {
        isStopped = true;
        state = NPCstate::Waiting;
        return;
    }
    if (!isStopped) Walk(direction, movementSpeed);
}

void EnemyAI::BeginWindUp(bool aim) {
    isStopped = true;
    isAttack = true;
    // Fixed now, so later movement of the target does not shift it. From (0, 0) towards a target
    // at (3, 4) with attackRange 2 it is (1.2, 1.6); without a target it is the enemy's own
    // position.
    if (aim) _attackPosition = Position() + ToTarget() * attackRange;
    Say("winds up");
}

// attackCoolDown is waited before the notification, so here it sets the length of the wind-up. The
// co_return ends only this coroutine, so callers must test IsDead themselves after awaiting it.
engine::Coroutine EnemyAI::WindUp() {
    co_await engine::WaitForSeconds(attackCoolDown);
    if (IsDead()) co_return;
    OnAttacked();
    co_await engine::WaitForSeconds(attackDuration);
}

engine::Coroutine EnemyAI::AttackWait() {
    BeginWindUp(true);
    co_await WindUp();
    if (IsDead()) co_return;
    // Set before Attack, so an override that chooses another state keeps its choice; isStopped,
    // however, is cleared after it.
    state = NPCstate::Chasing;
    followPos = target;
    Attack();
    isStopped = false;
}

void EnemyAI::TriggerEnemy() {
    // Only the first wake counts, so later hits do not disturb an attack or a walk in progress.
    if (!target || _isTriggered || IsDead()) return;
    state = NPCstate::Chasing;
    _isTriggered = true;
    followPos = target;
    isStopped = false;
    Say("woken by a hit");
}

void EnemyAI::DisableControll() {
    if (IsDead()) return;
    // The base handler for IDLE is empty, so the enemy neither walks nor looks for the player
    // until another call changes the state.
    state = NPCstate::IDLE;
}

void EnemyAI::EnableControll() {
    if (IsDead()) return;
    state = NPCstate::Chasing;
    followPos = target;
}

void EnemyAI::StopEnemyAttack() {
    // Runs even for a dead enemy, so no pending sequence carries on. A cancelled AttackWait never
    // reaches its own ending, so the fields are restored below; with isAttack left true,
    // StateAttack would start no new attack.
    StopAllCoroutines();
    if (IsDead()) return;
    state = NPCstate::Chasing;
    isStopped = false;
    isAttack = false;
    followPos = target;
    Say("staggered");
}

void EnemyAI::BehaviourStopControl() {
    if (IsDead()) return;
    StopMoving();
    DisableControll();
}

void EnemyAI::BehaviourGiveControl() {
    if (IsDead()) return;
    StartMoving();
    EnableControll();
}

void EnemyAI::BehaviourStopMoving() {
    if (!IsDead()) StopMoving();
}

void EnemyAI::BehaviourStartMoving() {
    if (!IsDead()) StartMoving();
}

void EnemyAI::BehaviourIncreaseSpeed(float percent) {
    IncreaseMovementSpeed(percent);
}

void EnemyAI::BehaviourDecreaseSpeed(float percent) {
    DecreaseMovementSpeed(percent);
}

bool EnemyAI::IsPositionAvailable(engine::Vec2 point) {
    const engine::GridGraph* graph = engine::NavGrid::ActiveGraph();
    if (!graph) return false;
    const engine::NearestNode node = graph->GetNearest(engine::Vec3{point.x, point.y, 0.0f});
    return node.found && graph->IsWalkable(node.x, node.y);
}

// Falling back to the own position makes the offset to a missing target zero.
engine::Vec2 EnemyAI::TargetPosition() const {
    if (engine::GameObject* t = target.Get()) return heading::Flat(t->transform().position());
    return Position();
}

engine::Vec2 EnemyAI::ToTarget() const {
    if (!target) return {};
    return heading::Unit(TargetPosition() - Position());
}

bool EnemyAI::HitCollider(engine::Collider2D& collider, float phy, float mag) {
    engine::GameObject& other = collider.gameObject();
    if (&other == &gameObject() || other.transform().IsChildOf(&transform())) return false;
    IDamaged* victim = other.GetComponentInParent<IDamaged>();
    // Also refuses a collider outside this object's children whose damage interface is this
    // enemy's own statistics.
    if (!victim || victim == static_cast<IDamaged*>(stats.Get())) return false;
    if (auto* player = dynamic_cast<PlayerStat*>(victim)) {
        // Raised first, so listeners know who struck before the damage takes effect.
        EnemyEvents::playerHit()(TypeName(), stats ? std::string_view(stats->characterName) : "");
        player->TakeDamage(phy, mag, false, DamageSource{"enemy", stats ? stats->characterName : std::string(TypeName())});
        return true;
    }
    victim->TakeDamage(phy, mag);
    return true;
}

// The result counts colliders found, not victims hurt: three in the circle, one of them the
// enemy's own, return 3 while at most two are damaged. Without statistics both damages are 0.
int EnemyAI::HitCircle(engine::Vec2 centre, float radius, uint32_t layers) {
    const float phy = stats ? stats->physicalDamage.Value() : 0.0f;
    const float mag = stats ? stats->magicDamage.Value() : 0.0f;
    _struck = engine::Physics2D::OverlapCircleAll(centre, radius, layers);
    std::string hit;
    for (engine::Collider2D* c : _struck) {
        if (HitCollider(*c, phy, mag)) hit += (hit.empty() ? "" : ", ") + c->gameObject().name;
    }
    if (engine::Log::Enabled(engine::LogLevel::Trace))
        Say(hit.empty() ? std::string("misses")
                        : "hits " + hit + " for " + std::to_string(static_cast<int>(phy + mag)));
    return static_cast<int>(_struck.size());
}

const char* EnemyAI::Who() const {
    return TypeName();
}

void EnemyAI::Say(std::string_view what) const {
    EnemyEvents::Log(name().c_str(), what);
}

void EnemyAI::SayState() const {
    if (state == _saidState || _quietStates) return;
    if (!engine::Log::Enabled(engine::LogLevel::Trace)) {
        // Recorded even with tracing off, so switching it on later does not report an old change.
        const_cast<EnemyAI*>(this)->_saidState = state;
        return;
    }
    const_cast<EnemyAI*>(this)->_saidState = state;
    // The state's number is used as an index, so the names must be listed in the order of the
    // enum's values, from 0.
    Say(std::string("state ") +
        std::string(engine::EnumNames<NPCstate>::values[static_cast<int>(state)].second));
}

void EnemyAI::ShedBodyParts() {
    // By registered type name: some of these parts belong to folders above this one.
    static constexpr std::string_view kCorpseDrops[] = {
        "FloatingNumber",      "CapsuleCollider2D",    "Rigidbody2D", "Seeker",
        "NPCAnimationHandler", "DynamicLayerRenderer", "AudioSource"};
    // Looks only at this object's own components and compares exact type names, so a derived type
    // registered under another name stays.
    for (const auto& c : gameObject().components()) {
        const std::string_view type = c->TypeName();
        for (std::string_view drop : kCorpseDrops) {
            if (type == drop) engine::Destroy(c.get());
        }
    }
}
