#pragma once
#include <string_view>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// Immediate drawing in screen pixels (origin top-left, y down) over the world, for the UI and overlays.
/// Handed to each ScreenLayer during a frame; transient, do not store.
class ScreenDrawList {
  public:
    explicit ScreenDrawList(RenderBackend& backend);
    ~ScreenDrawList();

    /// Output size in pixels.
    Vec2 size() const { return _backend.outputSize(); }
    RenderBackend& backend() { return _backend; }

    void FillRect(const RectF& rect, Color color);
    /// The whole sprite stretched over `dst`.
    void DrawSprite(const Sprite& sprite, const RectF& dst, Color color = {}, bool flipX = false,
                    bool flipY = false);
    /// Nine-sliced: corners keep their texel size times `borderScale`, edges and centre stretch.
    void DrawSpriteSliced(const Sprite& sprite, const RectF& dst, Color color = {}, float borderScale = 1.0f,
                          bool fillCenter = true);
    /// A part of a texture (texels) over `dst`.
    void DrawTexture(const Texture& texture, const RectF& source, const RectF& dst, Color color = {});
    /// Any parallelogram (rotated or scaled panels).
    void DrawQuad(const QuadCommand& quad) { _backend.DrawQuad(quad); }
    /// Triangles in pixels; uv in texels of `texture` (filled images, fans).
    void DrawTriangles(const Vertex* vertices, int count, const Texture* texture,
                       BlendMode blend = BlendMode::Alpha) {
        _backend.DrawTriangles(vertices, count, texture, blend);
    }
    /// Text laid out in `rect` (wrapping and alignment from the style). Returns the block drawn.
    TextBlock DrawText(std::string_view utf8, const TextStyle& style, const RectF& rect);
    /// One line with its top-left at `topLeft`, no wrapping.
    void DrawTextLine(std::string_view utf8, const FontSpec& font, Color color, Vec2 topLeft);

    /// Limits drawing to `clip` intersected with the current clip, until the matching PopClip.
    void PushClip(const RectInt& clip);
    void PopClip();

  private:
    void ApplyClip();
    RenderBackend& _backend;
    std::vector<RectInt> _clips;
};

}  // namespace engine
