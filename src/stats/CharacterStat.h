#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "stats/EffectController.h"
#include "stats/DamageSource.h"
#include "stats/EffectType.h"
#include "stats/Stat.h"

class Effect;

/// Statistics shared by the adventurer and every enemy: health, the four combat statistics, the damage
/// rule (protection, truncation to whole points), the stagger accumulator, death, and the one-second
/// tick that drives status effects.
class CharacterStat : public engine::Component {
  public:
    static constexpr float TICK_TIME = 1.0f;
    static constexpr float STAGER_TIME = 1.0f;

    /// Health starts full once the scene data is in.
    void Awake() override;
    /// Counts the tick and the stagger timer down by the frame time.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Intensity after resistances; 0 in the base.
    virtual float GetEffectResult(float intensity, EffectType effectType);
    /// Whether an effect takes hold; every character says yes (sources roll their own chance).
    virtual bool IsEffectApplied(float chance, EffectType effectType);
    /// 1 stops, 0 moves again, -v adds v times the base speed, other v slows by that share.
    virtual void ModifyMovementSpeed(float intensity);
    virtual void TakeEffectDamage(float intensity);
    /// The same, naming the effect that does it; characters that keep no record take the plain form.
    virtual void TakeEffectDamage(float intensity, const DamageSource& source) {
        (void)source;
        TakeEffectDamage(intensity);
    }
    /// The damage rule: each part reduced by its protection, the sum truncated toward zero, the stagger
    /// accumulator fed, health lowered, Die() at 0 or less. Always true here.
    virtual bool TakeDamage(float phyDamage, float magDamage);
    /// A hit that carries a status effect copy: handed to the effects only when the hit landed and the
    /// character is not dying (then the copy stays with the caller).
    virtual void TakeDamage(float phyDamage, float magDamage, std::unique_ptr<Effect>&& effect);
    virtual void StagerLogic(float damage);
    virtual void Stager();
    virtual void Die();
    /// True once the death steps have begun; later hits change nothing.
    virtual bool IsDeathStarted() const { return false; }

    const std::string& CharacterName() const { return characterName; }
    void SetName(std::string name) { characterName = std::move(name); }
    int Level() const { return level; }
    void Level(int value) { level = value; }
    float CurrentHealth() const { return currentHealth; }
    void CurrentHealth(float value) { currentHealth = value; }
    float MaxHealth() const { return maxHealth; }
    void MaxHealth(float value) { maxHealth = value; }
    Stat& PhysicalDamage() { return physicalDamage; }
    Stat& PhysicalProtection() { return physicalProtection; }
    Stat& MagicDamage() { return magicDamage; }
    Stat& MagicProtection() { return magicProtection; }

    std::string characterName;
    int level = 1;
    Stat physicalDamage;
    Stat physicalProtection;
    Stat magicProtection;
    Stat magicDamage;
    float maxHealth = 100.0f;
    float currentHealth = 100.0f;
    float damageReceived = 0.0f;
    bool AllowControll = true;
    /// The character's active status effects; ticked once per second by Update.
    ::EffectController EffectController;

  protected:
    float _timeLeft = TICK_TIME;
    float _stager_time_left = 0.0f;
    float _stagerDamage = 0.0f;
    float _stagerPercent = 0.25f;
};
