/*
 * Runs the adventurer's vitals, growth and death. Update() settles control, then runs Tick() when
 * the interval is over, which regenerates the vitals and advances the effects. Changes to health,
 * stamina and mana by an amount go through ChangeVital(), which refuses, caps and notifies in one
 * place. Direct hits and effect damage both record their source before the loss, so that Die() can
 * already rely on it. Die() runs its course once and leaves the panel to a later animation event.
 */
#include "stats/PlayerStat.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/RunEnd.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "stats/StatFieldIO.h"

REGISTER_COMPONENT(PlayerStat);

namespace {

// Keeps a vital at the same share of its maximum. A maximum of 0 or less has no share to keep: the vital
// stays, capped at the new maximum.
float Rescale(float vital, float oldMax, float newMax) {
    if (oldMax <= 0.0f) return std::min(vital, newMax);
    // With 50 of 100 and a new maximum of 120 this gives 60.
    return vital / oldMax * newMax;
}

}  // namespace

void PlayerStat::Awake() {
    CharacterStat::Awake();
    // Die() never opens the panel itself; an animation event of this name does, so the name must
    // match the one in the clip.
    engine::AnimationEvents::Register(*this, "OpenDiePanel", [this] { OpenDiePanel(); });
}

void PlayerStat::Start() {
    FindSceneParts();
}

void PlayerStat::Update() {
    // Movement and attack are switched off again each frame while control is gone, but given back
    // once, through _controlTaken. This runs before the tick, so a change made by an effect in
    // Tick() is acted on in the next frame.
    if (!AllowControll) {
        StopPlayerMovement();
        SetAttackAllowed(false);
        _controlTaken = true;
    } else if (_controlTaken) {
        StartPlayerMovement();
        SetAttackAllowed(true);
        _controlTaken = false;
    }
    if (_timeLeft <= 0.0f) Tick();
    _timeLeft -= engine::Time::deltaTime;
}

void PlayerStat::Tick() {
    ModifyHealth(HPRegeneration.Value());
    ModifyStamina(Agility.StaminaRegeniration.Value());
    ModifyMana(Intelligence.ManaRegeniration.Value());
    EffectController.Tick();
    // Set here as well as in ModifyStamina() and ModifyMana(), because both leave the timer alone
    // when they refuse a change.
    _timeLeft = TICK_TIME;
}

void PlayerStat::Fields(engine::FieldVisitor& v) {
    CharacterStat::Fields(v);
    v("attackRange", attackRange);
    v("pushForce", pushForce);
    v("knockBack", knockBack);
    v("attackSpeed", attackSpeed);
    v("blockStrength", blockStrength);
    v("castSpeed", castSpeed);
    v("HPRegeneration", HPRegeneration);
    v("animator", animator);
    v("LevelUpEffect", LevelUpEffect);
    v("textPb", textPb);
    v("Strength", Strength);
    v("Agility", Agility);
    v("Intelligence", Intelligence);
}

void PlayerStat::SkillPoints(int value) {
    _skillPoints = value;
    OnSkillPointGained();
}

void PlayerStat::SetUpPlayerInfo() {
    // Fills the vitals to their maxima without raising any event.
    currentHealth = Strength.MaxHealth.Value();
    _currentStamina = Agility.MaxStamina.Value();
    _currentMana = Intelligence.MaxMana.Value();
}

// Refuses a change as a whole rather than in part: with 5 mana a cost of 8 returns false and
// spends nothing. Gains are capped, so 95 plus 10 under a maximum of 100 gives 100. Listeners are
// told only of accepted changes, and callers can use the result to see whether a cost was paid.
bool PlayerStat::ChangeVital(float& vital, float value, const Stat& maximum, engine::Event<float>& changed) {
    const float next = vital + value;
    if (!(next >= 0.0f)) return false;  // below 0 is refused; so is NaN
    vital = std::min(next, maximum.Value());
    onChangeCallback();
    changed(vital);
    return true;
}

// Stores the value as given, with no cap and no death check; the caller must pass one that fits.
void PlayerStat::SetHealth(float value) {
    currentHealth = value;
    OnHealthChanged(currentHealth);
}

bool PlayerStat::ModifyHealth(float value) {
    if (!ChangeVital(currentHealth, value, Strength.MaxHealth, OnHealthChanged)) return false;
    if (currentHealth <= 0.0f) Die();
    return true;
}

bool PlayerStat::ModifyStamina(float value) {
    if (!ChangeVital(_currentStamina, value, Agility.MaxStamina, OnStaminaChanged)) return false;
    // An accepted change, spending included, restarts the interval, so the next regeneration and
    // effect tick come a full TICK_TIME later.
    _timeLeft = TICK_TIME;
    return true;
}

bool PlayerStat::ModifyMana(float value) {
    if (!ChangeVital(_currentMana, value, Intelligence.MaxMana, OnManaChanged)) return false;
    _timeLeft = TICK_TIME;
    return true;
}

void PlayerStat::GainXP(int gainedXP) {
    // From level 25 on, gains are ignored and nobody is notified.
    if (level > 24) return;
    // Saturating: a run of absurd gains must not overflow.
    _xp = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(_xp) + gainedXP, INT_MIN, INT_MAX));
    // Read before LevelUp() raises the level, since the amount subtracted is the need of the level
    // being left. Against a need of 220, a total of 250 levels up and leaves 30. One call raises
    // at most one level.
    const int need = GetXPToNextLevel(level);
    if (_xp > need) {
        _xp -= need;
        LevelUp();
    }
    onChangeCallback();
    OnXPChanged(static_cast<float>(_xp));
}

void PlayerStat::LevelUp() {
    level += 1;
    _statPoints += 1;
    HighlightStatsButton();
    // A skill point comes at levels 3, 6, 9 and so on, a stat point at every level.
    if (level % 3 == 0) {
        _skillPoints += 1;
        HighlightSkillTreeButton();
    }
    HighlightNavButton();
    PlayLevelUpSound();
    SpawnLevelUpEffect();
}

void PlayerStat::RaiseAttribute(CharacterAttribute& attribute, const Stat& maximum, float& vital,
                                engine::Event<float>& changed, float value) {
    // Must be read before the attribute changes, as the modifier moves the maximum that Rescale()
    // compares with.
    const float oldMax = maximum.Value();
    attribute.ModifyAttribute(StatModifier(value, StatModifierType::Flat));
    vital = Rescale(vital, oldMax, maximum.Value());
    changed(vital);
}

void PlayerStat::AddAttributePoint(StatType type, float value) {
    switch (type) {
        case StatType::Physique:
            RaiseAttribute(Strength, Strength.MaxHealth, currentHealth, OnHealthChanged, value);
            break;
        case StatType::Mind:
            RaiseAttribute(Intelligence, Intelligence.MaxMana, _currentMana, OnManaChanged, value);
            break;
        case StatType::Reaction:
            RaiseAttribute(Agility, Agility.MaxStamina, _currentStamina, OnStaminaChanged, value);
            break;
        case StatType::Will:
            break;
    }
    onChangeCallback();
}

// Spends one earned point for a raise of 1; the form with a value raises the attribute without
// touching the points.
void PlayerStat::AddAttributePoint(StatType type) {
    if (_statPoints <= 0) return;
    _statPoints -= 1;
    AddAttributePoint(type, 1.0f);
}

bool PlayerStat::IsDodged() {
    const float r = engine::Random::Value();
    // The chance is held in percent: 15 dodges on a draw up to 0.15.
    if (r <= Agility.dodgeChance.Value() / 100.0f) {
        OnEvadeTriggered();
        return true;
    }
    return false;
}

bool PlayerStat::TakeDamage(float phyDamage, float magDamage) {
    // Both shorter forms end in the one with a source, passing an empty DamageSource as the cause.
    return TakeDamage(phyDamage, magDamage, false, DamageSource{});
}

bool PlayerStat::TakeDamage(float phyDamage, float magDamage, bool, const DamageSource& source) {
    // The victory panel is counting: the run is over and nothing may hurt the adventurer any more.
    if (RunEnd::IsVictory()) return false;
    if (IsDodged()) return false;
    const float before = currentHealth;
    // Named before the loss, so a death it causes already knows its cause; a hit that took nothing
    // leaves the last cause as it was.
    const DamageSource previous = _lastDamageSource;
    _lastDamageSource = source;
    CharacterStat::TakeDamage(phyDamage, magDamage);
    // Written as a negation so that a NaN health also counts as no loss.
    if (!(currentHealth < before)) _lastDamageSource = previous;
    OnHealthChanged(currentHealth);
    SetAnimatorTrigger("Taking Dmg");
    if (currentHealth > 0.0f) ShakeScreen(0.17f, 1.0f);
    return true;
}

bool PlayerStat::TakeDamage(float phyDamage, float magDamage, bool crit) {
    return TakeDamage(phyDamage, magDamage, crit, DamageSource{});
}

// Resistances are shares, not percents: 0.25 turns an intensity of 8 into 6, and 1 cancels it.
// Types without a case here pass through unchanged.
float PlayerStat::GetEffectResult(float intensity, EffectType effectType) {
    const Stat* resistance = nullptr;
    switch (effectType) {
        case EffectType::Poison:
            resistance = &Strength.PoisonResistance;
            break;
        case EffectType::Stun:
            resistance = &Strength.DazeResistance;
            break;
        case EffectType::Bleed:
            resistance = &Strength.BleedResistance;
            break;
        case EffectType::Fire:
            resistance = &Intelligence.FireResistance;
            break;
        case EffectType::Freeze:
            resistance = &Intelligence.FreezeResistance;
            break;
        case EffectType::Curse:
            resistance = &Intelligence.CurseResistance;
            break;
        default:
            return intensity;
    }
    return (1.0f - resistance->Value()) * intensity;
}

void PlayerStat::TakeEffectDamage(float intensity) {
    TakeEffectDamage(intensity, DamageSource{});
}

// Goes straight to ModifyHealth(), so there is no dodge roll. The cause is set first and put back
// when no health was lost, as for direct hits.
void PlayerStat::TakeEffectDamage(float intensity, const DamageSource& source) {
    if (RunEnd::IsVictory()) return;
    const float before = currentHealth;
    const DamageSource previous = _lastDamageSource;
    _lastDamageSource = source;
    ModifyHealth(-intensity);
    if (!(currentHealth < before)) _lastDamageSource = previous;
    OnHealthChanged(currentHealth);
    SetAnimatorTrigger("Taking Dmg");
    ShakeScreen(0.17f, 1.0f);
}

void PlayerStat::ModifyMovementSpeed(float intensity) {
    if (intensity == 1.0f) {
        StopPlayerMovement();
    } else if (intensity == 0.0f) {
        StartPlayerMovement();
    } else if (intensity < 0.0f) {
        IncreasePlayerSpeed(-intensity);
    } else {
        DecreasePlayerSpeed(intensity);
    }
}

void PlayerStat::Die() {
    if (_isDeathStarted) return;
    // A victory already claimed the end of the run; otherwise the death claims it, and no victory
    // panel opens afterwards.
    if (!RunEnd::Claim(RunEnd::Kind::Death) && RunEnd::IsVictory()) return;
    StopPlayerMovement();
    ZoomCameraIn();
    // Slow motion lasts until OpenDiePanel() sets the scale back to 1.
    engine::Time::timeScale = 0.35f;
    _isDeathStarted = true;
    SetAnimatorTrigger("Die");
    // Layer 2 is the one ray casts ignore; untagged, enemies and triggers no longer find the adventurer.
    gameObject().SetLayer(2);
    gameObject().tag = "Untagged";
    // Ten renown per kill, so 12 kills add 120; the guard at the top keeps it from being paid
    // twice.
    AddRenown(static_cast<float>(Kills) * 10.0f);
}

void PlayerStat::OpenDiePanel() {
    engine::Time::timeScale = 1.0f;
    HideFaceElements();
    StartDiePanel();
}

bool PlayerStat::IsCriticalHit() {
    return engine::Random::Value() <= Agility.CritChance.Value() / 100.0f;
}

std::pair<float, bool> PlayerStat::GetPhysicalCritDamage() {
    const bool crit = IsCriticalHit();
    float damage = physicalDamage.Value();
    // The crit value is the extra share: 0.5 turns 20 into 30. The flag is returned too, so the
    // caller can pass it on with the hit.
    if (crit) damage *= 1.0f + Strength.CritDamage.Value();
    return {damage, crit};
}

std::pair<float, bool> PlayerStat::GetMagicalCritDamage() {
    const bool crit = IsCriticalHit();
    float damage = physicalDamage.Value();
    if (crit) damage *= 1.0f + Intelligence.MagicalCrit.Value();
    return {damage, crit};
}

bool PlayerStat::MeetsAttributeRequirements(float requiredAgility, float requiredStrength,
                                            float requiredIntelligence) const {
    // All three must hold, and a value equal to the requirement is enough.
    return Agility.GetBaseValue() >= requiredAgility && Strength.GetBaseValue() >= requiredStrength &&
           Intelligence.GetBaseValue() >= requiredIntelligence;
}
