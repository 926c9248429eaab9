/*
 * Casts by handing furyEffect to CastOnAdventurer, which clones it, plays the sound and logs the
 * cast; Validate reports an asset that names no effect.
 */
#include "abilities/Berserk.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/Effect.h"

REGISTER_ASSET_KIND(Berserk);

void Berserk::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("furyEffect", furyEffect);
}

void Berserk::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!furyEffect) check.Fail(*this, "furyEffect", "names no effect");
}

void Berserk::Activate() {
    CastOnAdventurer(furyEffect);
}
