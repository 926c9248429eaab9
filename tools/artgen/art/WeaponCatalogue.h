#pragma once
#include <string>
#include <vector>

#include "art/Weapons.h"

namespace artgen {

struct NamedWeapon {
    std::string name;
    WeaponLook look;
};

/// Every weapon of the item catalogue, as held in the hand (its length in pixels at world scale).
/// Icons and held sprites share these looks so an item looks the same in a slot and in the hand.
const std::vector<NamedWeapon>& WeaponCatalogue();

}  // namespace artgen
