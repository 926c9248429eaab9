/*
 * Each physics step closes part of the gap between a stored follow point and the target plus
 * `offset`, then writes that point to the transform. The target is looked up through PlayerOnScene
 * whenever its reference is empty, so the camera may start first. After the death zoom the offset
 * stays fixed until Start runs again.
 */
#include "player/PlayerCamera.h"

#include <algorithm>

#include "engine/core/FieldIO.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "player/PlayerOnScene.h"
#include "player/ScreenShakeController.h"

REGISTER_COMPONENT(PlayerCamera);

engine::Ref<PlayerCamera> PlayerCamera::Instance;

void PlayerCamera::Awake() {
    // The older camera has to go before Instance is overwritten, as Instance is the only way to
    // reach it here.
    if (PlayerCamera* older = Instance.Get(); older && older != this) engine::Destroy(&older->gameObject());
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    CameraLink::Register(this);
    _smoothedPosition = transform().position();
}

bool PlayerCamera::FindTarget() {
    if (_target) return true;
    if (!PlayerOnScene::Instance) return false;
    _target = &PlayerOnScene::Instance->gameObject();
    return true;
}

void PlayerCamera::Start() {
    _isDead = false;
    if (!FindTarget()) return;
    _smoothedPosition = _target->transform().position() + offset;
    transform().SetPosition(_smoothedPosition);
}

void PlayerCamera::FixedUpdate() {
    // Read before FindTarget, which fills `_target`.
    const bool first = !_target;
    if (!FindTarget()) return;
    _desiredPosition = _target->transform().position() + offset;
    if (first) _smoothedPosition = _desiredPosition;  // an adventurer that came late: jump to it
    // With smoothSpeed 6 and a 0.02 s step, t is 0.12: 12% of the gap closes per step. The clamp
    // at 1 prevents overshooting.
    const float t = std::clamp(smoothSpeed * engine::Time::fixedDeltaTime, 0.0f, 1.0f);
    _smoothedPosition = _smoothedPosition + (_desiredPosition - _smoothedPosition) * t;
    transform().SetPosition(_smoothedPosition);
}

void PlayerCamera::OnDestroy() {
    CameraLink::Unregister(this);
}

void PlayerCamera::ShakeScreen(float length, float power) {
    auto* shaker = gameObject().GetComponent<ScreenShakeController>();
    if (!shaker) shaker = ScreenShakeController::Instance.Get();
    if (shaker) shaker->StartShake(length, power);
}

void PlayerCamera::SetOffset(engine::Vec2 v) {
    if (_isDead) return;
    offset.x = v.x;
    offset.y = v.y;
}

void PlayerCamera::ZoomInToPlayer() {
    offset = {0.0f, 0.0f, -3.0f};
    // From here SetOffset returns early, so the target lock cannot shift the centred view.
    _isDead = true;
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->ZoomTo(deathZoomSize, deathZoomTime);
}

void PlayerCamera::Fields(engine::FieldVisitor& v) {
    v("smoothSpeed", smoothSpeed);
    v("offset", offset);
    v("deathZoomSize", deathZoomSize);
    v("deathZoomTime", deathZoomTime);
}
