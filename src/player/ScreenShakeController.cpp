/*
 * Keeps one decaying shake and writes it to the camera's transform in LateUpdate. StartShake turns
 * a length and a power into the four values SetShake stores. LateUpdate draws a random offset and
 * tilt from them, fades them, and on the closing frame writes the plain base position with no
 * tilt. The strength setting scales the drawn result, while the stored power stays unscaled.
 */
#include "player/ScreenShakeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsTable.h"
#include "player/PlayerCamera.h"

REGISTER_COMPONENT(ScreenShakeController);

engine::Ref<ScreenShakeController> ScreenShakeController::Instance;

namespace {
// Never steps past the target: with a step of 0.3 toward 0, 1.0 becomes 0.7 and 0.2 becomes 0.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void ScreenShakeController::Awake() {
    ScreenShakeController* held = Instance.Get();
    // Removes only a second shaker on the same object; one on another object takes the instance
    // over.
    if (held && held != this && &held->gameObject() == &gameObject()) {
        engine::Destroy(this);  // one shaker per camera
        return;
    }
    Instance = this;
    _playerCamera = gameObject().GetComponent<PlayerCamera>();
}

void ScreenShakeController::OnDestroy() {
    // A shaker that was already replaced must not clear its successor's instance.
    if (Instance.Get() == this) Instance = nullptr;
}

float ScreenShakeController::Strength() {
    auto& table = engine::SettingsTable::Main();
    if (!table.Find("ShakeStrength")) return 1.0f;
    return std::clamp(table.GetFloat("ShakeStrength"), 0.0f, 1.0f);
}

void ScreenShakeController::StartShake(float length, float power) {
    // The negated test also rejects a NaN length, and it keeps the division below away from zero.
    if (!(length > 0.0f) || !std::isfinite(length) || !std::isfinite(power)) return;
    // The fade is power per second, so power and time run out together: length 0.5 and power 2
    // fade at 4 per second, losing 0.4 in a 0.1 second frame.
    SetShake(power / length, length, power, RotationMultiplier * power);
}

void ScreenShakeController::SetShake(float fadeTime, float timeRemaining, float power, float rotation) {
    // Taken only when no shake is running; in the middle of one the position already includes an
    // offset.
    if (!_shaking) _rest = transform().position();
    _shakeFadeTime = fadeTime;
    _shakeTimeRemaining = timeRemaining;
    _shakePower = power;
    _shakeRotation = rotation;
    _shaking = _shakeTimeRemaining > 0.0f;
}

void ScreenShakeController::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    const float strength = Strength();
    _offset = {};
    _tilt = 0.0f;
    if (_shakeTimeRemaining > 0.0f) {
        _shakeTimeRemaining -= dt;
        const float a = engine::Random::Range(-1.0f, 1.0f);
        const float b = engine::Random::Range(-1.0f, 1.0f);
        _offset = engine::Vec3{_shakePower * a, _shakePower * b, 0.0f} * strength;
        _shakePower = MoveTowards(_shakePower, 0.0f, _shakeFadeTime * dt);
        _shakeRotation = MoveTowards(_shakePower, 0.0f, _shakeFadeTime * RotationMultiplier * dt);
        const int r = engine::Random::Range(-1, 1);
        _tilt = _shakeRotation * static_cast<float>(r) * strength;
    } else if (!_shaking) {
        return;  // at rest: leave the camera to its follow
    }
    // The frame on which time runs out still goes on to the transform write, which is what removes
    // the previous frame's offset.
    const bool ended = _shakeTimeRemaining <= 0.0f;
    if (ended) {
        // Nothing of the shake stays once it ends.
        _offset = {};
        _tilt = 0.0f;
        _shakeRotation = 0.0f;
        _shaking = false;
    }
    // The offset is added to a base without shake, not to the current position, so offsets don't
    // pile up from frame to frame.
    const engine::Vec3 base = _playerCamera ? _playerCamera->FollowPosition() : _rest;
    transform().SetPosition(base + _offset);
    engine::Vec3 e = transform().localEulerAngles();
    e.z = _tilt;
    transform().SetLocalEulerAngles(e);
}

void ScreenShakeController::Fields(engine::FieldVisitor& v) {
    v("RotationMultiplier", RotationMultiplier);
}
