/*
 * Heals the adventurer by a fixed amount and then spawns the healing visual, doing neither of the
 * two when there is no adventurer.
 */
#include "items/HealthPotion.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Template.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(HealthPotion);

void HealthPotion::Fields(engine::FieldVisitor& v) {
    UsableItem::Fields(v);
    v("healthBonus", healthBonus);
    v("healFX", healFX);
}

void HealthPotion::ModifyStats() {
    PlayerStat* player = Adventurer();
    if (!player) return;
    player->ModifyHealth(static_cast<float>(healthBonus));
    SpawnAtAdventurer(healFX);
}
