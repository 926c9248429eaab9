#pragma once
#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Rect.h"

namespace engine {
class ScreenDrawList;
class Texture;
}  // namespace engine

namespace engine::ui {

/// Draws one UI element at a time: takes geometry in the element's local space (canvas units, y up)
/// and sends it through the screen draw list in pixels. Transient: lives for one canvas's drawing.
class UiPainter {
  public:
    /// `canvasToScreen` maps the canvas's world space (screen pixels y up, or world units) to output
    /// pixels (origin top left, y down).
    UiPainter(ScreenDrawList& list, const Affine2D& canvasToScreen);

    /// Element to draw next: its local-to-world map.
    void SetElement(const Affine2D& localToWorld);
    ScreenDrawList& list() { return _list; }

    /// Output pixel of a local point.
    Vec2 ToScreen(Vec2 local) const { return _m.Apply(local); }
    /// Output pixels per local unit (the larger of the two axes' scales).
    float pixelScale() const;
    /// True when the element is neither rotated nor mirrored on screen.
    bool axisAligned() const;
    /// The element's local rectangle as output pixels (its bounding box when turned).
    RectF ScreenRect(const Rect& local) const;

    /// A local rectangle filled with a texture's texels (top-left texel at the rectangle's top left),
    /// or with `colour` alone when there is no texture.
    void Quad(const Texture* texture, const RectF& texels, const Rect& local, Color colour);
    /// Triangles with positions in local space and uv in texels.
    void Triangles(const Vertex* local, int count, const Texture* texture);

  private:
    ScreenDrawList& _list;
    Affine2D _canvasToScreen;
    Affine2D _m;
};

}  // namespace engine::ui
