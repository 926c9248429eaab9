#pragma once
#include "items/AttackType.h"
#include "items/EquipmentItem.h"

// The attack kind of a piece (its Echo()). Echo() answers from the kind alone and changes nothing; it is
// only not marked const in the items.
inline AttackType AttackKindOf(const EquipmentItem& item) {
    return const_cast<EquipmentItem&>(item).Echo();
}
