#pragma once
#include <utility>
#include <vector>

#include "stats/ModifierSource.h"
#include "stats/Stat.h"
#include "stats/StatModifier.h"

/// What the three attributes share: a statistic of their own (base 0 until changed), raised by points and
/// equipment, and the derived statistics whose base values every recalculation overwrites. Until the
/// first recalculation the derived statistics hold what the scene data gave them.
class CharacterAttribute {
  public:
    virtual ~CharacterAttribute() = default;

    /// Adds the modifier to the attribute, then recalculates.
    void ModifyAttribute(const StatModifier& modifier);
    /// Removes every modifier of that maker, then recalculates.
    void RemoveAttribute(ModifierSource source);
    /// Removes the last modifier and recalculates even when there was none.
    bool RemoveLast();
    /// Base to 0 so that only the modifiers count. Does not recalculate (Strength does): the derived
    /// statistics keep their values until the next recalculating call.
    virtual void MakeAbsolute();
    /// Drops every modifier; the derived statistics keep their values until the next recalculation.
    void ClearAttribute();
    /// The attribute's value, modifiers included.
    float GetBaseValue() const { return baseValue.Value(); }
    /// The attribute's own statistic (traits set its base directly).
    Stat& AttributeStat() { return baseValue; }
    const Stat& AttributeStat() const { return baseValue; }
    /// The derived statistics by name, in declaration order (for data files).
    virtual std::vector<std::pair<const char*, Stat*>> DerivedStats() = 0;

  protected:
    /// Writes the derived base values from GetBaseValue().
    virtual void Recalculate() = 0;
    Stat baseValue;
};
