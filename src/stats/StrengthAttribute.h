#pragma once
#include "stats/CharacterAttribute.h"

/// Strength: maximum health, three resistances and critical damage.
class StrengthAttribute : public CharacterAttribute {
  public:
    using CharacterAttribute::RemoveAttribute;
    /// Removes that very modifier, then recalculates.
    void RemoveAttribute(const StatModifier& modifier);
    /// Base to 0, then recalculates.
    void MakeAbsolute() override;
    std::vector<std::pair<const char*, Stat*>> DerivedStats() override;

    Stat MaxHealth;
    Stat DazeResistance;
    Stat PoisonResistance;
    Stat BleedResistance;
    Stat CritDamage;

  protected:
    void Recalculate() override;
};
