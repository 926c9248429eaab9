#pragma once
#include <string>

class EquipmentItem;

/// What the adventurer's parts read of a weapon beyond its kind: one strike's health, stamina and mana
/// costs (negative, as the statistics' checks take them) and its start and end sounds.
struct WeaponProfile {
    float health = 0.0f;
    float stamina = 0.0f;
    float mana = 0.0f;
    std::string startSound;
    std::string endSound;

    /// The weapon's own values; none for a piece that carries none.
    static WeaponProfile Of(const EquipmentItem& weapon);
};
