#include "stats/AgilityAttribute.h"

#include "stats/AttributeCurves.h"

void AgilityAttribute::ModifyAttribute(const StatModifier& modifier) {
    baseValue.AddModifier(modifier);
    Recalculate();
}

void AgilityAttribute::RemoveAttribute(ModifierSource source) {
    baseValue.RemoveAllModifiersFromSource(source);
    Recalculate();
}

bool AgilityAttribute::RemoveLast() {
    bool removed = baseValue.RemoveLast();
    Recalculate();
    return removed;
}

void AgilityAttribute::MakeAbsolute() {
    baseValue.baseValue = 0.0f;
}

void AgilityAttribute::ClearAttribute() {
    baseValue.RemoveAllModifiers();
}

void AgilityAttribute::Recalculate() {
    const float v = GetBaseValue();
    MaxStamina.baseValue = 3.0f * v + 16.0f;
    StaminaRegeniration.baseValue = 0.6f * v + 4.0f;
    CritChance.baseValue = AttributeCurves::WholePercent(0.03, v);
    dodgeChance.baseValue = AttributeCurves::WholePercent(0.015, v);
}
