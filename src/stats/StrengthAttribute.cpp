#include "stats/StrengthAttribute.h"

void StrengthAttribute::ModifyAttribute(const StatModifier& modifier) {
    baseValue.AddModifier(modifier);
    Recalculate();
}

void StrengthAttribute::RemoveAttribute(ModifierSource source) {
    baseValue.RemoveAllModifiersFromSource(source);
    Recalculate();
}

void StrengthAttribute::RemoveAttribute(const StatModifier& modifier) {
    baseValue.RemoveModifier(modifier);
    Recalculate();
}

bool StrengthAttribute::RemoveLast() {
    bool removed = baseValue.RemoveLast();
    Recalculate();
    return removed;
}

void StrengthAttribute::MakeAbsolute() {
    baseValue.baseValue = 0.0f;
    Recalculate();
}

void StrengthAttribute::ClearAttribute() {
    baseValue.RemoveAllModifiers();
}

void StrengthAttribute::Recalculate() {
    const float v = GetBaseValue();
    MaxHealth.baseValue = 6.0f * v + 8.0f;
    DazeResistance.baseValue = 0.02f * v;
    PoisonResistance.baseValue = 0.02f * v;
    BleedResistance.baseValue = 0.02f * v;
    CritDamage.baseValue = 0.075f * v + 0.6f;
}
