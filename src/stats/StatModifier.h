#pragma once
#include <cstdint>

#include "stats/ModifierSource.h"
#include "stats/StatModifierType.h"

/// One change to a statistic. Immutable once made. Copies stand for the same modifier: RemoveModifier
/// with a copy removes the original, while a separately made modifier with equal fields is another one.
class StatModifier {
  public:
    /// Order is the type's number (10, 20 or 30).
    StatModifier(float value, StatModifierType type, ModifierSource source = {});
    StatModifier(float value, StatModifierType type, int order, ModifierSource source = {});

    float Value() const { return _value; }
    int Order() const { return _order; }
    ModifierSource Source() const { return _source; }
    StatModifierType Type() const { return _type; }

    /// Identity, not field equality.
    friend bool operator==(const StatModifier& a, const StatModifier& b) { return a._id == b._id; }

  private:
    float _value;
    int _order;
    ModifierSource _source;
    StatModifierType _type;
    uint64_t _id;
};
