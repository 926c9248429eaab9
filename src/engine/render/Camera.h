#pragma once
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/Animatable.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"

namespace engine {

class RenderTexture;

/// What a camera does to its viewport before drawing: fill it with its background, or draw over what is
/// there (an overlay camera).
enum class CameraClearFlags { SolidColor, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<CameraClearFlags, std::string_view> values[] = {
        {CameraClearFlags::SolidColor, "SolidColor"}, {CameraClearFlags::Nothing, "Nothing"}};
};

/// Orthographic 2D camera: looks at its transform's position, turned by its z rotation; shows
/// 2 × orthographicSize world units over its viewport's height. Every active camera draws, lower depth
/// first (ties in creation order): the ones with a target texture into it, then the others onto the
/// screen, each inside its viewport, each only the drawables (and 2D lights) whose object's layer is in
/// its culling mask. The main camera is the active screen camera tagged "MainCamera", else the active
/// screen camera with the highest depth.
///
/// Screen coordinates are pixels of the camera's target (the window, or its texture), origin top-left,
/// y down; viewport coordinates are the same normalised to 0..1 over the target.
class Camera : public Component, public Animatable {
  public:
    EH_COMPONENT(Camera)
    Camera();
    ~Camera() override;

    float orthographicSize = 5.625f;  ///< half the visible height in world units
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.0f;
    /// Layers drawn; in data a list of layer names from the layers table (an unknown one does not load).
    LayerMask cullingMask{LayerMask::kAll};
    /// Part of the target drawn into, normalised (x, y of the top-left corner, width, height); in data
    /// [x, y, w, h] inside 0..1.
    RectF rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Draws into this texture instead of the screen (null: the screen).
    RenderTexture* targetTexture = nullptr;
    /// Rounds the scale to whole screen pixels per texel (32 texels per unit) so pixel art stays crisp;
    /// a zoom then steps through those scales.
    bool pixelPerfect = false;

    void Fields(FieldVisitor& v) override;
    void Update() override;

    static Camera* main();
    /// Cameras alive, in creation order.
    static const std::vector<Camera*>& All();
    /// Active cameras in drawing order (depth, then creation order).
    static void Collect(std::vector<Camera*>& out);

    /// Size in pixels of what the camera draws into: its texture, else the last frame drawn on screen.
    Vec2 TargetSize() const;
    /// The viewport in whole pixels of a target of `target` pixels.
    RectInt PixelRect(Vec2 target) const;
    RectInt pixelRect() const { return PixelRect(TargetSize()); }

    /// Target pixels per world unit for a target of `target` pixels.
    float PixelsPerUnit(Vec2 target) const;
    /// World to target pixels (origin top-left, y down) for a target of `target` pixels.
    Affine2D WorldToScreenMatrix(Vec2 target) const;
    /// World point to target pixels (z kept), for the current target size.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// Target pixels to a world point; z passes through.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// World point to viewport coordinates (0..1 over the viewport, y down).
    Vec2 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// Visible world rectangle's half extents (unrotated) for the current target size.
    Vec2 HalfExtents() const;

    /// Animates orthographicSize to `size` over `seconds` (eased; game time, or real time when
    /// `unscaledTime`). Zero seconds sets it at once. A later call replaces a running zoom; setting
    /// orthographicSize by hand leaves the zoom running.
    void ZoomTo(float size, float seconds, bool unscaledTime = false);
    bool isZooming() const { return _zoomDuration > 0.0f; }

    /// "orthographicSize" for clips and timelines.
    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool GetAnimatedFloat(std::string_view property, float& value) const override;

    /// Size of the last frame drawn by any renderer (screen pixels).
    static Vec2 lastScreenSize();
    static void SetLastScreenSize(Vec2 size);

  private:
    uint64_t _serial;
    float _zoomFrom = 0.0f, _zoomTo = 0.0f, _zoomTime = 0.0f, _zoomDuration = 0.0f;
    bool _zoomUnscaled = false;
};

}  // namespace engine
