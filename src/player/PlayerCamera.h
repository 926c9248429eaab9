#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/CameraLink.h"

/// Follows the adventurer with a smoothed lag, leaning by `offset` (x and y written by the target
/// lock), and zooms in on the adventurer's death. The newest camera replaces an older one and survives
/// scene loads. Until an adventurer exists it waits where it is.
///
/// The followed point is kept apart from the drawn position so a screen shake (drawn over it) never
/// leaks into the follow.
class PlayerCamera : public engine::Component, public CameraLink {
  public:
    EH_COMPONENT(PlayerCamera)
    static engine::Ref<PlayerCamera> Instance;

    float smoothSpeed = 6.0f;
    engine::Vec3 offset{0.0f, 0.0f, -10.0f};
    /// The view's half height after the death zoom, and how long the zoom takes.
    float deathZoomSize = 3.0f;
    float deathZoomTime = 1.2f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Sets offset's x and y, unless the adventurer has died.
    void SetOffset(engine::Vec2 v);
    /// Offset (0, 0, −3), the dead flag, and the view zooms in.
    void ZoomInToPlayer();
    bool IsDead() const { return _isDead; }
    /// The statistics' shake on a hit, through this camera's shaker.
    void ShakeScreen(float length, float power) override;
    void ZoomCameraIn() override { ZoomInToPlayer(); }
    /// Where the follow has got to (without any shake).
    engine::Vec3 FollowPosition() const { return _smoothedPosition; }
    engine::GameObject* Target() const { return _target.Get(); }

  private:
    bool FindTarget();
    engine::Ref<engine::GameObject> _target;
    engine::Vec3 _desiredPosition;
    engine::Vec3 _smoothedPosition;
    bool _isDead = false;
};
