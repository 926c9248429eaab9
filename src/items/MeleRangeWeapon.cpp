/*
 * Chooses between a thrown cut and the inherited circle strike by the distance to the lock. Both
 * paths start with one payment, and StrikeCircle takes none itself, so the near strike costs the
 * same as a plain melee weapon's.
 */
#include "items/MeleRangeWeapon.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "items/FlyingObject.h"
#include "items/ItemLinks.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(MeleRangeWeapon);

void MeleRangeWeapon::Fields(engine::FieldVisitor& v) {
    MeleeWeapon::Fields(v);
    v("damageReduction", damageReduction);
    v("meleAttackRange", meleAttackRange);
    v("rangeProjectile", rangeProjectile);
}

void MeleRangeWeapon::Validate(engine::AssetCheck& check) const {
    MeleeWeapon::Validate(check);
    // Written as a negated range so that NaN, which fails every comparison, is reported too.
    if (!(damageReduction >= 0.0f && damageReduction <= 1.0f))
        check.Fail(*this, "damageReduction", "must lie between 0 and 1");
    if (!(meleAttackRange > 0.0f)) check.Fail(*this, "meleAttackRange", "must be positive");
    if (!rangeProjectile) check.Fail(*this, "rangeProjectile", "names no projectile template");
}

void MeleRangeWeapon::Attack(float, float magicDamage) {
    PlayerStat* stats = ItemLinks::Player();
    if (!stats || !Pay(*stats)) return;
    // A distance equal to meleAttackRange still counts as near. If the second payment is refused,
    // nothing is launched and the first stays spent.
    if (ItemLinks::LockDistance() > meleAttackRange) {
        // The cast at range costs twice.
        if (!Pay(*stats)) return;
        const engine::Vec2 direction = ItemLinks::LockDirection();
        const engine::Vec3 at = stats->transform().position();
        const auto [damage, critical] = stats->GetPhysicalCritDamage();
        // With damageReduction 0.35 the share is 0.65, so 20 damage flies as 13; the magic part
        // shrinks alike.
        const float share = 1.0f - damageReduction;
        FlyingObject::Launch(rangeProjectile, engine::Vec2{at.x, at.y} + direction, share * damage,
                             share * magicDamage, direction, critical, stats->knockBack.Value(), _effect,
                             true);
        LogStrike(0, share * damage, share * magicDamage, stats->knockBack.Value());
        return;
    }
    StrikeCircle(*stats, magicDamage);
}
