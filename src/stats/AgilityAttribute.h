#pragma once
#include "stats/ModifierSource.h"
#include "stats/Stat.h"
#include "stats/StatModifier.h"

/// Agility: its own statistic and what it derives (maximum stamina and its regeneration, critical
/// chance, dodge chance). Every recalculation overwrites the derived base values; until the first one
/// they hold what the scene data gave them.
class AgilityAttribute {
  public:
    /// Adds the modifier to the attribute, then recalculates.
    void ModifyAttribute(const StatModifier& modifier);
    /// Removes every modifier of that maker, then recalculates.
    void RemoveAttribute(ModifierSource source);
    /// Removes the last modifier and recalculates even when there was none.
    bool RemoveLast();
    /// Base to 0 so that only the modifiers count. Does not recalculate: the derived statistics keep
    /// their values until the next recalculating call.
    void MakeAbsolute();
    /// Drops every modifier; the derived statistics keep their values until the next recalculation.
    void ClearAttribute();
    /// The attribute's value, modifiers included.
    float GetBaseValue() const { return baseValue.Value(); }
    Stat& Attribute() { return baseValue; }
    const Stat& Attribute() const { return baseValue; }

    Stat MaxStamina;
    Stat StaminaRegeniration;
    Stat CritChance;
    Stat dodgeChance;

  private:
    void Recalculate();
    Stat baseValue;
};
