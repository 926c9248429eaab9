#pragma once
#include <string_view>

#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "items/AttackType.h"
#include "items/Contract.h"

class Equipment;
class PlayerStat;

/// A contract counting kills made with a kind of weapon. Each held copy owns its subscription to the
/// adventurer's kill event, so a copy that is dropped, handed in or freed counts nothing more.
class KillWithWeapon : public Contract {
  public:
    EH_ASSET_KIND(KillWithWeapon)

    void Fields(engine::FieldVisitor& v) override;
    /// The contract's checks, and a weapon kind that can count (not None).
    void Validate(engine::AssetCheck& check) const override;

    /// Follows the adventurer of the character manager (its statistics and worn equipment).
    void StartContract() override;
    /// Stops listening.
    void StopContract();
    /// Follows these statistics and this equipment from now on.
    void Follow(PlayerStat* stats, Equipment* worn);
    /// One kill: counted when the weapon worn attacks with WeaponType, up to AimScore.
    void OnKill();
    bool Listening() const { return _kills.Active(); }

    AttackType WeaponType = AttackType::Melee;
    engine::Ref<Equipment> equipment;

  private:
    engine::EventSubscription _kills;
};
