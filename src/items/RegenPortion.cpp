/*
 * Gives the adventurer a private copy of an authored effect, set up with this potion's own
 * strength and duration.
 */
#include "items/RegenPortion.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/Effect.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(RegenPortion);

void RegenPortion::Fields(engine::FieldVisitor& v) {
    UsableItem::Fields(v);
    v("EffectIntensity", EffectIntensity);
    v("Ticks", Ticks);
    v("effect", effect);
}

void RegenPortion::Validate(engine::AssetCheck& check) const {
    UsableItem::Validate(check);
    // Zero passes both number checks; just negative values are reported.
    if (Ticks < 0) check.Fail(*this, "Ticks", std::to_string(Ticks) + " is negative");
    if (EffectIntensity < 0)
        check.Fail(*this, "EffectIntensity", std::to_string(EffectIntensity) + " is negative");
    if (!effect) check.Fail(*this, "effect", "names no effect: the potion would do nothing");
}

void RegenPortion::ModifyStats() {
    PlayerStat* player = Adventurer();
    if (!player || !effect) return;
    // The setters below change the effect, so they work on a clone; other users of the same
    // authored effect keep its values.
    std::unique_ptr<Effect> copy = effect->Clone();
    copy->Ticks(Ticks);
    copy->Intensity(static_cast<float>(EffectIntensity));
    copy->Icon = sprite;
    // Ownership moves to the controller, so copy must not be used after this call.
    player->EffectController.AddEffect(std::move(copy), player);
}
