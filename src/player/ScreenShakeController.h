#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

class PlayerCamera;

/// Shakes the camera it sits on: each frame an offset and a tilt drawn over the camera's follow,
/// fading out; nothing stays once the shake ends. Scaled by the "ShakeStrength" setting (0 to 1).
/// The shaker of the current camera is the instance (the camera replaces older ones).
class ScreenShakeController : public engine::Component {
  public:
    EH_COMPONENT(ScreenShakeController)
    static engine::Ref<ScreenShakeController> Instance;

    float RotationMultiplier = 7.5f;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    /// A shake of `length` seconds from `power`; a length of 0 or less shakes nothing.
    void StartShake(float length, float power);
    /// The four values set directly (heavy blows).
    void SetShake(float fadeTime, float timeRemaining, float power, float rotation);

    float ShakeTimeRemaining() const { return _shakeTimeRemaining; }
    float ShakePower() const { return _shakePower; }
    float ShakeFadeTime() const { return _shakeFadeTime; }
    float ShakeRotation() const { return _shakeRotation; }
    /// This frame's offset and tilt (degrees about the view axis), already scaled.
    engine::Vec3 CurrentOffset() const { return _offset; }
    float CurrentTilt() const { return _tilt; }
    /// The "ShakeStrength" setting, 1 when the table has none.
    static float Strength();

  private:
    engine::Ref<PlayerCamera> _playerCamera;
    float _shakeTimeRemaining = 0.0f;
    float _shakePower = 0.0f;
    float _shakeFadeTime = 0.0f;
    float _shakeRotation = 0.0f;
    engine::Vec3 _offset;
    float _tilt = 0.0f;
    engine::Vec3 _rest;  // the position shaken around when no follow camera is beside
    bool _shaking = false;
};
