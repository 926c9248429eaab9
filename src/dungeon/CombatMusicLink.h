#pragma once
#include "engine/core/Registered.h"

/// The dungeon music's fight theme, filled by the game's audio manager when it lands.
class CombatMusicLink : public engine::Registered<CombatMusicLink> {
  public:
    virtual void TurnTheCombatMusic() = 0;
    virtual void TurnTheCombatMusicOFF() = 0;

  protected:
    ~CombatMusicLink() = default;
};
