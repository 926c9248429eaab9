#pragma once
#include "engine/core/Registered.h"

/// The game's sounds the adventurer's statistics play.
/// audio/ (AudioManager) implements it and registers at start-up (Register(this)), unregistering when it
/// goes; until then the statistics' calls do nothing.
class AudioLink : public engine::Registered<AudioLink> {
  public:
    virtual ~AudioLink() = default;
    /// The "LevelUp" sound.
    virtual void PlayLevelUpSound() = 0;
};
