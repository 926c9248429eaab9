/*
 * Clears one kind of effect from the adventurer when the item's ModifyStats runs, and does nothing
 * when Adventurer() finds nobody.
 */
#include "items/EffectDisolver.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(EffectDisolver);

void EffectDisolver::Fields(engine::FieldVisitor& v) {
    UsableItem::Fields(v);
    v("effectType", effectType);
}

void EffectDisolver::ModifyStats() {
    if (PlayerStat* player = Adventurer()) player->EffectController.RemoveEffectsOfType(effectType);
}
