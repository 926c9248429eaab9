#pragma once
#include <memory>
#include <string>
#include <utility>
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "stats/AgilityAttribute.h"
#include "stats/CharacterStat.h"
#include "stats/ExperienceTable.h"
#include "stats/IDamaged.h"
#include "stats/ITraitReqired.h"
#include "stats/IntelligenceAttribute.h"
#include "stats/Stat.h"
#include "stats/StatType.h"
#include "stats/StrengthAttribute.h"
#include "stats/TraitCarrier.h"

/// The adventurer's statistics: the three attributes, mana and stamina beside health, the once-per-second
/// regeneration (postponed by every change of stamina or mana), experience and levels with the points
/// they grant, dodge and critical hits, resistances, costs, and the start of the adventurer's death.
class PlayerStat : public CharacterStat, public IDamaged {
  public:
    EH_COMPONENT(PlayerStat)

    /// Registers OpenDiePanel for the death animation's closing event.
    void Awake() override;
    void Start() override;
    /// Control handed back and forth, then the tick: regeneration and status effects once per second.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    Stat& AttackRange() { return attackRange; }
    Stat& PushForce() { return pushForce; }
    Stat& KnockBack() { return knockBack; }
    Stat& AttackSpeed() { return attackSpeed; }
    Stat& CastSpeed() { return castSpeed; }
    float CurrentMana() const { return _currentMana; }
    void CurrentMana(float value) { _currentMana = value; }
    float CurrentStamina() const { return _currentStamina; }
    void CurrentStamina(float value) { _currentStamina = value; }
    int XP() const { return _xp; }
    void XP(int value) { _xp = value; }
    int StatPoints() const { return _statPoints; }
    void StatPoints(int value) { _statPoints = value; }
    int SkillPoints() const { return _skillPoints; }
    /// Also raises OnSkillPointGained.
    void SkillPoints(int value);

    /// Health, stamina and mana full (a fresh recruit).
    void SetUpPlayerInfo();
    /// Whether current + value stays at 0 or above (a cost is negative).
    bool CheckHealth(float value) const { return currentHealth + value >= 0.0f; }
    bool CheckStamina(float value) const { return _currentStamina + value >= 0.0f; }
    bool CheckMana(float value) const { return _currentMana + value >= 0.0f; }
    /// Adds value, capped at the maximum; refuses (false, nothing changes) a change below 0.
    /// Health at 0 or less afterwards starts the death.
    bool ModifyHealth(float value);
    /// Health set to value as it stands (no cap, no death check), then OnHealthChanged: an effect putting
    /// back the health it found.
    void SetHealth(float value);
    /// As ModifyHealth; a change also postpones the next tick by a full second.
    bool ModifyStamina(float value);
    bool ModifyMana(float value);

    /// Experience: at most one level-up per gain; nothing from level 25 on.
    void GainXP(int gainedXP);
    /// Experience needed to leave that level (levels past the table read its last entry, levels below 1
    /// its first).
    int GetXPToNextLevel(int forLevel) const { return ExperienceTable::NeedFor(_xpToNextLevel, forLevel); }
    /// A Flat modifier of value on the attribute of type; its vital keeps its share of the maximum.
    void AddAttributePoint(StatType type, float value);
    /// Spends one attribute point (nothing when none is left; a Will point is spent for nothing).
    void AddAttributePoint(StatType type);

    /// False when dodged (then nothing else happens).
    bool TakeDamage(float phyDamage, float magDamage) override;
    /// Same as the two-part form; the critical flag is not used.
    bool TakeDamage(float phyDamage, float magDamage, bool crit) override;
    /// The same, remembering `source` as the last thing that hurt when the hit lands.
    bool TakeDamage(float phyDamage, float magDamage, bool crit, const DamageSource& source) override;
    using CharacterStat::TakeDamage;
    /// (1 - resistance of the effect's type) * intensity.
    float GetEffectResult(float intensity, EffectType effectType) override;
    /// Health loss that cannot take health below 0: only landing on exactly 0 kills.
    void TakeEffectDamage(float intensity) override;
    void TakeEffectDamage(float intensity, const DamageSource& source) override;
    /// What the last hit or effect that took health came from (unknown when it named nothing).
    const DamageSource& LastDamageSource() const { return _lastDamageSource; }
    void ModifyMovementSpeed(float intensity) override;
    void Die() override;
    bool IsDeathStarted() const override { return _isDeathStarted; }
    /// End of the death animation: time runs again and the defeat panel starts.
    void OpenDiePanel();

    /// The physical damage, raised by the critical damage on a critical hit.
    std::pair<float, bool> GetPhysicalCritDamage();
    /// Starts from the physical damage too, raised by the magical critical damage on a critical hit.
    std::pair<float, bool> GetMagicalCritDamage();
    /// The attribute part of the equipment check: agility, strength and intelligence values (modifiers
    /// included) each reach the requirement.
    bool MeetsAttributeRequirements(float requiredAgility, float requiredStrength,
                                    float requiredIntelligence) const;

    /// Floating text 0.5 above the adventurer: a localized text, or a number 0.2 to the right.
    void CreatePlayerSign(const std::string& text, engine::Color color, float fontSize);
    void CreatePlayerSign(float number, engine::Color color, float fontSize);

    int Kills = 0;
    Stat attackRange;
    Stat pushForce;
    Stat knockBack;
    Stat attackSpeed;
    Stat blockStrength;
    Stat castSpeed;
    Stat HPRegeneration;
    /// Receives "Taking Dmg" and "Die"; the object's own animator when none is given.
    engine::Ref<engine::Animator> animator;
    /// Made on the adventurer at each level-up; none makes nothing.
    const engine::Template* LevelUpEffect = nullptr;
    /// The floating text near the adventurer (its WorldText shows the sign).
    const engine::Template* textPb = nullptr;
    StrengthAttribute Strength;
    AgilityAttribute Agility;
    IntelligenceAttribute Intelligence;
    engine::Event<> onChangeCallback;
    engine::Event<float> OnHealthChanged;
    engine::Event<float> OnStaminaChanged;
    engine::Event<float> OnManaChanged;
    engine::Event<float> OnXPChanged;
    engine::Event<> OnEvadeTriggered;
    engine::Event<> OnKillChanged;
    engine::Event<> OnSkillPointGained;
    /// The adventurer's traits (a TraitHolder of traits/); made when first active when none was given.
    std::shared_ptr<TraitCarrier> PlayerTraits;
    /// The trait's equipment requirement in force (the last one given), or none.
    const ITraitReqired* EquipmentTraitReq = nullptr;

  private:
    bool ChangeVital(float& vital, float value, const Stat& maximum, engine::Event<float>& changed);
    void RaiseAttribute(CharacterAttribute& attribute, const Stat& maximum, float& vital,
                        engine::Event<float>& changed, float value);
    void LevelUp();
    bool IsDodged();
    bool IsCriticalHit();
    void Tick();

    // Calls to the engine and to the folders above (PlayerStatLinks.cpp).
    void FindSceneParts();
    void ShowSign(std::string text, engine::Vec3 offset, engine::Color color, float fontSize);
    void StopPlayerMovement();
    void StartPlayerMovement();
    void SetAttackAllowed(bool allowed);
    void IncreasePlayerSpeed(float percent);
    void DecreasePlayerSpeed(float percent);
    void HighlightStatsButton();
    void HighlightSkillTreeButton();
    void HighlightNavButton();
    void PlayLevelUpSound();
    void SpawnLevelUpEffect();
    void SetAnimatorTrigger(const char* trigger);
    void ShakeScreen(float length, float power);
    void ZoomCameraIn();
    void AddRenown(float renown);
    void HideFaceElements();
    void StartDiePanel();

    int _xp = 0;
    ExperienceTable::Table _xpToNextLevel = ExperienceTable::kDefault;
    float _currentMana = 0.0f;
    float _currentStamina = 0.0f;
    int _skillPoints = 0;
    int _statPoints = 0;
    bool _isDeathStarted = false;
    DamageSource _lastDamageSource;
    bool _controlTaken = false;  // control was taken by an effect and must be given back
};
