/*
 * Turns UI drawing calls into backend commands and keeps a stack of nested clips. Sprites, slices
 * and text lines all end as axis-aligned textured quads: text is first laid out into lines, then
 * each line is rasterised to a texture and drawn like an image. The stack stores rectangles that
 * are already intersected with their parents, so its top alone is the clip in force.
 */
#include "engine/render/ScreenDrawList.h"

#include <algorithm>

namespace engine {

ScreenDrawList::ScreenDrawList(RenderBackend& backend) : _backend(backend) {}

ScreenDrawList::~ScreenDrawList() {
    // The backend outlives this list, so a clip still on the stack must not stay set for later
    // drawing.
    if (!_clips.empty()) _backend.SetClip(nullptr);
}

void ScreenDrawList::FillRect(const RectF& rect, Color color) {
    _backend.FillRect(rect, color);
}

void ScreenDrawList::DrawSprite(const Sprite& sprite, const RectF& dst, Color color, bool flipX, bool flipY) {
    if (!sprite.texture) return;
    QuadCommand q;
    q.texture = sprite.texture.get();
    q.source = {static_cast<float>(sprite.rect.x), static_cast<float>(sprite.rect.y),
                static_cast<float>(sprite.rect.w), static_cast<float>(sprite.rect.h)};
    // The destination becomes a corner and two edge vectors; the zero components keep the quad
    // unrotated.
    q.origin = {dst.x, dst.y};
    q.axisU = {dst.w, 0};
    q.axisV = {0, dst.h};
    q.color = color;
    q.flipX = flipX;
    q.flipY = flipY;
    _backend.DrawQuad(q);
}

void ScreenDrawList::DrawTexture(const Texture& texture, const RectF& source, const RectF& dst, Color color) {
    QuadCommand q;
    q.texture = &texture;
    q.source = source;
    q.origin = {dst.x, dst.y};
    q.axisU = {dst.w, 0};
    q.axisV = {0, dst.h};
    q.color = color;
    _backend.DrawQuad(q);
}

// Cuts sprite and destination into a 3 × 3 grid and draws the cells one by one. For a
// 30-texel-wide sprite with side borders of 10, drawn 100 pixels wide at borderScale 2, the
// columns are 20, 60 and 20 pixels.
void ScreenDrawList::DrawSpriteSliced(const Sprite& sprite, const RectF& dst, Color color, float borderScale,
                                      bool fillCenter) {
    if (!sprite.texture) return;
    if (!sprite.HasBorder()) {
        DrawSprite(sprite, dst, color);
        return;
    }
    const float sx = static_cast<float>(sprite.rect.x), sy = static_cast<float>(sprite.rect.y);
    const float sw = static_cast<float>(sprite.rect.w), sh = static_cast<float>(sprite.rect.h);
    // Texel columns and rows of the nine cells (the sheet's top is the sprite's top border).
    const float tl = static_cast<float>(sprite.borderLeft), tr = static_cast<float>(sprite.borderRight);
    const float tt = static_cast<float>(sprite.borderTop), tb = static_cast<float>(sprite.borderBottom);
    float dl = tl * borderScale, dr = tr * borderScale, dt = tt * borderScale, db = tb * borderScale;
    // Borders shrink together when the rectangle is smaller than they are.
    if (dl + dr > dst.w && dl + dr > 0) {
        // Borders of 20 + 20 in a width of 30 give k = 0.75, so 15 + 15 and an empty middle
        // column. Height is handled separately and may keep its full borders.
        float k = dst.w / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > dst.h && dt + db > 0) {
        float k = dst.h / (dt + db);
        dt *= k;
        db *= k;
    }
    // Four cut positions bound three cells, so cell i runs from entry i to entry i + 1 in both
    // source and destination.
    const float srcX[4] = {sx, sx + tl, sx + sw - tr, sx + sw};
    const float srcY[4] = {sy, sy + tt, sy + sh - tb, sy + sh};
    const float dstX[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    const float dstY[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            RectF s{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            RectF d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // A missing border or a collapsed middle gives a cell without area, which is skipped.
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            DrawTexture(*sprite.texture, s, d, color);
        }
    }
}

TextBlock ScreenDrawList::DrawText(std::string_view utf8, const TextStyle& style, const RectF& rect) {
    TextBlock block = TextLayout::Layout(utf8, style, rect);
    for (auto& line : block.lines) DrawTextLine(line.text, style.font, style.color, line.position);
    return block;
}

void ScreenDrawList::DrawTextLine(std::string_view utf8, const FontSpec& font, Color color, Vec2 topLeft) {
    auto tex = TextRasterizer::Instance().RenderLine(utf8, font);
    // Without a texture for the line there is nothing to draw.
    if (!tex) return;
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    // Source and destination have the same size, so a text texel covers one pixel.
    DrawTexture(*tex, {0, 0, w, h}, {topLeft.x, topLeft.y, w, h}, color);
}

void ScreenDrawList::PushClip(const RectInt& clip) {
    // Pushing (50, 50, 100, 100) over (0, 0, 100, 100) stores (50, 50, 50, 50). Rectangles that do
    // not meet store a zero size, which still counts as a clip.
    RectInt c = _clips.empty() ? clip : RectInt::Intersect(_clips.back(), clip);
    _clips.push_back(c);
    ApplyClip();
}

void ScreenDrawList::PopClip() {
    // A pop without a matching push is ignored.
    if (_clips.empty()) return;
    _clips.pop_back();
    ApplyClip();
}

void ScreenDrawList::ApplyClip() {
    // Null means unclipped. The pointer leads into _clips and is good until the next push or pop.
    _backend.SetClip(_clips.empty() ? nullptr : &_clips.back());
}

}  // namespace engine
