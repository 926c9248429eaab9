#pragma once
#include "engine/core/Registered.h"

/// The adventurer's weapon drawing as the hit flashes read it.
/// player/ (the weapon drawing found at equip time) implements it and registers at start-up
/// (Register(this)), unregistering when it goes; until then the swing index reads 0.
class WeaponDrawingLink : public engine::Registered<WeaponDrawingLink> {
  public:
    virtual ~WeaponDrawingLink() = default;
    /// The previous swing's index (0 or 1): a flash after swing 1 is turned 90 degrees.
    virtual int PreviousSwingIndex() = 0;
};
