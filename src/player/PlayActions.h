#pragma once
#include "engine/core/Vec2.h"

/// The play actions of the adventurer as the desktop and the gamepad give them. They are read only
/// while no menu or panel takes the keys and sticks for its own navigation and game time runs; with no
/// interface at all they are always read.
class PlayActions {
  public:
    /// Whether play actions reach the adventurer this frame.
    static bool Allowed();
    /// "Move" as raw keyboard axes and the gamepad's left stick (zero while not allowed).
    static engine::Vec2 Move();
    /// "Move" only while a gamepad is the device in use: the on-screen joystick's stand-in.
    static engine::Vec2 GamepadMove();
    /// "Aim": the arrows or the right stick.
    static engine::Vec2 Aim();
    /// "Attack" held with the mouse over no screen control (or on the gamepad).
    static bool AttackHeldOnWorld();
    /// "Attack" held with the mouse on the world: the way the pointer aims.
    static bool MouseAiming();
    static bool RollPressed();
};
