/*
 * Steps through the loadout on "Interact", with Equip doing each swap: the old piece comes off the
 * statistics, the new one goes on, then the change is announced with both. _current holds the
 * place in the list and _worn the item itself, because entries can be null or repeat.
 */
#include "player/TrainingRack.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActions.h"
#include "items/EquipmentItem.h"
#include "player/PlayActions.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOnScene.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(TrainingRack);

void TrainingRack::Start() {
    if (startIndex >= 0) Equip(startIndex);
}

void TrainingRack::Update() {
    if (loadout.empty() || !PlayActions::Allowed() || !engine::InputActions::WasPressed("Interact")) return;
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    if (!player) return;
    const engine::Vec3 a = player->transform().position();
    const engine::Vec3 b = transform().position();
    if (engine::Vec2::Distance({a.x, a.y}, {b.x, b.y}) > reach) return;
    // Wraps round: with three entries, 2 is followed by 0. From the initial -1 the first press
    // gives 0.
    Equip((_current + 1) % static_cast<int>(loadout.size()));
}

void TrainingRack::Equip(int index) {
    if (index < 0 || index >= static_cast<int>(loadout.size())) return;
    _current = index;
    Item* next = loadout[index];
    Item* old = _worn;
    _worn = next;
    // Comes after _current is stored, so the rack still moves past a repeated entry, without
    // touching the statistics or announcing a change.
    if (next == old) return;
    // The statistics change as the equipment panel would change them (requirements aside: it is training).
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    PlayerStat* stats = player ? player->stats.Get() : nullptr;
    if (stats) {
        // The cast of a null item gives null, so bare fists skip their half of the swap.
        if (auto* piece = dynamic_cast<EquipmentItem*>(old)) piece->Unequip(*stats);
        if (auto* piece = dynamic_cast<EquipmentItem*>(next)) piece->Equip(*stats);
    }
    if (next) {
        PlayerEquipment::Changed(next, old);
    } else if (old) {
        PlayerEquipment::Changed(nullptr, old);
    }
    engine::Log::Info("Training: equipped " + (next ? next->itemName : std::string("fists")));
}

void TrainingRack::Fields(engine::FieldVisitor& v) {
    v("loadout", loadout);
    v("reach", reach);
    v("startIndex", startIndex);
}
