/*
 * Shows one of the current adventurer's traits in the player panel. Enabling the slot looks up the
 * adventurer, works out the slot's index and passes the matching trait, or null, to Show. Nothing
 * is kept between showings, so traits gained meanwhile appear the next time.
 */
#include "traits/TraitSlotUI.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "traits/Trait.h"
#include "traits/TraitHolder.h"

REGISTER_COMPONENT(TraitSlotUI);

void TraitSlotUI::Fields(engine::FieldVisitor& v) {
    v("icon", icon);
    v("traitName", traitName);
    v("briefDescription", briefDescription);
}

int TraitSlotUI::SlotIndex() const {
    const engine::Transform* parent = transform().parent();
    if (!parent) return 0;
    int index = 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::Transform* child = parent->GetChild(i);
        if (child == &transform()) return index;
        // Siblings without this component don't count: among the children slot, label, slot, the
        // last has index 1.
        if (child->gameObject().GetComponent<TraitSlotUI>()) ++index;
    }
    return index;
}

void TraitSlotUI::OnEnable() {
    const PlayerStat* stats = PlayerLocator::Find();
    const auto* holder = stats ? dynamic_cast<const TraitHolder*>(stats->PlayerTraits.get()) : nullptr;
    const int i = SlotIndex();
    // With three traits, index 2 shows the last one and index 3 empties the slot.
    Show(holder && i < static_cast<int>(holder->Traits.size()) ? holder->Traits[i] : nullptr);
}

void TraitSlotUI::Show(const Trait* trait) {
    if (icon) {
        icon->SetSprite(trait ? trait->Icon : nullptr);
        icon->SetEnabled(trait != nullptr);
    }
    if (traitName) traitName->text = trait ? trait->Name() : std::string();
    if (briefDescription) briefDescription->text = trait ? trait->BriefDescription() : std::string();
}
