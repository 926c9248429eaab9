/*
 * Maps an element's local geometry to output pixels and queues it on the screen draw list.
 * SetElement must come before each element's drawing, as the map it sets stays in force until the
 * next call.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/ScreenDrawList.h"

namespace engine::ui {

UiPainter::UiPainter(ScreenDrawList& list, const Affine2D& canvasToScreen)
    : _list(list), _canvasToScreen(canvasToScreen), _m(canvasToScreen) {}

void UiPainter::SetElement(const Affine2D& localToWorld) {
    _m = _canvasToScreen * localToWorld;
}

float UiPainter::pixelScale() const {
    // These are the lengths of the mapped x and y axes, so rotation does not change them: a
    // quarter turn at scale 2 has a 0 and c 2, which still gives 2.
    const float sx = std::sqrt(_m.a * _m.a + _m.c * _m.c);
    const float sy = std::sqrt(_m.b * _m.b + _m.d * _m.d);
    return std::max(sx, sy);
}

bool UiPainter::axisAligned() const {
    // Output y points down: an unturned element maps local +y to screen -y.
    return std::fabs(_m.b) < 1e-4f && std::fabs(_m.c) < 1e-4f && _m.a > 0 && _m.d < 0;
}

RectF UiPainter::ScreenRect(const Rect& r) const {
    // All four corners are needed, since under rotation any of them may be the extreme one.
    const Vec2 p[4] = {ToScreen({r.xMin(), r.yMin()}), ToScreen({r.xMin(), r.yMax()}),
                       ToScreen({r.xMax(), r.yMax()}), ToScreen({r.xMax(), r.yMin()})};
    const Rect b = Rect::Bounds(p);
    return {b.x, b.y, b.width, b.height};
}

void UiPainter::Quad(const Texture* texture, const RectF& texels, const Rect& r, Color colour) {
    if (r.width <= 0 || r.height <= 0) return;
    QuadCommand q;
    q.texture = texture;
    q.source = texels;
    // Local y points up, so the texture's top edge lies at yMax and axisV runs down to yMin.
    q.origin = ToScreen({r.xMin(), r.yMax()});
    q.axisU = ToScreen({r.xMax(), r.yMax()}) - q.origin;
    q.axisV = ToScreen({r.xMin(), r.yMin()}) - q.origin;
    q.color = colour;
    _list.DrawQuad(q);
}

void UiPainter::Triangles(const Vertex* local, int count, const Texture* texture) {
    if (count < 3) return;
    std::vector<Vertex> out(local, local + count);
    for (Vertex& v : out) v.position = ToScreen(v.position);
    _list.DrawTriangles(out.data(), count, texture);
}

}  // namespace engine::ui
