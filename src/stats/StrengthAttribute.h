#pragma once
#include "stats/ModifierSource.h"
#include "stats/Stat.h"
#include "stats/StatModifier.h"

/// Strength: its own statistic and what it derives (maximum health, three resistances, critical
/// damage). Every recalculation overwrites the derived base values from the attribute's value; until the
/// first one they hold what the scene data gave them.
class StrengthAttribute {
  public:
    /// Adds the modifier to the attribute, then recalculates.
    void ModifyAttribute(const StatModifier& modifier);
    /// Removes every modifier of that maker, then recalculates.
    void RemoveAttribute(ModifierSource source);
    /// Removes that very modifier, then recalculates.
    void RemoveAttribute(const StatModifier& modifier);
    /// Removes the last modifier and recalculates even when there was none.
    bool RemoveLast();
    /// Base to 0 so that only the modifiers count; recalculates.
    void MakeAbsolute();
    /// Drops every modifier; the derived statistics keep their values until the next recalculation.
    void ClearAttribute();
    /// The attribute's value, modifiers included.
    float GetBaseValue() const { return baseValue.Value(); }
    /// The attribute's own statistic (traits set its base directly).
    Stat& Attribute() { return baseValue; }
    const Stat& Attribute() const { return baseValue; }

    Stat MaxHealth;
    Stat DazeResistance;
    Stat PoisonResistance;
    Stat BleedResistance;
    Stat CritDamage;

  private:
    void Recalculate();
    Stat baseValue;
};
