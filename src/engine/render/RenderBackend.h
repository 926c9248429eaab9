#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

/// A textured parallelogram in screen pixels: the texel at source's top-left lands on `origin`; u runs
/// along `axisU` (the source's width), v along `axisV` (its height, downwards in the texture). With no
/// texture it is filled with `color`. Flips mirror the source inside the quad.
struct QuadCommand {
    const Texture* texture = nullptr;
    RectF source;  ///< texels
    Vec2 origin;
    Vec2 axisU;
    Vec2 axisV;
    Color color{1, 1, 1, 1};  ///< multiplies the texels
    bool flipX = false, flipY = false;
    BlendMode blend = BlendMode::Alpha;
    DrawEffect effect;
};

/// A point light in screen pixels for the lighting pass.
struct ScreenLight {
    Vec2 center;
    float radius = 0.0f;       ///< pixels; no light past it
    float innerRadius = 0.0f;  ///< pixels; full intensity inside it
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    float falloff = 1.0f;  ///< exponent of the fall from inner to outer radius: 1 linear, 2 softer edge
};

/// The light over what has been drawn so far: every pixel is multiplied by ambient + the sum of the
/// lights reaching it (each channel clamped to kMaxLight so bright lights glow without washing out).
struct LightingPass {
    static constexpr float kMaxLight = 2.0f;
    Color ambient{0, 0, 0, 1};
    float ambientIntensity = 1.0f;
    std::vector<ScreenLight> lights;
};

/// Draws frames. One interface, three kinds: a window (SDL2), an offscreen software renderer (headless
/// screenshots) and none. Coordinates are pixels with the origin at the top-left, y down.
/// A frame is BeginFrame, draws in painter's order, optional ApplyLighting, more draws (the screen
/// layers), EndFrame. ReadPixels is valid after EndFrame until the next BeginFrame.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    /// "window", "offscreen" or "none".
    virtual const char* kind() const = 0;
    /// Size of what is drawn, in pixels (the window's drawable size, or the offscreen size).
    virtual Vec2 outputSize() const = 0;
    /// Whether draws produce pixels (false for the none backend).
    virtual bool drawsPixels() const { return true; }

    /// Starts a frame cleared to `clear`. False when nothing can be drawn (window minimised).
    virtual bool BeginFrame(Color clear) = 0;
    virtual void DrawQuad(const QuadCommand& quad) = 0;
    /// Triangles (3 vertices each), textured when `texture` is set (uv in texels, nearest sampling).
    virtual void DrawTriangles(const Vertex* vertices, int count, const Texture* texture,
                               BlendMode blend = BlendMode::Alpha) = 0;
    /// Axis-aligned filled rectangle, alpha blended.
    virtual void FillRect(const RectF& rect, Color color);
    /// Sets the pixels of `rect` (inside the clip) to `color`, no blending: a camera clearing its
    /// viewport. Screens are opaque, so by default the colour counts as opaque.
    virtual void ClearRect(const RectInt& rect, Color color);
    /// Limits later draws to `clip` (pixels); a null clip lifts the limit.
    virtual void SetClip(const RectInt* clip) = 0;
    /// Multiplies the frame drawn so far, inside the current clip, by the light (see LightingPass).
    virtual void ApplyLighting(const LightingPass& pass) = 0;
    /// Finishes the frame (a window presents it).
    virtual void EndFrame() = 0;
    /// Copies the last finished frame; false when the backend has no pixels to give.
    virtual bool ReadPixels(Image& out) = 0;

    /// Once a frame before input: a window stays responsive and applies the vsync asked for. False when
    /// the user asked to close the window (events themselves are left to the input module).
    virtual bool PollWindow(bool /*vsync*/) { return true; }
    /// Windowed or desktop fullscreen (windows only).
    virtual void SetFullscreen(bool /*fullscreen*/) {}
    virtual bool fullscreen() const { return false; }
    /// The display's refresh rate in Hz (0: unknown, or no display).
    virtual int refreshRate() const { return 0; }
};

/// Offscreen software renderer of the given size (headless runs, tests, screenshots).
std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height);
/// A backend that draws nothing (headless runs without screenshots).
std::unique_ptr<RenderBackend> CreateNullBackend(int width = 1280, int height = 720);

}  // namespace engine
