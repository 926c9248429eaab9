/*
 * Casts by handing _backstabEffect to CastOnAdventurer, so the asset's effect is cloned and not
 * used up; Validate reports an asset that leaves the effect out.
 */
#include "abilities/CritUpAbility.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/Effect.h"

REGISTER_ASSET_KIND(CritUpAbility);

void CritUpAbility::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("_backstabEffect", _backstabEffect);
}

void CritUpAbility::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!_backstabEffect) check.Fail(*this, "_backstabEffect", "names no effect");
}

void CritUpAbility::Activate() {
    CastOnAdventurer(_backstabEffect);
}
