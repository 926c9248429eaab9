/*
 * Adds the stamina bonus to the adventurer and shows a visual there, as the ModifyStats step that
 * the inherited Use runs before its sound.
 */
#include "items/StaminaPotion.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Template.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(StaminaPotion);

void StaminaPotion::Fields(engine::FieldVisitor& v) {
    UsableItem::Fields(v);
    v("staminaBonus", staminaBonus);
    v("effectFX", effectFX);
}

void StaminaPotion::ModifyStats() {
    PlayerStat* player = Adventurer();
    // Without an adventurer the visual is skipped too.
    if (!player) return;
    player->ModifyStamina(static_cast<float>(staminaBonus));
    SpawnAtAdventurer(effectFX);
}
