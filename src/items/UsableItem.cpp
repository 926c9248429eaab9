/*
 * Gives consumables their common use: Use runs the virtual ModifyStats, which derived items fill
 * in, and then plays the sound, while two helpers reach the adventurer and place a visual there.
 */
#include "items/UsableItem.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "items/ItemLinks.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(UsableItem);

void UsableItem::Use() {
    ModifyStats();
    ItemLinks::PlaySound("Bottle");
}

PlayerStat* UsableItem::Adventurer() {
    return ItemLinks::Player();
}

void UsableItem::SpawnAtAdventurer(const engine::Template* visual) {
    PlayerStat* player = Adventurer();
    // The visual is optional, so items without one can call this unconditionally.
    if (!visual || !player) return;
    engine::Instantiate(visual, player->transform().position(), engine::Vec3{});
}
