/*
 * Makes the trait its owner's equipment requirement and compares an item's attack kind with the
 * refused one.
 */
#include "traits/RequirementTrait.h"

#include "stats/PlayerStat.h"
#include "traits/AttackKind.h"
#include "traits/TraitHolder.h"

void RequirementTrait::ApplyTrait(TraitHolder& holder) {
    if (PlayerStat* stats = holder.Owner()) stats->EquipmentTraitReq = this;
}

bool RequirementTrait::ISAppropriate(const EquipmentItem* item) const {
    return !item || AttackKindOf(*item) != Refused();
}
