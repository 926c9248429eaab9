#pragma once
#include "engine/core/Registered.h"
#include "engine/core/Vec2.h"

/// Where the adventurer faces and stands, as the weapons aim from it.
/// player/ (PlayerMovement) implements it and registers at start-up (Register(this)), unregistering when
/// it goes; until then weapons face nowhere and strike from the adventurer's position.
class FacingLink : public engine::Registered<FacingLink> {
  public:
    virtual ~FacingLink() = default;
    /// GetDirection(): zero before the adventurer has faced any way.
    virtual engine::Vec2 GetDirection() = 0;
    /// GetPlayerColliderCenter().
    virtual engine::Vec2 GetPlayerColliderCenter() = 0;
};
