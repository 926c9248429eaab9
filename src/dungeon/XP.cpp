/*
 * Supplies the experience side of a pickup: Give credits the player, or returns false when none is
 * found.
 */
#include "dungeon/XP.h"

#include "engine/core/FieldIO.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(XP);

void XP::Fields(engine::FieldVisitor& v) {
    // Keeps the shared pickup fields among those visited.
    Pickup::Fields(v);
    v("XPAmount", XPAmount);
}

bool XP::Give() {
    PlayerStat* player = PlayerLocator::Find();
    if (!player) return false;
    player->GainXP(XPAmount);
    return true;
}
