#pragma once
#include "engine/core/Registered.h"

/// The camera as the adventurer's statistics move it: a shake on a hit, the zoom at death.
/// player/ (PlayerCamera with the ScreenShakeController) implements it and registers at start-up
/// (Register(this)), unregistering when it goes; until then the statistics' calls do nothing.
class CameraLink : public engine::Registered<CameraLink> {
  public:
    virtual ~CameraLink() = default;
    /// length in seconds; power as the shake controller reads it.
    virtual void ShakeScreen(float length, float power) = 0;
    virtual void ZoomCameraIn() = 0;
};
