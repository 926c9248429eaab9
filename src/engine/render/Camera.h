#pragma once
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Orthographic 2D camera: looks at its transform's position, turned by its z rotation; shows
/// 2 × orthographicSize world units vertically. The main camera is the active camera tagged
/// "MainCamera", else the active camera with the highest depth.
class Camera : public Component {
  public:
    EH_COMPONENT(Camera)
    Camera();
    ~Camera() override;

    float orthographicSize = 5.625f;  ///< half the visible height in world units
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    float depth = 0.0f;
    /// Rounds the scale to whole screen pixels per texel (32 texels per unit) so pixel art stays crisp.
    bool pixelPerfect = false;

    void Fields(FieldVisitor& v) override;

    static Camera* main();
    /// Cameras alive, in creation order.
    static const std::vector<Camera*>& All();

    /// Screen pixels per world unit for an output of `screen` pixels.
    float PixelsPerUnit(Vec2 screen) const;
    /// World to screen pixels (origin top-left, y down) for an output of `screen` pixels.
    Affine2D WorldToScreenMatrix(Vec2 screen) const;
    /// Uses the size of the last frame drawn (1280×720 before any).
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Visible world rectangle's half extents (unrotated) for the last screen size.
    Vec2 HalfExtents() const;

    /// Size of the last frame drawn by any renderer (screen pixels).
    static Vec2 lastScreenSize();
    static void SetLastScreenSize(Vec2 size);
};

}  // namespace engine
