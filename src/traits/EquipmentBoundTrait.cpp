/*
 * Keeps one modifier on a statistic in step with the worn equipment. ApplyTrait subscribes to the
 * character manager, and each change reaches EquipmentChanged, where the subclass's Matches and
 * Target decide whether and where it counts.
 */
#include "traits/EquipmentBoundTrait.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "items/CharacterManager.h"
#include "items/EquipmentItem.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"
#include "traits/TraitHolder.h"

void EquipmentBoundTrait::Fields(engine::FieldVisitor& v) {
    Trait::Fields(v);
    v("value", value);
}

void EquipmentBoundTrait::ApplyTrait(TraitHolder& holder) {
    // Dropped first, so applying the trait again never leaves two handlers.
    _subscription.Reset();
    PlayerStat* stats = holder.Owner();
    CharacterManager* characters = CharacterManager::Instance.Get();
    if (!stats) return;
    if (!characters) {
        engine::Log::Warning("Trait " + _name + ": no character manager to follow the equipment");
        return;
    }
    // Held as a Ref so that the handler can test whether the owner is still there.
    engine::Ref<PlayerStat> owner(stats);
    _subscription = characters->onEquipmentChanged.Subscribe([this, owner](EquipmentItem* in, EquipmentItem* out) {
        if (PlayerStat* s = owner.Get()) EquipmentChanged(*s, in, out);
    });
}

void EquipmentBoundTrait::EquipmentChanged(PlayerStat& stats, const EquipmentItem* incoming,
                                           const EquipmentItem* outgoing) {
    Stat& stat = Target(stats);
    if (outgoing && Matches(*outgoing)) stat.RemoveAllModifiersFromSource(Source());
    if (incoming && Matches(*incoming)) {
        // Clearing before adding prevents stacking: two matching arrivals in a row leave 0.5, not
        // 1.0.
        stat.RemoveAllModifiersFromSource(Source());
        stat.AddModifier(StatModifier(value, StatModifierType::PercentAdd, Source()));
    }
}
