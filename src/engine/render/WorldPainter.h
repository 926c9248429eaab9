#pragma once
#include <string_view>

#include "engine/core/Affine2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// Draws in world units through the camera for one frame; handed to WorldDrawable::Draw. Transient.
class WorldPainter {
  public:
    WorldPainter(RenderBackend& backend, const Affine2D& worldToScreen, float pixelsPerUnit);

    RenderBackend& backend() { return _backend; }
    /// World to screen pixels (y down).
    const Affine2D& worldToScreen() const { return _worldToScreen; }
    /// Screen pixels per world unit.
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 ToScreen(Vec2 world) const { return _worldToScreen.Apply(world); }

    /// A sprite placed by `local` (sprite space: world units, pivot at the origin, y up) under `model`.
    void DrawSprite(const Sprite& sprite, const Affine2D& model, Color color, bool flipX, bool flipY,
                    const DrawEffect& effect = {}, BlendMode blend = BlendMode::Alpha);
    /// A solid world rectangle (bottom-left corner `min`, size `size`) under `model`.
    void FillRect(Vec2 min, Vec2 size, const Affine2D& model, Color color,
                  BlendMode blend = BlendMode::Alpha);
    /// Triangles with world positions (converted in place to screen pixels).
    void DrawTriangles(Vertex* worldVertices, int count, const Texture* texture,
                       BlendMode blend = BlendMode::Alpha);
    /// Text centred (per the style's alignment) on `anchor`; font size in world units.
    void DrawText(std::string_view utf8, const TextStyle& style, float worldFontSize, Vec2 anchor,
                  const Affine2D& model);

  private:
    RenderBackend& _backend;
    Affine2D _worldToScreen;
    float _pixelsPerUnit;
};

}  // namespace engine
