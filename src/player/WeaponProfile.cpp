#include "player/WeaponProfile.h"

#include "items/EquipmentItem.h"

WeaponProfile WeaponProfile::Of(const EquipmentItem&) { return {}; }
