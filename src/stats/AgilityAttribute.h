#pragma once
#include "stats/CharacterAttribute.h"

/// Agility: maximum stamina and its regeneration, critical chance and dodge chance (whole percentages).
class AgilityAttribute : public CharacterAttribute {
  public:
    std::vector<std::pair<const char*, Stat*>> DerivedStats() override;

    Stat MaxStamina;
    Stat StaminaRegeniration;
    Stat CritChance;
    Stat dodgeChance;

  protected:
    void Recalculate() override;
};
