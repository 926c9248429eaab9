#pragma once
#include "engine/core/Registered.h"

/// The adventurer as scene flow sees it: shown and hidden around loads and level triggers, its
/// interaction target and joystick input cleared when a trigger fires. player/ (PlayerOnScene)
/// implements it and registers while the adventurer exists; without one "the player does not exist".
class PlayerPresenceLink : public engine::Registered<PlayerPresenceLink> {
  public:
    virtual ~PlayerPresenceLink() = default;
    virtual void ShowPlayer() = 0;
    virtual void HidePlayer() = 0;
    /// The interaction detector's DeleteInteractionData().
    virtual void DeleteInteractionData() = 0;
    /// The on-screen joystick's input reset.
    virtual void ResetJoystick() = 0;
};
