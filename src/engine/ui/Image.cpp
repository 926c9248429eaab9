/*
 * Draws a sprite, a render texture's picture or a plain colour into the element's rectangle as
 * quads or triangles for the painter. Draw picks a routine by type, and the routines hand simpler
 * cases on: a sliced image without borders and a complete radial fill both end in DrawSimple.
 * Rectangles have y growing upward while texel rows run down from the top, so the mapping helpers
 * flip y. Sizing is separate from drawing: it follows `sprite` alone, even while a render texture
 * is what shows.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(Image);

namespace {
RectF Texels(const Sprite& s) {
    return {static_cast<float>(s.rect.x), static_cast<float>(s.rect.y), static_cast<float>(s.rect.w),
            static_cast<float>(s.rect.h)};
}

// Texels of the part `sub` of the whole `r` (texel rows run from the top).
RectF SubTexels(const RectF& t, const Rect& r, const Rect& sub) {
    // The top edge of `sub` gives the first texel row. With `r` from 0 to 100 high, `sub` its
    // bottom quarter and 64 texel rows, y is (100 - 25) / 100 * 64 = 48 and the height 16, the
    // last rows of the sprite. `r` must not be empty, as its size divides.
    return {t.x + (sub.x - r.x) / r.width * t.w, t.y + (r.yMax() - sub.yMax()) / r.height * t.h,
            sub.width / r.width * t.w, sub.height / r.height * t.h};
}

// The same flipped mapping as SubTexels for a single point; the result is in texels, not 0..1.
Vec2 UvAt(const RectF& t, const Rect& r, Vec2 p) {
    return {t.x + (p.x - r.x) / r.width * t.w, t.y + (r.yMax() - p.y) / r.height * t.h};
}

// Where a ray from `c` (inside or on the rectangle) leaves it.
Vec2 Exit(const Rect& r, Vec2 c, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    float t = 1e30f;
    // The nearest side in the ray's direction wins. Components within 1e-6 of zero are skipped: at
    // 90 degrees the float cosine is about -4e-8, and from a bottom left corner the xMin test
    // would then give t = 0 and end the ray where it began.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    return c + d * std::max(0.0f, t);
}
}  // namespace

const Sprite* Image::shown() const {
    return renderTexture ? renderTexture->sprite() : sprite;
}

// A multiplier of zero or less counts as 1, so it never divides. 64 texels with a multiplier of 2
// ask for 32 units.
Vec2 Image::preferredSize() const {
    if (!sprite) return {-1, -1};
    const float k = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    return {static_cast<float>(sprite->rect.w) / k, static_cast<float>(sprite->rect.h) / k};
}

void Image::SetSprite(const Sprite* s) {
    sprite = s;
    // Runs after the assignment because SetNativeSize reads `sprite`. A null sprite leaves the old
    // size in place.
    if (useNativeSize) SetNativeSize();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    const Vec2 aMin = rt->anchorMin(), aMax = rt->anchorMax();
    if (aMin != aMax) {
        // Move the anchor point onto anchorMin without moving the pivot on screen.
        const RectTransform* parent = rt->parentRect();
        const Rect pr = parent ? parent->rect() : Rect{};
        const Vec2 pivot = rt->pivot();
        // The pivot's share of the anchor span. In a parent 200 wide with anchors 0 to 1 and pivot
        // 0.5, the shift is 100, making up for the reference point moving from the middle to the
        // left edge.
        const Vec2 shift{pr.width * (aMax.x - aMin.x) * pivot.x, pr.height * (aMax.y - aMin.y) * pivot.y};
        const Vec2 at = rt->anchoredPosition() + shift;
        rt->SetAnchors(aMin, aMin);
        rt->SetAnchoredPosition(at);
    }
    rt->SetSizeDelta(preferredSize());
}

// A sprite assigned directly or through Fields has not passed SetSprite, so its natural size is
// applied here.
void Image::OnEnable() {
    Graphic::OnEnable();
    if (useNativeSize) SetNativeSize();
}

bool Image::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "fillAmount") {
        // Stored as given; DrawFilled clamps it, so a curve that overshoots 0..1 does no harm.
        fillAmount = value;
        return true;
    }
    return Graphic::SetAnimatedFloat(property, value);
}

bool Image::GetAnimatedFloat(std::string_view property, float& value) const {
    if (property == "fillAmount") {
        value = fillAmount;
        return true;
    }
    return Graphic::GetAnimatedFloat(property, value);
}

bool Image::SetAnimatedSprite(const Sprite* s) {
    SetSprite(s);
    return true;
}

void Image::Draw(UiPainter& p, const Rect& rect, Color colour) {
    switch (type) {
        case Type::Simple:
            DrawSimple(p, rect, colour);
            break;
        case Type::Sliced:
            DrawSliced(p, rect, colour);
            break;
        case Type::Filled:
            DrawFilled(p, rect, colour);
            break;
    }
}

void Image::DrawSimple(UiPainter& p, const Rect& rect, Color c) const {
    const Sprite* s = shown();
    if (!s || !s->texture) {
        // Without a texture the colour covers the whole rectangle, and preserveAspect has no
        // effect.
        p.Quad(nullptr, {}, rect, c);
        return;
    }
    Rect r = rect;
    if (preserveAspect && s->rect.w > 0 && s->rect.h > 0 && r.width > 0 && r.height > 0) {
        const RectTransform* rt = rectTransform();
        const Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
        const float spriteRatio = static_cast<float>(s->rect.w) / static_cast<float>(s->rect.h);
        // A sprite wider in proportion than the rectangle keeps the full width, otherwise the full
        // height. A 64x32 sprite in 100x100 has ratio 2 against 1, so it becomes 50 high, and a
        // pivot of 0.5 moves it up by half of the spare 50.
        if (spriteRatio > r.width / r.height) {
            const float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    p.Quad(s->texture.get(), Texels(*s), r, c);
}

void Image::DrawSliced(UiPainter& p, const Rect& r, Color c) const {
    const Sprite* s = shown();
    if (!s || !s->texture || !s->HasBorder()) {
        DrawSimple(p, r, c);
        return;
    }
    const float scale = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
    const RectF t = Texels(*s);
    float l = s->borderLeft * scale, rt = s->borderRight * scale;
    float b = s->borderBottom * scale, tp = s->borderTop * scale;
    // Opposite borders shrink by one factor so that they meet without overlapping: 20 + 20 in a
    // width of 30 gives k = 0.75 and 15 each. The test for a positive sum keeps the division
    // valid.
    if (l + rt > r.width && l + rt > 0) {
        const float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + tp > r.height && b + tp > 0) {
        const float k = r.height / (b + tp);
        b *= k;
        tp *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.yMax(), r.yMax() - tp, r.yMin() + b, r.yMin()};  // top to bottom
    // Texel cuts use the unscaled borders; only the drawn borders follow the multiplier and the
    // shrinking.
    const float us[4] = {t.x, t.x + s->borderLeft, t.x + t.w - s->borderRight, t.x + t.w};
    const float vs[4] = {t.y, t.y + s->borderTop, t.y + t.h - s->borderBottom, t.y + t.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            // `ys` runs downward, so the cell's lower edge is the next entry, while `vs` grows
            // with the row.
            const Rect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            const RectF tex{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            // Shrunken borders can leave no middle, and borders may use up the sprite's texels;
            // such cells have nothing to draw.
            if (cell.width <= 0 || cell.height <= 0 || tex.w <= 0 || tex.h <= 0) continue;
            p.Quad(s->texture.get(), tex, cell, c);
        }
    }
}

void Image::DrawFilled(UiPainter& p, const Rect& r, Color c) const {
    const Sprite* s = shown();
    const float amount = Mathf::Clamp01(fillAmount);
    // Also protects the divisions by the rectangle's size in SubTexels and UvAt.
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect sub = r;
        if (fillMethod == FillMethod::Horizontal) {
            // Rectangle and texels are cut alike, so the picture is revealed rather than squeezed.
            // At width 200, amount 0.25 and origin 1, the last 50 units show.
            sub.width = r.width * amount;
            if (fillOrigin == 1) sub.x = r.xMax() - sub.width;
        } else {
            sub.height = r.height * amount;
            if (fillOrigin == 1) sub.y = r.yMax() - sub.height;
        }
        if (s && s->texture) {
            p.Quad(s->texture.get(), SubTexels(Texels(*s), r, sub), sub, c);
        } else {
            p.Quad(nullptr, {}, sub, c);
        }
        return;
    }
    if (amount >= 1.0f) {
        DrawSimple(p, r, c);
        return;
    }
    DrawRadial(p, r, c, amount);
}

// Builds a triangle fan about the centre: the points where the sweep starts and ends on the
// border, plus the corners passed between them. Expects an amount strictly between 0 and 1 and a
// rectangle with area, as DrawFilled ensures.
void Image::DrawRadial(UiPainter& p, const Rect& r, Color c, float amount) const {
    const Sprite* s = shown();
    // Indexes the four-entry tables below, so it must stay within 0..3.
    const int o = std::clamp(fillOrigin, 0, 3);
    Vec2 centre;
    float start, sweep;  // clockwise start angle (degrees) and sweep
    if (fillMethod == FillMethod::Radial90) {
        static constexpr float kStart[4] = {90, 0, -90, 180};
        const Vec2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = corners[o];
        start = kStart[o];
        sweep = 90;
    } else if (fillMethod == FillMethod::Radial180) {
        static constexpr float kStart[4] = {180, 90, 0, -90};
        const Vec2 edges[4] = {{r.center().x, r.yMin()},
                               {r.xMin(), r.center().y},
                               {r.center().x, r.yMax()},
                               {r.xMax(), r.center().y}};
        centre = edges[o];
        start = kStart[o];
        sweep = 180;
    } else {
        static constexpr float kStart[4] = {-90, 0, 90, 180};
        centre = r.center();
        start = kStart[o];
        sweep = 360;
    }
    // Clockwise turns toward smaller angles; the other way starts from the far end of the sweep.
    const float dir = fillClockwise ? -1.0f : 1.0f;
    // Radial90 from the bottom left starts at 90 (up) when clockwise and at 0 (right) otherwise,
    // covering the same quarter.
    if (!fillClockwise) start -= sweep;
    const float span = sweep * amount;

    struct Point {
        // Degrees travelled from the start in the direction of the fill, used as the sort key.
        float t;
        Vec2 at;
    };
    std::vector<Point> points = {{0, Exit(r, centre, start)}, {span, Exit(r, centre, start + dir * span)}};
    const Vec2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vec2& q : corners) {
        const Vec2 d = q - centre;
        // With Radial90 the centre is itself a corner, which has no direction from the centre.
        if (d.SqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float t = std::fmod((angle - start) * dir, 360.0f);
        if (t < 0) t += 360.0f;
        // Corners at either end are already present as exit points. For a square, Radial360 from
        // the bottom, clockwise at amount 0.5, start is -90 and span 180: the corners lie at 45,
        // 135, 225 and 315, the first two are kept, and the fan has three triangles.
        if (t > 1e-4f && t < span - 1e-4f) points.push_back({t, q});
    }
    // In this order neighbouring points share a side of the rectangle, so the fan's outer edges
    // follow the border exactly.
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.t < b.t; });

    const bool textured = s && s->texture;
    const RectF tex = textured ? Texels(*s) : RectF{};
    auto vertex = [&](Vec2 at) { return Vertex{at, textured ? UvAt(tex, r, at) : Vec2{}, c}; };
    std::vector<Vertex> tris;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        tris.push_back(vertex(centre));
        tris.push_back(vertex(points[i].at));
        tris.push_back(vertex(points[i + 1].at));
    }
    p.Triangles(tris.data(), static_cast<int>(tris.size()), textured ? s->texture.get() : nullptr);
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("type", type);
    v("preserveAspect", preserveAspect);
    v("fillCenter", fillCenter);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillAmount", fillAmount);
    v("fillClockwise", fillClockwise);
    v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    v("useNativeSize", useNativeSize);
    v("renderTexture", renderTexture);
}

}  // namespace engine::ui
