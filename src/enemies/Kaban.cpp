/*
 * Runs the boar's charge through flags that coroutines, physics steps and frames hand to each
 * other. AttackWait winds up and calls Attack, which fixes a direction, opens the hit area and
 * starts two timers; FixedUpdate then moves the body while _isRage is set. The charge ends when
 * ChargeTimer runs out or when KabanArea calls EndCharge, and both leave _hit and _hitPlayer for
 * the next Update. That Update closes the hit area and, unless the player was hit, starts Stun.
 * StopEnemyAttack clears the flags directly and so skips the stun.
 */
#include "enemies/Kaban.h"

#include "enemies/EnemyEvents.h"
#include "enemies/EnemyFields.h"
#include "enemies/Heading.h"
#include "enemies/KabanArea.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldRules.h"
#include "stats/EnemyStat.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(Kaban);

void Kaban::Fields(engine::FieldVisitor& v) {
    EnemyAI::Fields(v);
    PositiveField(v, "rageSpeed", rageSpeed);
    PositiveField(v, "stunTime", stunTime);
    PositiveField(v, "RageLength", RageLength);
    v("_damageAreaCollider1", _damageAreaCollider1);
    v("kabanArea1", kabanArea1);
}

void Kaban::Start() {
    EnemyAI::Start();
    _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    // Without a target at this moment targetCollider stays empty, and Attack aims at
    // TargetPosition() instead of the collider's centre.
    if (engine::GameObject* t = target.Get()) targetCollider = t->GetComponent<engine::Collider2D>();
    ogreCollider = _collider;
    SetHitArea(false);
}

void Kaban::SetHitArea(bool on) {
    if (engine::CapsuleCollider2D* area = _damageAreaCollider1.Get()) area->SetEnabled(on);
}

void Kaban::SetFlag(const char* name, bool value) {
    if (engine::Animator* a = _animator.Get()) a->SetBool(name, value);
}

void Kaban::Trigger(const char* name) {
    if (engine::Animator* a = _animator.Get()) a->SetTrigger(name);
}

engine::Coroutine Kaban::AttackWait() {
    BeginWindUp(false);
    co_await WindUp();
    // The boar may die during the wind-up, so death is checked again after the wait.
    if (IsDead()) co_return;
    Attack();
    isStopped = false;
}

void Kaban::Attack() {
    if (_isRage || _preparing || IsDead()) return;
    const engine::Vec2 from = ColliderCentre();
    const engine::Collider2D* player = targetCollider.Get();
    const engine::Vec2 to = player ? heading::Flat(player->bounds().center) : TargetPosition();
    // A unit direction, aimed once and not corrected later: from (1, 1) to (4, 5) gives (0.6,
    // 0.8). It is zero when the two centres coincide.
    _position = heading::Unit(to - from);
    SetHitArea(true);
    _grace = StartCoroutine(WallGrace());
    _timer = StartCoroutine(ChargeTimer());
    Say("charges");
}

engine::Coroutine Kaban::WallGrace() {
    if (KabanArea* area = kabanArea1.Get()) area->IgnoreWalls = true;
    co_await engine::WaitForSeconds(1.0f);
    if (KabanArea* area = kabanArea1.Get()) area->IgnoreWalls = false;
}

// Marks the charge as running and, if nothing ends it within RageLength seconds, ends it as a miss
// with the same flags a wall crash leaves.
engine::Coroutine Kaban::ChargeTimer() {
    if (_isRage) co_return;
    _isRage = true;
    co_await engine::WaitForSeconds(RageLength);
    if (IsDead()) co_return;
    Trigger("Crash");
    SetFlag("HitPlayer", false);
    _hit = true;
    _hitPlayer = false;
    isAttack = true;
    state = NPCstate::Chasing;
    Say("charge ends: out of breath");
    // The rest of the brute's sequences; this one ends here.
    StopCoroutine(_grace);
    // With a RageLength under one second WallGrace is stopped before it can clear this flag, so it
    // is cleared here.
    if (KabanArea* area = kabanArea1.Get()) area->IgnoreWalls = false;
}

void Kaban::StopChargeSequences() {
    StopCoroutine(_timer);
    StopCoroutine(_grace);
    if (KabanArea* area = kabanArea1.Get()) area->IgnoreWalls = false;
}

void Kaban::EndCharge(bool hitPlayer, engine::Collider2D* player, float phy, float mag) {
    // _hit stays set until the next Update, so a second contact before then cannot hurt the player
    // or end the charge twice.
    if (!_isRage || _hit || IsDead()) return;
    if (hitPlayer && player) {
        if (auto* victim = player->gameObject().GetComponentInParent<IDamaged>()) {
            // A player is announced through playerHit before the damage and also gets a
            // DamageSource; another victim only gets the two amounts.
            if (auto* hurt = dynamic_cast<PlayerStat*>(victim)) {
                EnemyEvents::playerHit()(TypeName(), stats ? std::string_view(stats->characterName) : "");
                hurt->TakeDamage(phy, mag, false, DamageSource{"enemy", stats ? stats->characterName : std::string(TypeName())});
            } else {
                victim->TakeDamage(phy, mag);
            }
        }
    }
    Trigger("Crash");
    SetFlag("HitPlayer", hitPlayer);
    _hit = true;
    _hitPlayer = hitPlayer;
    isAttack = true;
    state = NPCstate::Chasing;
    Say(hitPlayer ? "charge ends: hits the player" : "charge ends: crashes into a wall");
    StopChargeSequences();
}

void Kaban::Smash(engine::Collider2D& object, float phy, float mag) {
    if (!_isRage || IsDead()) return;
    if (auto* victim = object.gameObject().GetComponentInParent<IDamaged>()) {
        victim->TakeDamage(phy, mag);
        Say("smashes " + object.gameObject().name);
    }
}

void Kaban::Update() {
    if (IsDead()) return;
    AI::Update();
    // From here the end of a charge is handled once: _hit is cleared, and isAttack, which the
    // ending set, is released now after a player hit or by Stun after a miss.
    if (!_hit) return;
    SetHitArea(false);
    _isRage = false;
    _hit = false;
    if (_hitPlayer) {
        isAttack = false;
    } else {
        _stun = StartCoroutine(Stun());
    }
}

void Kaban::FixedUpdate() {
    if (IsDead()) return;
    // The charge moves the body on the physics step, so no frame's share of it is lost.
    if (_isRage && !_hit) {
        if (engine::Rigidbody2D* body = rb.Get())
            body->MovePosition(body->position() + _position * (rageSpeed * engine::Time::fixedDeltaTime));
    }
    EnemyAI::FixedUpdate();
}

engine::Coroutine Kaban::Stun() {
    SetFlag("Stunned", true);
    isStopped = true;
    Say("stunned");
    co_await engine::WaitForSeconds(stunTime);
    if (IsDead()) co_return;
    isAttack = false;
    SetFlag("Stunned", false);
    isStopped = false;
    state = NPCstate::Chasing;
    Say("recovers");
}

void Kaban::StopEnemyAttack() {
    // Read before the base call, so it tells whether a charge was running when the stagger came.
    const bool charging = _isRage;
    EnemyAI::StopEnemyAttack();
    if (IsDead()) return;
    // A stagger ends a charge at once, without a stun, and frees a stunned boar.
    if (charging) {
        SetHitArea(false);
        _isRage = false;
        // Clearing _hit keeps the next Update from treating a charge that had just ended as a miss
        // and starting Stun.
        _hit = false;
        Say("charge ends: staggered");
    }
    if (KabanArea* area = kabanArea1.Get()) area->IgnoreWalls = false;
    SetFlag("Stunned", false);
}

void Kaban::Die() {
    SetHitArea(false);
    if (engine::CapsuleCollider2D* area = _damageAreaCollider1.Get()) {
        if (&area->gameObject() != &gameObject()) area->gameObject().SetActive(false);
    }
    ShedBodyParts();
    AI::Die();
}
