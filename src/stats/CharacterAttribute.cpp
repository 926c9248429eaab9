/*
 * Edits the modifier list first and then calls the subclass's Recalculate, which reads
 * GetBaseValue and so has to run after the change to pick it up.
 */
#include "stats/CharacterAttribute.h"

void CharacterAttribute::ModifyAttribute(const StatModifier& modifier) {
    baseValue.AddModifier(modifier);
    Recalculate();
}

void CharacterAttribute::RemoveAttribute(ModifierSource source) {
    baseValue.RemoveAllModifiersFromSource(source);
    Recalculate();
}

bool CharacterAttribute::RemoveLast() {
    const bool removed = baseValue.RemoveLast();
    Recalculate();
    return removed;
}

void CharacterAttribute::MakeAbsolute() {
    baseValue.baseValue = 0.0f;
}

void CharacterAttribute::ClearAttribute() {
    baseValue.RemoveAllModifiers();
}
