/*
 * Numbers each newly constructed modifier from a static counter. Copying bypasses these
 * constructors, so a copy keeps its number and compares equal to the original.
 */
#include "stats/StatModifier.h"

namespace {
uint64_t NextModifierId() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

StatModifier::StatModifier(float value, StatModifierType type, ModifierSource source)
    : StatModifier(value, type, static_cast<int>(type), source) {}

StatModifier::StatModifier(float value, StatModifierType type, int order, ModifierSource source)
    : _value(value), _order(order), _source(source), _type(type), _id(NextModifierId()) {}
