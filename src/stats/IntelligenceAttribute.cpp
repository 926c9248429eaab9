/*
 * Derives six base values from the attribute's value, modifiers included, each by a straight line.
 */
#include "stats/IntelligenceAttribute.h"

std::vector<std::pair<const char*, Stat*>> IntelligenceAttribute::DerivedStats() {
    return {{"MaxMana", &MaxMana},
            {"ManaRegeniration", &ManaRegeniration},
            {"FireResistance", &FireResistance},
            {"FreezeResistance", &FreezeResistance},
            {"CurseResistance", &CurseResistance},
            {"MagicalCrit", &MagicalCrit}};
}

void IntelligenceAttribute::Recalculate() {
    const float v = GetBaseValue();
    MaxMana.baseValue = 4.0f * v + 10.0f;
    ManaRegeniration.baseValue = 0.6f * v + 1.0f;
    // The three resistances grow without a cap here: v = 10 gives 0.2 and v = 50 gives 1.
    FireResistance.baseValue = 0.02f * v;
    FreezeResistance.baseValue = 0.02f * v;
    CurseResistance.baseValue = 0.02f * v;
    MagicalCrit.baseValue = 0.075f * v + 0.6f;
}
