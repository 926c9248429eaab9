#pragma once
#include <limits>
#include <vector>

#include "stats/ModifierSource.h"
#include "stats/StatModifier.h"

/// A numeric statistic: a base value plus modifiers kept in evaluation order. The final value is
/// computed in 32-bit float arithmetic when first read after a change, cached, and rounded to one
/// decimal (ties to even).
class Stat {
  public:
    Stat() = default;
    explicit Stat(float baseValue) : baseValue(baseValue) {}
    virtual ~Stat() = default;
    Stat(const Stat&) = default;
    Stat& operator=(const Stat&) = default;

    /// The final value. A change of baseValue is noticed here without any flag being set.
    virtual float Value() const {
        if (_isDirty || baseValue != _lastBaseValue) {
            _lastBaseValue = baseValue;
            _value = CalculateFinalValue();
            _isDirty = false;
        }
        return _value;
    }
    /// Same as assigning baseValue.
    void SETBASE(float value) { baseValue = value; }

    /// Inserts after every modifier of a lower or equal order, so modifiers of one order keep the order
    /// they were added in (in float arithmetic that order can change the value).
    virtual void AddModifier(const StatModifier& modifier);
    /// Removes the first occurrence of that very modifier (or a copy of it); false when it is not here.
    virtual bool RemoveModifier(const StatModifier& modifier);
    /// Removes the modifier that sorts last; false when there is none.
    virtual bool RemoveLast();
    /// Removes every modifier of that maker; a none source removes those made without one.
    virtual bool RemoveAllModifiersFromSource(ModifierSource source);
    /// Removes every modifier; true in all cases.
    virtual bool RemoveAllModifiers();

    const std::vector<StatModifier>& statModifiers() const { return _statModifiers; }
    bool IsDirty() const { return _isDirty; }

    float baseValue = 0.0f;

  protected:
    virtual float CalculateFinalValue() const;
    /// -1, 0 or 1 by Order.
    virtual int CompareModifierOrder(const StatModifier& a, const StatModifier& b) const;

    std::vector<StatModifier> _statModifiers;
    mutable bool _isDirty = true;
    mutable float _value = 0.0f;
    mutable float _lastBaseValue = std::numeric_limits<float>::lowest();
};
