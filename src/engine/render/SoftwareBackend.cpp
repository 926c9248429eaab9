/*
 * Rasterises quads, triangles, rectangles and a lighting pass on the CPU into one 32-bit image,
 * with red in the low byte and alpha in the high byte. Quads and triangles cut their pixel bounds
 * to the clip, test coverage at pixel centres, pass texels through Shade and write them with Blend
 * or Add. Draws land at once in call order, so ApplyLighting multiplies what is already there and
 * later draws stay unlit. Scratch vectors are members so that their storage is reused between
 * calls, which also means one instance cannot draw from two threads at once.
 */
#include "engine/render/SoftwareBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Divides by 255 without a division, rounding down; exact for 0 to 65025, the range of a product
// of two bytes. For 255 * 128 = 32640 it gives (32640 + 1 + 127) >> 8 = 128.
inline int Div255(int x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// One maps to 256, not 255, so that multiplying by it and shifting right by 8 changes nothing: 200
// * 256 >> 8 = 200.
inline int Fixed8(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<int>(v * 256.0f + 0.5f);
}

// Source-over with straight (not premultiplied) alpha. An opaque destination stays opaque: at a =
// 128 the new alpha is 128 + 255 * 127 / 255 = 255.
inline void Blend(uint32_t& d, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        d = static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
            0xFF000000u;
        return;
    }
    const int ia = 255 - a;
    const int dr = d & 0xFF, dg = (d >> 8) & 0xFF, db = (d >> 16) & 0xFF, da = d >> 24;
    const int nr = Div255(r * a + dr * ia), ng = Div255(g * a + dg * ia), nb = Div255(b * a + db * ia);
    const int na = a + Div255(da * ia);
    d = static_cast<uint32_t>(nr) | (static_cast<uint32_t>(ng) << 8) | (static_cast<uint32_t>(nb) << 16) |
        (static_cast<uint32_t>(na) << 24);
}

// Each channel saturates at 255, since a carry would spill into the next channel of the packed
// pixel. The destination alpha is kept.
inline void Add(uint32_t& d, int r, int g, int b, int a) {
    if (a <= 0) return;
    const int dr = std::min(255, static_cast<int>(d & 0xFF) + Div255(r * a));
    const int dg = std::min(255, static_cast<int>((d >> 8) & 0xFF) + Div255(g * a));
    const int db = std::min(255, static_cast<int>((d >> 16) & 0xFF) + Div255(b * a));
    d = static_cast<uint32_t>(dr) | (static_cast<uint32_t>(dg) << 8) | (static_cast<uint32_t>(db) << 16) |
        (d & 0xFF000000u);
}

// Colour multiply, flash and fade of one draw in 8-bit fixed point.
struct Shade {
    int cr, cg, cb, ca;  // 0..256
    // The flash colour is in 0..255 like a texel, while its amount is in 0..256 like the
    // multipliers.
    int fr, fg, fb, famt;
    // True when Apply would return the texel unchanged, which lets callers copy opaque texels
    // straight into the frame.
    bool plainWhite;

    Shade(Color c, const DrawEffect& e) {
        cr = Fixed8(c.r);
        cg = Fixed8(c.g);
        cb = Fixed8(c.b);
        ca = Fixed8(c.a * Mathf01(e.fade));
        famt = Fixed8(e.flashAmount * e.flashColor.a);
        fr = static_cast<int>(Mathf01(e.flashColor.r) * 255.0f + 0.5f);
        fg = static_cast<int>(Mathf01(e.flashColor.g) * 255.0f + 0.5f);
        fb = static_cast<int>(Mathf01(e.flashColor.b) * 255.0f + 0.5f);
        // Tested after rounding, so values very near one count as well: 0.999 becomes 256, while
        // 0.998 becomes 255 and takes the slower path.
        plainWhite = cr == 256 && cg == 256 && cb == 256 && ca == 256 && famt == 0;
    }
    static float Mathf01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

    // Multiplies first, then moves the colour towards the flash colour; alpha is not flashed, so
    // the sprite keeps its shape. Red 200 with cr = 128 gives 100, and a flash with fr = 255 and
    // famt = 128 then adds 155 * 128 >> 8 = 77, giving 177.
    inline void Apply(uint32_t t, int& r, int& g, int& b, int& a) const {
        r = ((t & 0xFF) * cr) >> 8;
        g = (((t >> 8) & 0xFF) * cg) >> 8;
        b = (((t >> 16) & 0xFF) * cb) >> 8;
        a = ((t >> 24) * ca) >> 8;
        if (famt) {
            r += ((fr - r) * famt) >> 8;
            g += ((fg - g) * famt) >> 8;
            b += ((fb - b) * famt) >> 8;
        }
    }
};

// Range of whole x offsets in [0, n) where 0 <= a + b * x < 1, widened by one (checked per pixel).
inline void SolveSpan(float a, float b, int n, int& lo, int& hi) {
    // The coordinate hardly changes along the row, so the whole row is inside or none of it is;
    // dividing by b would blow up.
    if (std::fabs(b) < 1e-12f) {
        if (a >= 0.0f && a < 1.0f) {
            lo = 0;
            hi = n;
        } else {
            lo = hi = 0;
        }
        return;
    }
    // Solves for the two crossings, which come in reverse order when b is negative. With a = -0.5
    // and b = 0.25 they are 2 and 6, so the widened range is 1 to 7.
    float t1 = (0.0f - a) / b, t2 = (1.0f - a) / b;
    if (t1 > t2) std::swap(t1, t2);
    lo = std::max(0, static_cast<int>(std::floor(t1)) - 1);
    hi = std::min(n, static_cast<int>(std::ceil(t2)) + 1);
    // An interval wholly off the row ends up as lo == hi, which callers see as empty.
    if (hi < lo) hi = lo;
}

}  // namespace

SoftwareBackend::SoftwareBackend(int width, int height) {
    Resize(width, height);
}

void SoftwareBackend::Resize(int width, int height) {
    // Sizes below one are raised to one, so there is always at least one pixel.
    _frame = Image(std::max(width, 1), std::max(height, 1), 0xFF000000u);
    // A clip left from a larger frame would let the draw loops index past the new image, as they
    // test pixels against the clip alone.
    _clip = {0, 0, _frame.width(), _frame.height()};
}

bool SoftwareBackend::BeginFrame(Color clear) {
    Color c = clear;
    // The frame starts opaque whatever alpha the caller passes, and both Blend and Add then keep
    // it opaque.
    c.a = 1.0f;
    _frame.Fill(Image::Pack(c));
    _clip = {0, 0, _frame.width(), _frame.height()};
    return true;
}

// Null restores the full frame. Intersecting with the screen is what keeps the drawing loops
// inside the image, so every change of _clip must do the same.
void SoftwareBackend::SetClip(const RectInt* clip) {
    RectInt screen{0, 0, _frame.width(), _frame.height()};
    _clip = clip ? RectInt::Intersect(*clip, screen) : screen;
}

void SoftwareBackend::FillRect(const RectF& rect, Color color) {
    int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    int x1 = static_cast<int>(std::lround(rect.x + rect.w)),
        y1 = static_cast<int>(std::lround(rect.y + rect.h));
    x0 = std::max(x0, _clip.x);
    y0 = std::max(y0, _clip.y);
    x1 = std::min(x1, _clip.x + _clip.w);
    y1 = std::min(y1, _clip.y + _clip.h);
    const uint32_t p = Image::Pack(color);
    const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF, a = p >> 24;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = _frame.Row(y);
        for (int x = x0; x < x1; ++x) Blend(row[x], r, g, b, a);
    }
}

// Maps each pixel centre back into the quad, where origin + u * axisU + v * axisV with u and v in
// [0, 1) covers it, and samples the source there. A null texture gives a solid quad, but a texture
// with an empty image draws nothing.
void SoftwareBackend::DrawQuad(const QuadCommand& q) {
    const Texture* tex = q.texture;
    if (tex && tex->image().Empty()) return;
    if (_clip.Empty()) return;
    const Image* img = tex ? &tex->image() : nullptr;
    float srcX = tex ? q.source.x : 0.0f, srcY = tex ? q.source.y : 0.0f;
    float srcW = tex ? q.source.w : 1.0f, srcH = tex ? q.source.h : 1.0f;
    if (srcW <= 0 || srcH <= 0) return;
    // The cap bounds the neighbour search below, which reads up to (2k + 1)² texels for each
    // transparent pixel: 1089 at k = 16.
    const int k = (tex && q.effect.outlineTexels > 0) ? std::min(q.effect.outlineTexels, 16) : 0;

    Vec2 O = q.origin, U = q.axisU, V = q.axisV;
    // Grows the quad by k source texels on each side to make room for the outline, leaving the
    // sprite's own scale and place alone. With a 16-texel source drawn 32 pixels wide and k = 1,
    // the origin moves back 2 pixels and the width becomes 36, which is 18 texels of 2 pixels.
    if (k > 0) {
        Vec2 du = U * (k / srcW), dv = V * (k / srcH);
        O = O - du - dv;
        U = U + du * 2.0f;
        V = V + dv * 2.0f;
    }
    // The axes are parallel or have no length, so there is no area to fill and no inverse to take.
    const float det = U.x * V.y - U.y * V.x;
    if (std::fabs(det) < 1e-6f) return;

    float minX = std::min({O.x, O.x + U.x, O.x + V.x, O.x + U.x + V.x});
    float maxX = std::max({O.x, O.x + U.x, O.x + V.x, O.x + U.x + V.x});
    float minY = std::min({O.y, O.y + U.y, O.y + V.y, O.y + U.y + V.y});
    float maxY = std::max({O.y, O.y + U.y, O.y + V.y, O.y + U.y + V.y});
    int x0 = std::max(_clip.x, static_cast<int>(std::floor(minX)));
    int x1 = std::min(_clip.x + _clip.w, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(_clip.y, static_cast<int>(std::floor(minY)));
    int y1 = std::min(_clip.y + _clip.h, static_cast<int>(std::ceil(maxY)));
    if (x0 >= x1 || y0 >= y1) return;

    // Inverse of the 2x2 matrix made of U and V: how much u and v change for one pixel step in x
    // and in y.
    const float dudx = V.y / det, dvdx = -U.y / det;
    const float dudy = -V.x / det, dvdy = U.x / det;
    const Shade shade(q.color, q.effect);
    const bool additive = q.blend == BlendMode::Additive;

    // Texels of the (expanded) source, so the outline ring reads as outside.
    const float expW = srcW + 2 * k, expH = srcH + 2 * k;
    const int baseX = static_cast<int>(std::floor(srcX)), baseY = static_cast<int>(std::floor(srcY));
    const int iw = std::max(1, static_cast<int>(std::lround(srcW))),
              ih = std::max(1, static_cast<int>(std::lround(srcH)));
    const int ew = iw + 2 * k, eh = ih + 2 * k;
    const int texW = img ? img->width() : 1, texH = img ? img->height() : 1;

    // Anything outside the source rectangle counts as transparent, so neighbouring sprites in the
    // same texture cannot raise an outline.
    auto texelAlphaAt = [&](int sx, int sy) -> int {  // sx, sy inside the unexpanded source
        if (sx < 0 || sy < 0 || sx >= iw || sy >= ih) return 0;
        int tx = baseX + sx, ty = baseY + sy;
        if (tx < 0 || ty < 0 || tx >= texW || ty >= texH) return 0;
        return static_cast<int>(img->Row(ty)[tx] >> 24);
    };
    const uint32_t outline = Image::Pack(q.effect.outlineColor);
    // The outline fades with the sprite's alpha, but the colour multiply and the flash do not
    // touch it.
    const int outlineA = static_cast<int>(((outline >> 24) * shade.ca) >> 8);

    // With no skew, u depends on x alone and v on y alone. The determinant is then U.x * V.y,
    // already known not to be zero, so both divisions below are sound, also for negative axes,
    // which mirror the sprite.
    if (img && k == 0 && U.y == 0.0f && V.x == 0.0f) {
        // Axis-aligned (the usual sprite): texel columns and rows are found once per quad.
        _columns.resize(static_cast<size_t>(x1 - x0));
        int firstCol = -1, lastCol = -1;
        for (int x = x0; x < x1; ++x) {
            const float u = ((x + 0.5f) - O.x) / U.x;
            int tx = -1;
            if (u >= 0.0f && u < 1.0f) {
                // The clamp matters when the source width is fractional: 8.4 rounds to 8 columns,
                // yet u = 0.99 gives 8.316, which must read column 7.
                int ex = std::min(iw - 1, static_cast<int>(u * srcW));
                if (q.flipX) ex = iw - 1 - ex;
                tx = baseX + ex;
                if (tx < 0 || tx >= texW) tx = -1;
            }
            // -1 marks a column with no texel; the row loop skips it.
            _columns[static_cast<size_t>(x - x0)] = tx;
            if (tx >= 0) {
                if (firstCol < 0) firstCol = x - x0;
                lastCol = x - x0;
            }
        }
        if (firstCol < 0) return;
        for (int y = y0; y < y1; ++y) {
            const float v = ((y + 0.5f) - O.y) / V.y;
            if (!(v >= 0.0f && v < 1.0f)) continue;
            int ey = std::min(ih - 1, static_cast<int>(v * srcH));
            if (q.flipY) ey = ih - 1 - ey;
            const int ty = baseY + ey;
            if (ty < 0 || ty >= texH) continue;
            const uint32_t* src = img->Row(ty);
            uint32_t* row = _frame.Row(y) + x0;
            const int* cols = _columns.data();
            for (int i = firstCol; i <= lastCol; ++i) {
                const int tx = cols[i];
                if (tx < 0) continue;
                const uint32_t t = src[tx];
                const uint32_t ta = t >> 24;
                if (ta == 0) continue;
                // Additive draws must not take this shortcut, as a copy would replace the pixel
                // instead of adding to it.
                if (ta == 255 && shade.plainWhite && !additive) {
                    row[i] = t;
                    continue;
                }
                int r, g, b, a;
                shade.Apply(t, r, g, b, a);
                if (additive) {
                    Add(row[i], r, g, b, a);
                } else {
                    Blend(row[i], r, g, b, a);
                }
            }
        }
        return;
    }

    // General path for rotated, skewed, outlined or untextured quads. Each row is first narrowed
    // to the pixels where both u and v can lie in range.
    for (int y = y0; y < y1; ++y) {
        const float dx0 = (x0 + 0.5f) - O.x, dy = (y + 0.5f) - O.y;
        const float u0 = dx0 * dudx + dy * dudy;
        const float v0 = dx0 * dvdx + dy * dvdy;
        int ulo, uhi, vlo, vhi;
        const int n = x1 - x0;
        SolveSpan(u0, dudx, n, ulo, uhi);
        SolveSpan(v0, dvdx, n, vlo, vhi);
        const int lo = std::max(ulo, vlo), hi = std::min(uhi, vhi);
        uint32_t* row = _frame.Row(y) + x0;
        for (int i = lo; i < hi; ++i) {
            // Computed from the row start each time rather than summed step by step, so rounding
            // errors do not build up along wide rows.
            const float u = u0 + dudx * i, v = v0 + dvdx * i;
            if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f) continue;
            int r, g, b, a;
            if (!img) {
                shade.Apply(0xFFFFFFFFu, r, g, b, a);
            } else {
                int ex = std::min(ew - 1, static_cast<int>(u * expW));
                int ey = std::min(eh - 1, static_cast<int>(v * expH));
                // Flips mirror the expanded grid, ring included, before k is taken off. With iw =
                // 16 and k = 1, ex runs from 0 to 17 and sx from -1 to 16, so both ends of the
                // ring fall outside the source.
                if (q.flipX) ex = ew - 1 - ex;
                if (q.flipY) ey = eh - 1 - ey;
                const int sx = ex - k, sy = ey - k;
                uint32_t t = 0;
                if (sx >= 0 && sy >= 0 && sx < iw && sy < ih) {
                    const int tx = baseX + sx, ty = baseY + sy;
                    if (tx >= 0 && ty >= 0 && tx < texW && ty < texH) t = img->Row(ty)[tx];
                }
                if ((t >> 24) == 0) {
                    if (k == 0) continue;
                    // A transparent pixel joins the outline when any texel within k columns and k
                    // rows is not fully transparent. The search area is square, so corners are
                    // reached diagonally.
                    bool near = false;
                    for (int oy = -k; oy <= k && !near; ++oy)
                        for (int ox = -k; ox <= k && !near; ++ox) near = texelAlphaAt(sx + ox, sy + oy) > 0;
                    if (!near) continue;
                    // The outline is alpha blended even when the quad itself is additive.
                    Blend(row[i], outline & 0xFF, (outline >> 8) & 0xFF, (outline >> 16) & 0xFF, outlineA);
                    continue;
                }
                if (shade.plainWhite && (t >> 24) == 255 && !additive) {
                    row[i] = t;
                    continue;
                }
                shade.Apply(t, r, g, b, a);
            }
            if (additive) {
                Add(row[i], r, g, b, a);
            } else {
                Blend(row[i], r, g, b, a);
            }
        }
    }
}

// Takes vertices in separate groups of three and ignores a remainder: 7 vertices draw 2 triangles.
void SoftwareBackend::DrawTriangles(const Vertex* vertices, int count, const Texture* texture,
                                    BlendMode blend) {
    if (!vertices || count < 3) return;
    for (int i = 0; i + 2 < count; i += 3)
        DrawTriangle(vertices[i], vertices[i + 1], vertices[i + 2], texture, blend);
}

void SoftwareBackend::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture,
                                   BlendMode blend) {
    const Image* img = (texture && !texture->image().Empty()) ? &texture->image() : nullptr;
    if (texture && !img) return;
    auto edge = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float area = edge(a.position, b.position, c.position);
    // Rejects slivers before the division by the area. NaN passes the first comparison, hence the
    // separate finite test.
    if (std::fabs(area) < 1e-6f || !std::isfinite(area)) return;
    const Vertex* v0 = &a;
    const Vertex* v1 = &b;
    const Vertex* v2 = &c;
    // Swapping two corners makes the area positive, so both windings are drawn and the inside test
    // needs one sign only.
    if (area < 0) std::swap(v1, v2);
    const float A = std::fabs(area);
    const Vec2 p0 = v0->position, p1 = v1->position, p2 = v2->position;
    int x0 = std::max(_clip.x, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x}))));
    int x1 = std::min(_clip.x + _clip.w, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))));
    int y0 = std::max(_clip.y, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y}))));
    int y1 = std::min(_clip.y + _clip.h, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))));
    if (x0 >= x1 || y0 >= y1) return;
    // Top-left rule so triangles sharing an edge do not blend it twice (y down, clockwise on screen).
    auto topLeft = [](Vec2 p, Vec2 q) {
        Vec2 d = q - p;
        return (d.y == 0 && d.x > 0) || d.y < 0;
    };
    // Each flag belongs to the edge opposite the vertex of the same number, matching w0, w1 and w2
    // below.
    const bool tl0 = topLeft(p1, p2), tl1 = topLeft(p2, p0), tl2 = topLeft(p0, p1);
    const int texW = img ? img->width() : 1, texH = img ? img->height() : 1;
    const bool additive = blend == BlendMode::Additive;
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = _frame.Row(y);
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float w0 = edge(p1, p2, p), w1 = edge(p2, p0, p), w2 = edge(p0, p1, p);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // A centre exactly on an edge is kept by one side only. On a diagonal between (0,0)
            // and (4,4), the centre (1.5,1.5) has weight zero in both triangles; the one running
            // from (4,4) to (0,0) has d.y = -4 and keeps it, the other skips it.
            if ((w0 == 0 && !tl0) || (w1 == 0 && !tl1) || (w2 == 0 && !tl2)) continue;
            // The three edge values add up to the area, so these are weights that sum to one and
            // blend colour and uv linearly.
            const float l0 = w0 / A, l1 = w1 / A, l2 = w2 / A;
            Color col{v0->color.r * l0 + v1->color.r * l1 + v2->color.r * l2,
                      v0->color.g * l0 + v1->color.g * l1 + v2->color.g * l2,
                      v0->color.b * l0 + v1->color.b * l1 + v2->color.b * l2,
                      v0->color.a * l0 + v1->color.a * l1 + v2->color.a * l2};
            uint32_t t = 0xFFFFFFFFu;
            if (img) {
                const float u = v0->uv.x * l0 + v1->uv.x * l1 + v2->uv.x * l2;
                const float v = v0->uv.y * l0 + v1->uv.y * l1 + v2->uv.y * l2;
                // Here uv is in texels, not 0..1. Clamping makes a uv on the far border, such as
                // 16 in a 16-wide texture, read the last texel.
                const int tx = std::clamp(static_cast<int>(std::floor(u)), 0, texW - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(v)), 0, texH - 1);
                t = img->Row(ty)[tx];
                if ((t >> 24) == 0) continue;
            }
            // Colour varies across the triangle, so this is built per pixel, unlike the single
            // Shade of DrawQuad.
            const Shade shade(col, DrawEffect{});
            int r, g, bl, al;
            shade.Apply(t, r, g, bl, al);
            if (additive) {
                Add(row[x], r, g, bl, al);
            } else {
                Blend(row[x], r, g, bl, al);
            }
        }
    }
}

// Multiplies each colour channel by ambient plus the sum of the lights, capped at kMaxLight, and
// leaves alpha alone. It works in place, so a second call would light the frame twice.
void SoftwareBackend::ApplyLighting(const LightingPass& pass) {
    const int w = _frame.width(), h = _frame.height();
    const float maxL = LightingPass::kMaxLight;
    const float amb[3] = {pass.ambient.r * pass.ambientIntensity, pass.ambient.g * pass.ambientIntensity,
                          pass.ambient.b * pass.ambientIntensity};
    // Where no light reaches, the multiply is the same everywhere: a table per channel.
    uint8_t lut[3][256];
    for (int c = 0; c < 3; ++c) {
        // Uses the same truncation and shift as the lit path below, so pixels at the rim of a
        // light, where it adds nothing, match the ambient-only ones and show no seam. Ambient 0.5
        // gives m = 128 and turns 200 into 100.
        const int m = static_cast<int>(std::clamp(amb[c], 0.0f, maxL) * 256.0f);
        for (int v = 0; v < 256; ++v) lut[c][v] = static_cast<uint8_t>(std::min(255, (v * m) >> 8));
    }
    // Each light's fall-off by squared distance: no square root or power per pixel.
    _falloff.resize(pass.lights.size() * (kFalloffSteps + 1));
    for (size_t li = 0; li < pass.lights.size(); ++li) {
        const ScreenLight& light = pass.lights[li];
        // Tables are placed by index in pass.lights, including lights skipped later, so the lookup
        // below must use the same index.
        float* table = _falloff.data() + li * (kFalloffSteps + 1);
        const float radius = std::max(light.radius, 1e-3f);
        const float inner = std::clamp(light.innerRadius, 0.0f, radius);
        const float invSpan = 1.0f / std::max(radius - inner, 1e-3f);
        const float exponent = std::max(light.falloff, 0.01f);
        for (int i = 0; i < kFalloffSteps; ++i) {
            // Entries are evenly spaced in squared distance, so the root recovers the distance at
            // the middle of the step: entry 1024 of 4096 is about half the radius.
            const float dist = std::sqrt((i + 0.5f) / kFalloffSteps) * radius;
            // Full strength up to the inner radius, then a straight fall to zero at the outer one,
            // which the exponent bends afterwards.
            float att = std::clamp(1.0f - std::max(dist - inner, 0.0f) * invSpan, 0.0f, 1.0f);
            if (exponent == 2.0f) {
                att *= att;
            } else if (exponent != 1.0f) {
                att = std::pow(att, exponent);
            }
            table[i] = att;
        }
        table[kFalloffSteps] = 0.0f;  // at and past the radius
    }
    // Light is smooth: it is worked out once per 2x2 block of pixels (one texel at the usual 2x scale).
    const int bw = (w + 1) / 2;
    _lightRow.resize(static_cast<size_t>(bw) * 3);
    _multipliers.resize(static_cast<size_t>(bw) * 3);
    float* Lr = _lightRow.data();
    float* Lg = Lr + bw;
    float* Lb = Lg + bw;
    int* M = _multipliers.data();
    for (int y = 0; y < h; y += 2) {
        const int rows = std::min(2, h - y);
        // Centre of the two-row block, on the boundary between its rows.
        const float py = static_cast<float>(y) + 1.0f;
        // Starts as an inverted range, so a row pair that no light reaches leaves spanLo >=
        // spanHi.
        int spanLo = bw, spanHi = 0;  // in blocks
        for (const ScreenLight& light : pass.lights) {
            if (light.radius <= 0.0f || light.intensity <= 0.0f) continue;
            const float dy = py - light.center.y;
            if (std::fabs(dy) >= light.radius) continue;
            // Half the width of the light's circle at this height. A light at x = 100 with radius
            // 50 and dy = 30 has half = 40, so it covers pixels 60 to 140 and blocks 30 up to 71,
            // one spare block included.
            const float half = std::sqrt(light.radius * light.radius - dy * dy);
            spanLo =
                std::min(spanLo, std::max(0, static_cast<int>(std::floor((light.center.x - half) * 0.5f))));
            spanHi = std::max(spanHi,
                              std::min(bw, static_cast<int>(std::ceil((light.center.x + half) * 0.5f)) + 1));
        }
        auto ambientOnly = [&](uint32_t* row, int from, int to) {
            for (int x = from; x < to; ++x) {
                const uint32_t p = row[x];
                row[x] = static_cast<uint32_t>(lut[0][p & 0xFF]) |
                         (static_cast<uint32_t>(lut[1][(p >> 8) & 0xFF]) << 8) |
                         (static_cast<uint32_t>(lut[2][(p >> 16) & 0xFF]) << 16) | (p & 0xFF000000u);
            }
        };
        if (spanLo >= spanHi) {
            for (int r = 0; r < rows; ++r) ambientOnly(_frame.Row(y + r), 0, w);
            continue;
        }
        const int pxLo = spanLo * 2, pxHi = std::min(w, spanHi * 2);
        for (int r = 0; r < rows; ++r) {
            ambientOnly(_frame.Row(y + r), 0, pxLo);
            ambientOnly(_frame.Row(y + r), pxHi, w);
        }
        // Only the blocks in the span are reset; the rest hold values from earlier rows and must
        // not be read.
        for (int bx = spanLo; bx < spanHi; ++bx) {
            Lr[bx] = amb[0];
            Lg[bx] = amb[1];
            Lb[bx] = amb[2];
        }
        for (size_t li = 0; li < pass.lights.size(); ++li) {
            const ScreenLight& light = pass.lights[li];
            if (light.radius <= 0.0f || light.intensity <= 0.0f) continue;
            const float dy = py - light.center.y;
            if (std::fabs(dy) >= light.radius) continue;
            const float half = std::sqrt(light.radius * light.radius - dy * dy);
            const int b0 = std::max(spanLo, static_cast<int>(std::floor((light.center.x - half) * 0.5f)));
            const int b1 = std::min(spanHi, static_cast<int>(std::ceil((light.center.x + half) * 0.5f)) + 1);
            const float lr = light.color.r * light.intensity, lg = light.color.g * light.intensity,
                        lb = light.color.b * light.intensity;
            const float* table = _falloff.data() + li * (kFalloffSteps + 1);
            // Turns squared distance into a table index, with the radius landing on kFalloffSteps.
            // At radius 64 the scale is 1, so a distance of 32 gives entry 1024.
            const float scale = static_cast<float>(kFalloffSteps) / (light.radius * light.radius);
            const float dy2 = dy * dy;
            for (int bx = b0; bx < b1; ++bx) {
                const float dx = static_cast<float>(2 * bx + 1) - light.center.x;
                // Spare blocks beyond the radius are clamped to the last entry, which is zero.
                const int i = std::min(kFalloffSteps, static_cast<int>((dx * dx + dy2) * scale));
                const float att = table[i];
                Lr[bx] += lr * att;
                Lg[bx] += lg * att;
                Lb[bx] += lb * att;
            }
        }
        for (int bx = spanLo; bx < spanHi; ++bx) {
            M[3 * bx] = static_cast<int>(std::min(Lr[bx], maxL) * 256.0f);
            M[3 * bx + 1] = static_cast<int>(std::min(Lg[bx], maxL) * 256.0f);
            M[3 * bx + 2] = static_cast<int>(std::min(Lb[bx], maxL) * 256.0f);
        }
        for (int r = 0; r < rows; ++r) {
            uint32_t* row = _frame.Row(y + r);
            for (int x = pxLo; x < pxHi; ++x) {
                const int* m = M + 3 * (x >> 1);
                const uint32_t p = row[x];
                // A multiplier above 256 brightens, so the product can pass 255 and must be capped
                // before packing.
                const int cr = std::min(255, static_cast<int>((p & 0xFF) * m[0]) >> 8);
                const int cg = std::min(255, static_cast<int>(((p >> 8) & 0xFF) * m[1]) >> 8);
                const int cb = std::min(255, static_cast<int>(((p >> 16) & 0xFF) * m[2]) >> 8);
                row[x] = static_cast<uint32_t>(cr) | (static_cast<uint32_t>(cg) << 8) |
                         (static_cast<uint32_t>(cb) << 16) | (p & 0xFF000000u);
            }
        }
    }
}

// Copies the frame as it stands, so a call between draws returns what has been drawn so far.
bool SoftwareBackend::ReadPixels(Image& out) {
    out = _frame;
    return true;
}

}  // namespace engine
