/*
 * Derives five stat bases from the strength base value. Removing a modifier or making the
 * attribute absolute ends in Recalculate, so the derived bases follow the change.
 */
#include "stats/StrengthAttribute.h"

void StrengthAttribute::RemoveAttribute(const StatModifier& modifier) {
    baseValue.RemoveModifier(modifier);
    Recalculate();
}

void StrengthAttribute::MakeAbsolute() {
    CharacterAttribute::MakeAbsolute();
    Recalculate();
}

std::vector<std::pair<const char*, Stat*>> StrengthAttribute::DerivedStats() {
    return {{"MaxHealth", &MaxHealth},
            {"DazeResistance", &DazeResistance},
            {"PoisonResistance", &PoisonResistance},
            {"BleedResistance", &BleedResistance},
            {"CritDamage", &CritDamage}};
}

// Linear in v: at v = 10, MaxHealth gets 68, each resistance 0.2 and CritDamage 1.35.
void StrengthAttribute::Recalculate() {
    const float v = GetBaseValue();
    MaxHealth.baseValue = 6.0f * v + 8.0f;
    DazeResistance.baseValue = 0.02f * v;
    PoisonResistance.baseValue = 0.02f * v;
    BleedResistance.baseValue = 0.02f * v;
    CritDamage.baseValue = 0.075f * v + 0.6f;
}
