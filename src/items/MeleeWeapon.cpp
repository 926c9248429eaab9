/*
 * Carries out a melee swing: take the costs, query a circle ahead of the adventurer, then run the
 * full hit on each collider found there except the adventurer's own. The strike reads its reach,
 * knock-back and shake from PlayerStat, so the weapon's modifiers act on it through Equip and not
 * directly. Derived weapons reuse the steps by calling Pay before StrikeCircle, or by overriding
 * OnHit.
 */
#include "items/MeleeWeapon.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Template.h"
#include "items/ItemLinks.h"
#include "items/WeaponHit.h"
#include "stats/Effect.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(MeleeWeapon);

namespace {
constexpr float kKnockBackScale = 10000.0f;
constexpr float kShakeTime = 0.09f;

// Shortens a float for the log: to_string gives six decimals, so 12.5 arrives as "12.500000" and
// leaves as "12.5". For 3 the zeros go first, leaving "3.", and then the bare point is dropped.
// Zero ends as "0", because the erase stops at the point.
std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void MeleeWeapon::Fields(engine::FieldVisitor& v) {
    EquipmentItem::Fields(v);
    v("WeaponType", WeaponType);
    v("attackSpeedMofifier", attackSpeedMofifier);
    v("attackRangeMofifier", attackRangeMofifier);
    v("knockBackModifier", knockBackModifier);
    v("pushForceMofifier", pushForceMofifier);
    v("requiredStamina", requiredStamina);
    v("requiredMana", requiredMana);
    v("requiredHealth", requiredHealth);
    v("HitEffect", HitEffect);
    v("_whatIsEnemy", _whatIsEnemy);
    v("_attackPosition", _attackPosition);
    v("StartAttackSound", StartAttackSound);
    v("EndAttackSound", EndAttackSound);
}

void MeleeWeapon::Validate(engine::AssetCheck& check) const {
    EquipmentItem::Validate(check);
    RequireFinite(check, {{"attackSpeedMofifier", attackSpeedMofifier},
                          {"attackRangeMofifier", attackRangeMofifier},
                          {"knockBackModifier", knockBackModifier},
                          {"pushForceMofifier", pushForceMofifier}});
}

void MeleeWeapon::Equip(PlayerStat& stats) {
    EquipmentItem::Equip(stats);
    AddFlatModifiers({{&stats.attackSpeed, attackSpeedMofifier},
                      {&stats.attackRange, attackRangeMofifier},
                      {&stats.knockBack, knockBackModifier},
                      {&stats.pushForce, pushForceMofifier}});
}

// The list must match the one in Equip; a stat left out here would keep its modifier after the
// weapon comes off.
void MeleeWeapon::Unequip(PlayerStat& stats) {
    EquipmentItem::Unequip(stats);
    RemoveModifiers({&stats.attackSpeed, &stats.attackRange, &stats.knockBack, &stats.pushForce});
}

bool MeleeWeapon::Pay(PlayerStat& stats) const {
    return PayCosts(stats, requiredMana, requiredHealth, requiredStamina);
}

engine::Vec2 MeleeWeapon::StrikeDirection() {
    const engine::Vec2 dir = ItemLinks::LockMovement() ? ItemLinks::LockDirection() : ItemLinks::Facing();
    return dir.Normalized();
}

// Compares objects twice because a collider may sit on a different object from the body it belongs
// to; the second test catches those through the attached rigidbody.
bool MeleeWeapon::IsAdventurers(const PlayerStat& stats, engine::Collider2D& collider) {
    const engine::GameObject* own = &stats.gameObject();
    if (&collider.gameObject() == own) return true;
    engine::Rigidbody2D* body = collider.attachedRigidbody();
    return body && &body->gameObject() == own;
}

void MeleeWeapon::Attack(float, float magicDamage) {
    PlayerStat* stats = ItemLinks::Player();
    if (!stats || !Pay(*stats)) return;
    StrikeCircle(*stats, magicDamage);
}

// Expects the costs to be paid already. The direction is taken once, so the circle's centre and
// every push of this strike agree.
void MeleeWeapon::StrikeCircle(PlayerStat& stats, float magicDamage) {
    // Written before the query, so a mask loaded through Fields is replaced here.
    _whatIsEnemy = engine::Layers::GetMask({"Enemy", "EnvObjects"});
    const engine::Vec2 direction = StrikeDirection();
    // Dividing by 1.5 puts the centre about 0.67 units ahead for a unit direction. A zero
    // direction leaves it on the collider's own centre.
    _attackPosition = ItemLinks::ColliderCenter() + direction / 1.5f;
    const float radius = stats.attackRange.Value();
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll(_attackPosition, radius, _whatIsEnemy);
    int targets = 0;
    for (engine::Collider2D* collider : found) {
        if (IsAdventurers(stats, *collider)) continue;
        HitCollider(stats, *collider, direction, magicDamage);
        ++targets;
    }
    // Tests found and not targets, so a collider skipped in the loop still causes the shake.
    if (!found.empty()) ShakeForStrike(stats);
    // Logs the physicalDamage stat, while each hit asks for its own critical damage; the line can
    // therefore differ from what a target took.
    LogStrike(targets, stats.physicalDamage.Value(), magicDamage, stats.knockBack.Value());
}

void MeleeWeapon::HitCollider(PlayerStat& stats, engine::Collider2D& collider, engine::Vec2 direction,
                              float magicDamage) {
    // Asked once per collider, so targets of the same swing may differ in damage and critical
    // flag.
    const auto [damage, critical] = stats.GetPhysicalCritDamage();
    // A collider without a receiver takes no damage, yet the effect roll, flash, push and OnHit
    // below still run for it.
    if (IDamaged* receiver = WeaponHit::Receiver(collider))
        receiver->TakeDamage(damage, magicDamage, critical);
    WeaponHit::RollEffect(_effect, collider);
    if (HitEffect) {
        WeaponHit::SpawnFlash(HitEffect, collider, ItemLinks::PreviousSwingIndex() == 1);
    } else {
        engine::Log::Warning("No Hit effect assigned to the weapon!");
    }
    // With knockBack 2 the push is 20000 along the direction; a zero direction gives no push.
    WeaponHit::Push(collider, direction * kKnockBackScale * stats.knockBack.Value());
    OnHit(stats, Hit{damage, critical}, magicDamage);
}

// Empty by default, so a plain weapon adds nothing after a hit and a derived one can override it
// without calling the base.
void MeleeWeapon::OnHit(PlayerStat&, const Hit&, float) {}

void MeleeWeapon::ShakeForStrike(PlayerStat& stats) const {
    // The 0.05 is a floor for weapons without push: pushForce 0 shakes by 0.05, pushForce 50 by
    // 0.1.
    ItemLinks::Shake(kShakeTime, stats.pushForce.Value() / 1000.0f + 0.05f);
}

void MeleeWeapon::LogStrike(int targets, float damage, float magicDamage, float knockBack) const {
    engine::Log::Debug("strike " + itemName + ": targets " + std::to_string(targets) + ", damage " +
                       Number(damage) + " + " + Number(magicDamage) + " magic, costs mana " +
                       std::to_string(requiredMana) + " health " + std::to_string(requiredHealth) +
                       " stamina " + std::to_string(requiredStamina) + ", knock-back " + Number(knockBack));
}
