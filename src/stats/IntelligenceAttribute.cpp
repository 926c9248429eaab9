#include "stats/IntelligenceAttribute.h"

void IntelligenceAttribute::ModifyAttribute(const StatModifier& modifier) {
    baseValue.AddModifier(modifier);
    Recalculate();
}

void IntelligenceAttribute::RemoveAttribute(ModifierSource source) {
    baseValue.RemoveAllModifiersFromSource(source);
    Recalculate();
}

bool IntelligenceAttribute::RemoveLast() {
    bool removed = baseValue.RemoveLast();
    Recalculate();
    return removed;
}

void IntelligenceAttribute::MakeAbsolute() {
    baseValue.baseValue = 0.0f;
}

void IntelligenceAttribute::ClearAttribute() {
    baseValue.RemoveAllModifiers();
}

void IntelligenceAttribute::Recalculate() {
    const float v = GetBaseValue();
    MaxMana.baseValue = 4.0f * v + 10.0f;
    ManaRegeniration.baseValue = 0.6f * v + 1.0f;
    FireResistance.baseValue = 0.02f * v;
    FreezeResistance.baseValue = 0.02f * v;
    CurseResistance.baseValue = 0.02f * v;
    MagicalCrit.baseValue = 0.075f * v + 0.6f;
}
