/*
 * Adds the authored manaBonus to the adventurer's mana and then spawns effectFX; without an
 * adventurer both steps are skipped, so no visual appears without its gain.
 */
#include "items/ManaPotion.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/scene/Template.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(ManaPotion);

void ManaPotion::Fields(engine::FieldVisitor& v) {
    UsableItem::Fields(v);
    v("manaBonus", manaBonus);
    v("effectFX", effectFX);
}

void ManaPotion::ModifyStats() {
    PlayerStat* player = Adventurer();
    if (!player) return;
    player->ModifyMana(static_cast<float>(manaBonus));
    SpawnAtAdventurer(effectFX);
}
