#pragma once
#include <string>

#include "engine/core/Registered.h"

/// The game's sounds the items play ("Bottle", "Collect").
/// audio/ (AudioManager) implements it and registers at start-up (Register(this)), unregistering when it
/// goes; until then the items are silent.
class ItemSoundLink : public engine::Registered<ItemSoundLink> {
  public:
    virtual ~ItemSoundLink() = default;
    /// AudioManager.Play(name).
    virtual void Play(const std::string& name) = 0;
};
