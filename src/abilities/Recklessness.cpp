/*
 * Casts one configured effect on the adventurer; Validate reports a missing effect when assets are
 * checked, and Activate leaves the rest to the base class's CastOnAdventurer.
 */
#include "abilities/Recklessness.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/Effect.h"

REGISTER_ASSET_KIND(Recklessness);

void Recklessness::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("_recklessnessEffect", _recklessnessEffect);
}

void Recklessness::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!_recklessnessEffect) check.Fail(*this, "_recklessnessEffect", "names no effect");
}

void Recklessness::Activate() {
    CastOnAdventurer(_recklessnessEffect);
}
