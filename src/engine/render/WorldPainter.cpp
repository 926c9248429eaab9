/*
 * Turns drawing requests in world units into screen-pixel commands for the render backend. Sprites
 * and rectangles become one quad each, given by a top-left origin and two edge vectors that pass
 * through the model and then the world-to-screen transform. Triangles have their vertices
 * converted directly, while text is measured, laid out and drawn line by line in screen space.
 * Nothing is queued here, so the backend receives commands in the order of the calls.
 */
#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextRasterizer.h"

namespace engine {

WorldPainter::WorldPainter(RenderBackend& backend, const Affine2D& worldToScreen, float pixelsPerUnit)
    : _backend(backend), _worldToScreen(worldToScreen), _pixelsPerUnit(pixelsPerUnit) {}

void WorldPainter::DrawSprite(const Sprite& sprite, const Affine2D& model, Color color, bool flipX,
                              bool flipY, const DrawEffect& effect, BlendMode blend) {
    if (!sprite.texture) return;
    const float w = sprite.rect.w / sprite.pixelsPerUnit, h = sprite.rect.h / sprite.pixelsPerUnit;
    const Affine2D m = _worldToScreen * model;
    // World y points up, so the top edge lies (1 - pivot.y) * h above the pivot: a sprite one unit
    // square with pivot (0.5, 0) starts at (-0.5, 1).
    const Vec2 topLeft{-sprite.pivot.x * w, (1.0f - sprite.pivot.y) * h};
    QuadCommand q;
    q.texture = sprite.texture.get();
    q.source = {static_cast<float>(sprite.rect.x), static_cast<float>(sprite.rect.y),
                static_cast<float>(sprite.rect.w), static_cast<float>(sprite.rect.h)};
    q.origin = m.Apply(topLeft);
    q.axisU = m.ApplyVector({w, 0});
    // Runs from the top edge down to the bottom one, hence the negative height in y-up space.
    q.axisV = m.ApplyVector({0, -h});
    // Unrotated sprites land on whole pixels so texels do not shimmer as things move.
    if (m.b == 0.0f && m.c == 0.0f) q.origin = {std::round(q.origin.x), std::round(q.origin.y)};
    q.color = color;
    q.flipX = flipX;
    q.flipY = flipY;
    q.effect = effect;
    q.blend = blend;
    _backend.DrawQuad(q);
}

void WorldPainter::FillRect(Vec2 min, Vec2 size, const Affine2D& model, Color color, BlendMode blend) {
    const Affine2D m = _worldToScreen * model;
    QuadCommand q;
    q.origin = m.Apply({min.x, min.y + size.y});
    q.axisU = m.ApplyVector({size.x, 0});
    q.axisV = m.ApplyVector({0, -size.y});
    q.color = color;
    q.blend = blend;
    _backend.DrawQuad(q);
}

void WorldPainter::DrawTriangles(Vertex* worldVertices, int count, const Texture* texture, BlendMode blend) {
    // Overwrites the caller's array, so vertices handed in twice would be transformed twice.
    for (int i = 0; i < count; ++i)
        worldVertices[i].position = _worldToScreen.Apply(worldVertices[i].position);
    _backend.DrawTriangles(worldVertices, count, texture, blend);
}

void WorldPainter::DrawText(std::string_view utf8, const TextStyle& style, float worldFontSize, Vec2 anchor,
                            const Affine2D& model) {
    if (utf8.empty()) return;
    const Vec2 scale{std::sqrt(model.a * model.a + model.c * model.c),
                     std::sqrt(model.b * model.b + model.d * model.d)};
    TextStyle s = style;
    // Glyphs are rasterized at their final pixel size instead of being stretched later: 0.5 units
    // at scale 1 and 64 pixels per unit gives 32 before clamping. The lower bound keeps tiny text
    // from asking for size 0.
    s.font.pixelSize = std::clamp(static_cast<int>(std::lround(worldFontSize * scale.y * _pixelsPerUnit)), 1,
                                  TextRasterizer::kMaxPixelSize);
    s.wrap = false;
    // Only the anchor takes the model's rotation; the quads below use screen axes, so text stays
    // upright.
    const Vec2 at = ToScreen(model.Apply(anchor));
    const Vec2 size = TextLayout::PreferredSize(utf8, s, 0.0f);
    // The anchor is the point the alignment names (centre for MiddleCenter, top-left for UpperLeft, ...).
    RectF rect{at.x, at.y, 0, 0};
    // Moves the box from the anchor to its top-left corner; left and upper alignments need no
    // shift. For text 40 by 10 at (100, 50), MiddleCenter gives (80, 45) and LowerRight (60, 40).
    switch (s.alignment) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            rect.x -= size.x * 0.5f;
            break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            rect.x -= size.x;
            break;
        default:
            break;
    }
    switch (s.alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            rect.y -= size.y * 0.5f;
            break;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            rect.y -= size.y;
            break;
        default:
            break;
    }
    rect.w = size.x;
    rect.h = size.y;
    TextBlock block = TextLayout::Layout(utf8, s, rect);
    for (auto& line : block.lines) {
        auto tex = TextRasterizer::Instance().RenderLine(line.text, s.font);
        if (!tex) continue;
        QuadCommand q;
        q.texture = tex.get();
        q.source = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        q.origin = line.position;
        q.axisU = {q.source.w, 0};
        q.axisV = {0, q.source.h};
        q.color = s.color;
        _backend.DrawQuad(q);
    }
}

}  // namespace engine
