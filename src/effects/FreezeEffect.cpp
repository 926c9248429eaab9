/*
 * Changes the bearer's speed once and reverses that at removal, with _applied linking the two
 * steps.
 */
#include "effects/FreezeEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/CharacterStat.h"

REGISTER_ASSET_KIND(FreezeEffect);

void FreezeEffect::Fields(engine::FieldVisitor& v) {
    Effect::Fields(v);
    v("_slowDown", _slowDown);
}

void FreezeEffect::Validate(engine::AssetCheck& check) const {
    Effect::Validate(check);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(_slowDown >= 0.0f && _slowDown <= 1.0f)) check.Fail(*this, "_slowDown", "must lie between 0 and 1");
}

void FreezeEffect::ApplyEffect() {
    Effect::ApplyEffect();
    CharacterStat* bearer = Bearer();
    // Later ticks stop here, so the slow does not stack.
    if (!bearer || _applied) return;
    bearer->ModifyMovementSpeed(_slowDown);
    _applied = true;
}

void FreezeEffect::RemoveEffect() {
    if (_applied) {
        if (CharacterStat* bearer = Bearer()) {
            // A partial slow is a share of the speed: moving again would not undo it, giving it back does.
            const bool partial = _slowDown > 0.0f && _slowDown < 1.0f;
            // A _slowDown of 0.3 passes -0.3, while a full freeze of 1 passes 0.
            bearer->ModifyMovementSpeed(partial ? -_slowDown : 0.0f);
        }
    }
    Effect::RemoveEffect();
}
