/*
 * Builds a picture from a stack of masks and turns it into a Canvas. Add, Flat, Dot and Line only
 * append layers; pixels appear in Render, which paints them in the order added, so later layers
 * cover earlier ones. For ramp layers Render asks ShadeMask for a tone per pixel, then applies the
 * tone shift, the edge line and the alpha. The outer outline comes last, when the whole silhouette
 * is known.
 */
#include "core/Figure.h"

namespace artgen {

std::vector<int> ShadeMask(const Mask& m, Shade shade) {
    int w = m.w, h = m.h;
    // Each array holds the length of the unbroken run of mask pixels from a pixel to the rim in
    // one direction, counting the pixel itself.
    std::vector<int> up(size_t(w) * h), down(size_t(w) * h), left(size_t(w) * h), right(size_t(w) * h);
    auto I = [w](int x, int y) { return size_t(y) * w + x; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!m.At(x, y)) continue;
            up[I(x, y)] = m.At(x, y - 1) ? up[I(x, y - 1)] + 1 : 1;
            left[I(x, y)] = m.At(x - 1, y) ? left[I(x - 1, y)] + 1 : 1;
        }
    // Runs to the right and down build on neighbours further along, so this pass has to go
    // backwards.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            if (!m.At(x, y)) continue;
            down[I(x, y)] = m.At(x, y + 1) ? down[I(x, y + 1)] + 1 : 1;
            right[I(x, y)] = m.At(x + 1, y) ? right[I(x + 1, y)] + 1 : 1;
        }
    std::vector<int> out(size_t(w) * h, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!m.At(x, y)) continue;
            size_t i = I(x, y);
            float u = float(up[i]), d = float(down[i]), l = float(left[i]), r = float(right[i]);
            // Runs are at least 1 here, so the divisors are at least 2. The top pixel of a column
            // 9 high has u = 1 and d = 9, which gives ny = 0.8; the bottom one gets -0.8.
            float ny = (d - u) / (d + u), nx = (r - l) / (r + l);
            float s = 0.62f * ny + 0.38f * nx;
            // Light and shade hug the rim of big shapes instead of splitting them in two.
            float band = std::min(6.0f, 2.0f + 0.12f * std::min(u + d, l + r));
            bool nearLit = u <= band || l <= band, nearDark = d <= band || r <= band;
            if (!nearLit && s > 0) s *= 0.3f;
            if (!nearDark && s < 0) s *= 0.3f;
            int t = 2;
            switch (shade) {
                case Shade::Round:
                case Shade::Soft:
                    // Later tests override earlier ones. In a row one pixel high and ten wide, the
                    // left end has s = 0.31: the rim test makes it shadow and the top-row test
                    // then lifts it to light. The right end, at -0.31, stays in shadow.
                    if (s > 0.5f) t = 3;
                    if (s > 0.74f && shade == Shade::Round && u > 1 && l > 1) t = 4;
                    if (s < -0.3f) t = 1;
                    if ((d <= 1 || r <= 1) && s < 0.2f) t = 1;
                    if (u <= 1 && s > 0.1f && t < 3) t = 3;
                    break;
                case Shade::Flat:
                    if (u <= 1) t = 3;
                    // Tested after the top row, so a panel one pixel high comes out dark. The
                    // right column darkens only in its last three rows.
                    if (d <= 1 || (r <= 1 && d <= 3)) t = 1;
                    break;
                case Shade::Metal:
                    if (s > 0.25f) t = 3;
                    if (s > 0.55f && u > 1 && l > 1) t = 4;
                    if (s < -0.2f) t = 1;
                    if (s < -0.65f) t = 0;
                    if (u <= 1 && t < 3) t = 3;
                    break;
                case Shade::None:
                    break;
            }
            out[i] = t;
        }
    return out;
}

void Figure::Add(const Shape& s, const Ramp& r, LayerStyle st) {
    Add(Rasterise(s, w_, h_), r, st);
}

// Render indexes the tones by the figure's width, so the mask must have the figure's own size.
void Figure::Add(const Mask& m, const Ramp& r, LayerStyle st) {
    layers_.push_back({m, r, st, false, {}});
}

// Render uses the colour and its alpha directly for such layers, without ramp, tone shift or edge
// line.
void Figure::Flat(const Shape& s, Rgba c, int group) {
    LayerStyle st;
    st.shade = Shade::None, st.edge = false, st.group = group;
    layers_.push_back({Rasterise(s, w_, h_), {}, st, true, c});
}

void Figure::Dot(int x, int y, Rgba c, int group) {
    Mask m(w_, h_);
    m.Set(x, y);
    LayerStyle st;
    st.shade = Shade::None, st.edge = false, st.group = group;
    layers_.push_back({m, {}, st, true, c});
}

void Figure::Line(V2 a, V2 b, Rgba c, int group) {
    Mask m(w_, h_);
    // Floor picks the pixel that contains the point even left of or above the origin: -0.5 becomes
    // -1, where a plain cast would give 0.
    int x0 = int(std::floor(a.x)), y0 = int(std::floor(a.y)), x1 = int(std::floor(b.x)),
        y1 = int(std::floor(b.y));
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        m.Set(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
    LayerStyle st;
    st.shade = Shade::None, st.edge = false, st.group = group;
    layers_.push_back({m, {}, st, true, c});
}

Canvas Figure::Render(bool outline, std::vector<int>* groups) const {
    Canvas c(w_, h_);
    std::vector<int> grp(size_t(w_) * h_, -2);
    for (const Layer& L : layers_) {
        std::vector<int> tones = L.flat ? std::vector<int>() : ShadeMask(L.mask, L.style.shade);
        Canvas before = c;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                if (!L.mask.At(x, y)) continue;
                Rgba col;
                if (L.flat) {
                    col = L.flatColour;
                } else {
                    int t = tones[size_t(y) * w_ + x] + L.style.tone;
                    if (L.style.edge) {
                        // An edge needs a neighbour outside this layer that earlier layers have
                        // painted. A rim over empty canvas is left to the outline, so the first
                        // layer gets no edge lines.
                        auto under = [&](int i, int j) { return !L.mask.At(i, j) && before.At(i, j).a > 0; };
                        if (under(x - 1, y) || under(x + 1, y) || under(x, y - 1) || under(x, y + 1)) t = 0;
                    }
                    // The shift can push a tone out of range; a highlight of 4 with a shift of +1
                    // stays at 4. Edge pixels were set to 0 after the shift, so they stay darkest.
                    col = L.ramp[std::clamp(t, 0, 4)];
                    col.a = L.style.alpha;
                }
                if (col.a == 255)
                    c.Set(x, y, col);
                else
                    c.Blend(x, y, col);
                grp[size_t(y) * w_ + x] = L.style.group;
            }
    }
    if (outline) {
        Canvas src = c;
        c.Outline(pal::Outline);
        // Comparing with the picture from before the outline finds the pixels that were empty and
        // now carry the line.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (src.At(x, y).a == 0 && c.At(x, y).a > 0) grp[size_t(y) * w_ + x] = -1;
    }
    if (groups) *groups = std::move(grp);
    return c;
}

}  // namespace artgen
