/*
 * Carries an enemy from its first active frame through hits and effects to its death. The
 * TakeDamage forms lower health, then raise the events that displays listen to, and the forms that
 * end in AfterHit() also flash and sound. A fatal loss leads to Die(), which pays out kills and
 * drops, announces onDie and destroys the component. _isDead is what makes later hits and a second
 * death do nothing.
 */
#include "stats/EnemyStat.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "stats/StatFieldIO.h"

REGISTER_COMPONENT(EnemyStat);

void EnemyStat::Start() {
    currentHealth = maxHealth;
    FindSceneParts();
}

void EnemyStat::Update() {
    if (_isDead) return;
    // Runs before the control check, so a change an effect tick makes to AllowControll is acted on
    // in the same frame.
    CharacterStat::Update();
    if (!AllowControll) {
        if (HasBehaviour()) {
            // Control is taken again each frame while it is off; this flag makes the giving back
            // happen once.
            _hasChanged = true;
            BehaviourStopControl();
        }
    } else if (_hasChanged) {
        BehaviourGiveControl();
        _hasChanged = false;
    }
}

void EnemyStat::Fields(engine::FieldVisitor& v) {
    CharacterStat::Fields(v);
    v("HealthBonus", HealthBonus);
    v("DamageBonus", DamageBonus);
    v("gainedXP", gainedXP);
    v("gainedGold", gainedGold);
    v("coin", coin);
    v("XPOrb", XPOrb);
}

bool EnemyStat::TakeDamage(float phyDamage, float magDamage) {
    if (_isDead) return true;
    CharacterStat::TakeDamage(phyDamage, magDamage);
    onReceivedDamage(damageReceived, false);
    onDamaged();
    AfterHit();
    return true;
}

bool EnemyStat::TakeDamage(float phyDamage, float magDamage, bool isCrit) {
    if (_isDead) return true;
    CharacterStat::TakeDamage(phyDamage, magDamage);
    onReceivedDamage(damageReceived, isCrit);
    onDamaged();
    BehaviourTrigger();
    AfterHit();
    return true;
}

void EnemyStat::TakeDamage(float receivedPhyDmg, float receivedMagDmg, engine::Vec2 bounceDirection,
                           float power) {
    if (_isDead) return;
    CharacterStat::TakeDamage(receivedPhyDmg, receivedMagDmg);
    onReceivedDamage(damageReceived, false);
    PushBody(bounceDirection * power);
    onDamaged();
}

void EnemyStat::TakeDamage(float damage) {
    if (_isDead) return;
    currentHealth -= damage;
    // Death comes before the notifications here, so on a fatal blow listeners hear onDie ahead of
    // onReceivedDamage.
    if (currentHealth <= 0.0f) Die();
    onReceivedDamage(damage, false);
    onDamaged();
    AfterHit();
}

void EnemyStat::AfterHit() {
    StartCoroutine(HitFlash());
    PlayDamageSound();
}

engine::Coroutine EnemyStat::HitFlash() {
    SetFlash(1.0f);
    if (currentHealth <= 0.0f) {
        // The value is cleared first because StopAllCoroutines() also ends earlier flashes still
        // waiting to clear it.
        SetFlash(0.0f);
        StopAllCoroutines();
        co_return;
    }
    co_await engine::WaitForSeconds(0.24f);
    SetFlash(0.0f);
}

float EnemyStat::GetEffectResult(float intensity, EffectType) {
    return intensity;
}

void EnemyStat::TakeEffectDamage(float intensity) {
    // One argument selects the raw form, so effect damage skips protection.
    TakeDamage(intensity);
}

void EnemyStat::ModifyMovementSpeed(float intensity) {
    if (!HasBehaviour()) return;
    if (intensity == 1.0f) {
        BehaviourStopMoving();
    } else if (intensity == 0.0f) {
        BehaviourStartMoving();
    } else if (intensity < 0.0f) {
        BehaviourIncreaseSpeed(-intensity);
    } else {
        BehaviourDecreaseSpeed(intensity);
    }
}

void EnemyStat::Stager() {
    BehaviourStopAttack();
    onDamaged();
}

void EnemyStat::Die() {
    // A second death (a hit landing between the death and the end of the frame) would count, drop and
    // notify twice.
    if (_isDead) return;
    // Set before any callback below, so a hit they cause finds the enemy already dead.
    _isDead = true;
    EffectController.RemoveAll();
    PlayerStat* player = FindPlayer();
    if (player) {
        player->Kills += 1;
        player->OnKillChanged();
    }
    DropPickups();
    if (engine::Random::Value() < 0.25f && player) DropItem(player->level);
    onDie();
    StopBody();
    engine::Destroy(this);
}

void EnemyStat::SetLevel(int newLevel) {
    level = newLevel;
}

// Writes only the fields the scaling filled in. currentHealth is untouched; Start() fills it from
// the new maximum.
void EnemyStat::ApplyScaling(int newLevel, const LevelScaling& scaling) {
    level = newLevel;
    if (scaling.maxHealth) maxHealth = *scaling.maxHealth;
    if (scaling.physicalDamage) physicalDamage.baseValue = *scaling.physicalDamage;
    if (scaling.physicalProtection) physicalProtection.baseValue = *scaling.physicalProtection;
    if (scaling.magicProtection) magicProtection.baseValue = *scaling.magicProtection;
}

PlayerStat* EnemyStat::FindPlayer() {
    return PlayerLocator::Find();
}
