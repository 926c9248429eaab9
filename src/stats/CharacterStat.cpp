/*
 * Runs a character's health, damage and effect timing. Update counts down two timers by frame time
 * and ticks the EffectController when the first runs out. TakeDamage turns a hit into lost health
 * through DamageRule, feeds StagerLogic and calls Die. Stagger, death, speed and effect damage are
 * empty hooks here, left to derived classes.
 */
#include "stats/CharacterStat.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/Time.h"
#include "stats/DamageRule.h"
#include "stats/Effect.h"
#include "stats/StatFieldIO.h"

void CharacterStat::Awake() {
    currentHealth = maxHealth;
}

void CharacterStat::Update() {
    // The timer is refilled, not topped up, so a frame ticks effects at most once and a long
    // frame's excess is dropped.
    if (_timeLeft <= 0.0f) {
        EffectController.Tick();
        _timeLeft = TICK_TIME;
    }
    _timeLeft -= engine::Time::deltaTime;
    if (_stager_time_left > 0.0f) _stager_time_left -= engine::Time::deltaTime;
}

void CharacterStat::Fields(engine::FieldVisitor& v) {
    v("characterName", characterName);
    v("level", level);
    v("physicalDamage", physicalDamage);
    v("physicalProtection", physicalProtection);
    v("magicProtection", magicProtection);
    v("magicDamage", magicDamage);
    v("maxHealth", maxHealth);
}

float CharacterStat::GetEffectResult(float, EffectType) {
    return 0.0f;
}

bool CharacterStat::IsEffectApplied(float, EffectType) {
    return true;
}

void CharacterStat::ModifyMovementSpeed(float) {}

void CharacterStat::TakeEffectDamage(float) {}

bool CharacterStat::TakeDamage(float phyDamage, float magDamage) {
    const float physical = DamageRule::Part(phyDamage, physicalProtection.Value());
    const float magical = DamageRule::Part(magDamage, magicProtection.Value());
    // Set before StagerLogic, whose stagger branch needs the timer above 0.
    _stager_time_left = STAGER_TIME;
    // Parts of 7.6 and 2.7 sum to 10.3 and cost 10 health.
    damageReceived = std::trunc(physical + magical);
    StagerLogic(damageReceived);
    currentHealth -= damageReceived;
    if (currentHealth <= 0.0f) Die();
    return true;
}

void CharacterStat::TakeDamage(float phyDamage, float magDamage, std::unique_ptr<Effect>&& effect) {
    // A dodged hit carries no effect, and a dying character takes none.
    if (!TakeDamage(phyDamage, magDamage)) return;
    if (IsDeathStarted()) return;
    EffectController.AddEffect(std::move(effect), this);
}

void CharacterStat::StagerLogic(float damage) {
    _stagerDamage += damage;
    // With maxHealth 100 and a share of 0.25, summed damage of 10, 10 and 5 reaches 25 and
    // staggers.
    if (_stager_time_left > 0.0f && _stagerDamage >= maxHealth * _stagerPercent) {
        Stager();
        _stager_time_left = 0.0f;
        _stagerDamage = 0.0f;
    } else if (_stager_time_left <= 0.0f) {
        _stager_time_left = 0.0f;
        _stagerDamage = 0.0f;
    }
}

void CharacterStat::Stager() {}

void CharacterStat::Die() {}
