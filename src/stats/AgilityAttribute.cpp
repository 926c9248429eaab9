/*
 * Feeds the attribute's value, modifiers included, into two straight lines and two saturating
 * curves.
 */
#include "stats/AgilityAttribute.h"

#include "stats/AttributeCurves.h"

std::vector<std::pair<const char*, Stat*>> AgilityAttribute::DerivedStats() {
    return {{"MaxStamina", &MaxStamina},
            {"StaminaRegeniration", &StaminaRegeniration},
            {"CritChance", &CritChance},
            {"dodgeChance", &dodgeChance}};
}

void AgilityAttribute::Recalculate() {
    const float v = GetBaseValue();
    MaxStamina.baseValue = 3.0f * v + 16.0f;
    StaminaRegeniration.baseValue = 0.6f * v + 4.0f;
    // At v = 10 the curves give 30 / 1.3, cut to 23, and 15 / 1.15, cut to 13.
    CritChance.baseValue = AttributeCurves::WholePercent(0.03, v);
    dodgeChance.baseValue = AttributeCurves::WholePercent(0.015, v);
}
