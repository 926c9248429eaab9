#pragma once
#include "engine/core/Registered.h"

/// The fight theme the room locks turn on and off. A registered link takes the calls (tests, a
/// replacement soundtrack); without one they go to the level's DungeonMusic.
class CombatMusicLink : public engine::Registered<CombatMusicLink> {
  public:
    virtual void TurnTheCombatMusic() = 0;
    virtual void TurnTheCombatMusicOFF() = 0;

    /// A fight starts / ends in a room; nothing when the level has no music.
    static void FightStarted();
    static void FightEnded();

  protected:
    ~CombatMusicLink() = default;
};
