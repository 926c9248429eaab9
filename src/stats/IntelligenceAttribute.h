#pragma once
#include "stats/CharacterAttribute.h"

/// Intelligence: maximum mana and its regeneration, three resistances and magical critical damage.
class IntelligenceAttribute : public CharacterAttribute {
  public:
    std::vector<std::pair<const char*, Stat*>> DerivedStats() override;

    Stat MaxMana;
    Stat ManaRegeniration;
    Stat FireResistance;
    Stat FreezeResistance;
    Stat CurseResistance;
    Stat MagicalCrit;

  protected:
    void Recalculate() override;
};
