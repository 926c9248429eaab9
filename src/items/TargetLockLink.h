#pragma once
#include "engine/core/Registered.h"
#include "engine/core/Vec2.h"

/// The target lock as the melee weapons read it.
/// player/ (the target lock with PlayerMovement's _LockMovement) implements it and registers at start-up
/// (Register(this)), unregistering when it goes; until then no target is locked.
class TargetLockLink : public engine::Registered<TargetLockLink> {
  public:
    virtual ~TargetLockLink() = default;
    /// _LockMovement: a target is locked.
    virtual bool IsLocked() = 0;
    /// dir: towards the locked target.
    virtual engine::Vec2 Direction() = 0;
    /// CheckTheDistance(): to the locked target, 0 without one.
    virtual float Distance() = 0;
};
