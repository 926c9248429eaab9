#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Vec2.h"
#include "engine/scene/LayerMask.h"
#include "items/EquipmentItem.h"

namespace engine {
class Collider2D;
}

/// A weapon that strikes what lies in a circle in front of the adventurer. The special swords vary the
/// strike; they share its fields, its costs and its hit.
class MeleeWeapon : public EquipmentItem {
  public:
    EH_ASSET_KIND(MeleeWeapon)

    enum class MeleType : int { OneHanded = 0, TwoHanded = 1 };

    /// How the strike hits one collider (for log lines and tests).
    struct Hit {
        float damage = 0.0f;
        bool critical = false;
    };

    void Fields(engine::FieldVisitor& v) override;
    /// EquipmentItem's checks; the modifiers must be finite.
    void Validate(engine::AssetCheck& check) const override;
    /// The base, then Flat modifiers of the four modifier fields on attackSpeed, attackRange, knockBack
    /// and pushForce.
    void Equip(PlayerStat& stats) override;
    void Unequip(PlayerStat& stats) override;
    /// Pays, then strikes every enemy or breakable in the circle (centre 1/1.5 ahead of the adventurer's
    /// collider, radius attackRange); the screen shakes when the circle held anything.
    void Attack(float physicalDamage, float magicDamage) override;
    AttackType Echo() override { return AttackType::Melee; }

    MeleType WeaponType = MeleType::OneHanded;
    float attackSpeedMofifier = 0.0f;
    float attackRangeMofifier = 0.0f;
    float knockBackModifier = 0.0f;
    float pushForceMofifier = 0.0f;
    int requiredStamina = 0;
    int requiredMana = 0;
    int requiredHealth = 0;
    const engine::Template* HitEffect = nullptr;
    /// Set to "Enemy" and "EnvObjects" at every strike.
    engine::LayerMask _whatIsEnemy;
    /// The last strike's centre.
    engine::Vec2 _attackPosition;
    std::string StartAttackSound;
    std::string EndAttackSound;

  protected:
    /// Mana, then health, then stamina; stops at the first refusal (changes made stay).
    bool Pay(PlayerStat& stats) const;
    /// The locked target's direction while a target is locked, else the facing; unit length or zero.
    static engine::Vec2 StrikeDirection();
    /// Steps of the circle strike after paying.
    void StrikeCircle(PlayerStat& stats, float magicDamage);
    /// Damage, effect roll, flash (or the warning), push; then OnHit.
    void HitCollider(PlayerStat& stats, engine::Collider2D& collider, engine::Vec2 direction,
                     float magicDamage);
    /// After each full hit (the vampiric sword heals here).
    virtual void OnHit(PlayerStat& stats, const Hit& hit, float magicDamage);
    /// The adventurer's own collider, never struck.
    static bool IsAdventurers(const PlayerStat& stats, engine::Collider2D& collider);
    /// screen shake of a strike that found something.
    void ShakeForStrike(PlayerStat& stats) const;
    /// One line per strike: weapon, targets, costs, knock-back.
    void LogStrike(int targets, float damage, float magicDamage, float knockBack) const;
};

template <>
struct engine::EnumNames<MeleeWeapon::MeleType> {
    static constexpr std::pair<MeleeWeapon::MeleType, std::string_view> values[] = {
        {MeleeWeapon::MeleType::OneHanded, "OneHanded"}, {MeleeWeapon::MeleType::TwoHanded, "TwoHanded"}};
};
