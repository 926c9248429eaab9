/*
 * Turns a share of each hit into health: OnHit scales the summed physical and magic damage by a
 * percentage checked at load, heals by the result and shows the number.
 */
#include "items/VladimirSword.h"

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(VladimirSword);

void VladimirSword::Fields(engine::FieldVisitor& v) {
    MeleeWeapon::Fields(v);
    v("VampiricPercentage", VampiricPercentage);
}

void VladimirSword::Validate(engine::AssetCheck& check) const {
    MeleeWeapon::Validate(check);
    // Negated so that NaN fails too; 0 and 1 themselves are accepted.
    if (!(VampiricPercentage >= 0.0 && VampiricPercentage <= 1.0))
        check.Fail(*this, "VampiricPercentage", "must lie between 0 and 1");
}

void VladimirSword::OnHit(PlayerStat& stats, const Hit& hit, float magicDamage) {
    // In double precision, then truncated: 5% of a 40 hit heals 2.
    const double heal =
        std::trunc(VampiricPercentage * (static_cast<double>(hit.damage) + static_cast<double>(magicDamage)));
    // At the default 5% a total below 20 truncates to 0, and both calls still run with that 0.
    stats.ModifyHealth(static_cast<float>(heal));
    stats.CreatePlayerSign(static_cast<float>(heal), engine::Color{0.0f, 204.0f / 255.0f, 0.0f, 1.0f}, 4.0f);
}
