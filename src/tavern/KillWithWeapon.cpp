/*
 * Counts kills toward a contract's score when the weapon worn at the moment of the kill attacks in
 * the asked way. StartContract finds the statistics and the equipment and hands them to Follow,
 * which subscribes OnKill to the kill event; StopContract drops that subscription.
 */
#include "tavern/KillWithWeapon.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "items/CharacterManager.h"
#include "items/Equipment.h"
#include "items/EquipmentItem.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(KillWithWeapon);

void KillWithWeapon::Fields(engine::FieldVisitor& v) {
    Contract::Fields(v);
    v("WeaponType", WeaponType);
}

void KillWithWeapon::Validate(engine::AssetCheck& check) const {
    Contract::Validate(check);
    if (WeaponType == AttackType::None) check.Fail(*this, "WeaponType", "None: no kill would ever count (a kind of weapon is needed)");
}

void KillWithWeapon::StartContract() {
    const CharacterManager* manager = CharacterManager::Instance.Get();
    PlayerStat* stats = manager ? manager->Stats() : nullptr;
    if (!stats) stats = PlayerLocator::Find();
    Follow(stats, manager ? manager->Equipment() : nullptr);
}

void KillWithWeapon::StopContract() {
    _kills.Reset();
}

void KillWithWeapon::Follow(PlayerStat* stats, Equipment* worn) {
    equipment = worn;
    // The old subscription goes first, so a call with null `stats` leaves nothing followed.
    _kills.Reset();
    if (stats) _kills = stats->OnKillChanged.Subscribe([this] { OnKill(); });
}

void KillWithWeapon::OnKill() {
    Equipment* worn = equipment.Get();
    EquipmentItem* weapon = worn ? worn->GetWeaponItem() : nullptr;
    if (!weapon || weapon->Echo() != WeaponType) return;
    // The score stops at AimScore: with 5 asked for, a sixth kill leaves it at 5.
    if (_currentScore < AimScore) ++_currentScore;
}
