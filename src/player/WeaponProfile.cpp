/*
 * Reads a weapon's costs and sounds by testing its type in turn: melee, range, then magic. Costs
 * fills the part they share, and each branch adds the sounds from its own fields.
 */
#include "player/WeaponProfile.h"

#include "items/EquipmentItem.h"
#include "items/MagicWeapon.h"
#include "items/MeleeWeapon.h"
#include "items/RangeWeapon.h"

namespace {
// A template because the costs are read through each concrete type; a new weapon type needs the
// same three field names to use it.
template <typename W>
WeaponProfile Costs(const W& w) {
    WeaponProfile p;
    p.health = static_cast<float>(w.requiredHealth);
    p.stamina = static_cast<float>(w.requiredStamina);
    p.mana = static_cast<float>(w.requiredMana);
    return p;
}
}  // namespace

WeaponProfile WeaponProfile::Of(const EquipmentItem& weapon) {
    // The special swords derive from the melee weapon and share its costs and sounds.
    if (const auto* melee = dynamic_cast<const MeleeWeapon*>(&weapon)) {
        WeaponProfile p = Costs(*melee);
        p.startSound = melee->StartAttackSound;
        p.endSound = melee->EndAttackSound;
        return p;
    }
    if (const auto* range = dynamic_cast<const RangeWeapon*>(&weapon)) {
        WeaponProfile p = Costs(*range);
        p.startSound = range->prepareSound;
        p.endSound = range->ReleaseSound;
        return p;
    }
    if (const auto* magic = dynamic_cast<const MagicWeapon*>(&weapon)) {
        WeaponProfile p = Costs(*magic);
        p.startSound = magic->prepareSound;
        p.endSound = magic->ReleaseSound;
        return p;
    }
    // Gives zero costs and empty sound names, which WeaponAudioHandle treats as silence.
    return {};
}
