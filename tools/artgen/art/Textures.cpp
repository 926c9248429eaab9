/*
 * Makes masonry and wood textures in two steps, then weathers them. Bricks, Flagstones and Planks
 * give each pixel the number of the cell it belongs to, and PaintCells turns that map into colours
 * by comparing neighbouring numbers. The remaining functions draw over pixels that are already
 * painted, so they must come after it. Random choices follow from the seed argument, so equal
 * arguments repeat the same texture.
 */
#include "art/Textures.h"

#include <cmath>

#include "core/Rng.h"

namespace artgen {

Cells Bricks(int w, int h, int rowH, int brickW, uint32_t seed, int jitter) {
    Cells c{w, h, std::vector<int>(size_t(w) * h)};
    Rng r(seed);
    int rows = h / rowH;
    for (int row = 0; row < rows; ++row) {
        // Odd courses shift by half a brick. With width 16 and no jitter, the brick that starts at
        // x = 24 in row 1 runs over the right edge and ends at x = 7.
        int offset = (row % 2) * (brickW / 2) + (jitter ? r.Int(-jitter, jitter) : 0);
        // Brick widths for this row, summing to w.
        std::vector<int> edges;
        int x = 0;
        while (x < w) {
            int bw = brickW + (jitter ? r.Int(-jitter, jitter) : 0);
            // Every brick is at least 4 wide, so the loop ends, and a remainder under 4 joins the
            // last brick. For w = 32 and width 12 the edges are 12, 24 and 32.
            x = std::min(w, x + std::max(4, bw));
            if (w - x < 4) x = w;
            edges.push_back(x);
        }
        for (int yy = row * rowH; yy < (row + 1) * rowH && yy < h; ++yy)
            for (int xx = 0; xx < w; ++xx) {
                // The last edge equals w and u stays below w, so the search for k stops inside the
                // list.
                int u = ((xx + offset) % w + w) % w, k = 0;
                while (u >= edges[size_t(k)]) ++k;
                // Numbers stay unique across rows while a row has at most 64 bricks, which the
                // minimum width ensures up to w = 256.
                c.id[size_t(yy) * w + xx] = row * 64 + k;
            }
    }
    return c;
}

// Scatters one point per grid square, with odd rows shifted, and gives each pixel the index of its
// nearest point. On a tie the earlier point wins.
Cells Flagstones(int w, int h, int across, uint32_t seed) {
    Cells c{w, h, std::vector<int>(size_t(w) * h)};
    Rng r(seed);
    struct P {
        float x, y;
    };
    std::vector<P> pts;
    float cell = float(w) / across;
    int down = std::max(1, int(std::lround(h / cell)));
    float cellY = float(h) / down;
    for (int j = 0; j < down; ++j)
        for (int i = 0; i < across; ++i)
            pts.push_back({(i + 0.5f + r.Range(-0.3f, 0.3f) + (j % 2) * 0.35f) * cell,
                           (j + 0.5f + r.Range(-0.25f, 0.25f)) * cellY});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 1e9f;
            int id = 0;
            for (size_t k = 0; k < pts.size(); ++k) {
                float dx = std::fabs(x + 0.5f - pts[k].x), dy = std::fabs(y + 0.5f - pts[k].y);
                // Measures across the tile edge where that is shorter: from x = 0.5 to a point at
                // 30 the distance is 2.5, not 29.5.
                dx = std::min(dx, w - dx), dy = std::min(dy, h - dy);
                // Slightly squared distance gives straighter, more stone-like edges.
                float d = std::max(dx, dy) * 0.6f + (dx + dy) * 0.4f;
                if (d < best) best = d, id = int(k);
            }
            c.id[size_t(y) * w + x] = id;
        }
    return c;
}

Cells Planks(int w, int h, int rowH, uint32_t seed, bool vertical, unsigned joints) {
    if (vertical) {
        // Vertical boards are horizontal ones built with the sides swapped and read back
        // transposed, so rowH becomes the board width.
        Cells t = Planks(h, w, rowH, seed, false, joints);
        Cells c{w, h, std::vector<int>(size_t(w) * h)};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) c.id[size_t(y) * w + x] = t.At(y, x);
        return c;
    }
    Cells c{w, h, std::vector<int>(size_t(w) * h)};
    Rng r(seed);
    int rows = h / rowH;
    for (int row = 0; row < rows; ++row) {
        // One butt joint per plank row, staggered, so boards read as long.
        int joint = (row * 13 + r.Int(0, 5)) % w;
        // The joint position is drawn even for rows without one, so changing the mask does not
        // move the joints of other rows.
        bool has = (joints >> row) & 1u;
        for (int yy = row * rowH; yy < (row + 1) * rowH; ++yy)
            for (int xx = 0; xx < w; ++xx) c.id[size_t(yy) * w + xx] = row * 4 + (has && xx >= joint ? 1 : 0);
    }
    return c;
}

void PaintCells(Canvas& img, int x0, int y0, const Cells& c, const Ramp& r, uint32_t seed,
                const MasonryStyle& st) {
    Rgba mortar = st.mortar.a ? st.mortar : Mix(r[0], r[1], 0.25f);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            int id = c.At(x, y);
            // Only the right and lower neighbours count, which keeps the lines one pixel wide.
            bool lineR = c.At(x + 1, y) != id, lineB = c.At(x, y + 1) != id;
            Rgba col;
            if (lineR || lineB) {
                col = mortar;
            } else {
                // Hashing the cell number gives a whole cell one tone: a hash of 0.75 with jitter
                // 0.08 moves it 4% toward r[4].
                float cellTone = (Hash2(id, 7, seed) - 0.5f) * 2 * st.toneJitter;
                int t = 2;
                if (st.bevel) {
                    bool top = c.At(x, y - 1) != id || c.At(x, y - 1 + c.h) != id;
                    bool left = c.At(x - 1, y) != id;
                    // Looks two pixels ahead because the pixel next to the border is already
                    // mortar.
                    bool bottom = c.At(x, y + 2) != id, right = c.At(x + 2, y) != id;
                    if (st.softBevel) {
                        if (top) t = 3;
                        if (bottom) t = 1;
                    } else {
                        if (top || left) t = 3;
                        if (bottom || right) t = 1;
                        if ((top && left)) t = 4;
                    }
                }
                if (st.grain) {
                    float g = st.verticalGrain ? Hash2(x / 1, y / 5 + id * 13, seed + 3)
                                               : Hash2(x / 5 + id * 13, y, seed + 3);
                    // Grain and speckle change only mid-tone pixels, so bevel edges survive.
                    if (g < 0.18f && t == 2) t = 1;
                    if (g > 0.93f && t == 2) t = 3;
                }
                col = r[t];
                if (Hash2(x, y, seed + 11) < st.speckle && t == 2) col = Mix(r[2], r[1], 0.6f);
                if (cellTone > 0)
                    col = Mix(col, r[4], cellTone);
                else
                    col = Mix(col, r[0], -cellTone);
            }
            img.Set(x0 + x, y0 + y, col);
        }
}

void Cracks(Canvas& img, int x, int y, int w, int h, uint32_t seed, int count, Rgba dark, Rgba light) {
    Rng r(seed);
    for (int k = 0; k < count; ++k) {
        int cx = x + r.Int(3, w - 4), cy = y + r.Int(3, h - 4);
        int len = r.Int(3, 7);
        int dx = r.Chance(0.5f) ? 1 : -1;
        for (int i = 0; i < len; ++i) {
            img.Set(cx, cy, dark);
            if (img.In(cx + 1, cy + 1)) img.Set(cx + 1, cy + 1, Mix(img.At(cx + 1, cy + 1), light, 0.4f));
            // The walk goes sideways or down, never up, so the check below needs no upper bound.
            if (r.Chance(0.6f))
                cx += dx;
            else
                cy += 1;
            if (r.Chance(0.2f)) dx = -dx;
            if (cx < x || cx >= x + w || cy >= y + h) break;
        }
    }
}

void MossPatches(Canvas& img, int x, int y, int w, int h, uint32_t seed, float amount, const Ramp& moss,
                 bool fromTop) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Low-frequency blobs, thicker near the top edge (or the middle).
            float n = Hash2((x + i) / 4, (y + j) / 3, seed) * 0.6f + Hash2(x + i, y + j, seed + 1) * 0.4f;
            float edge;
            if (fromTop) {
                edge = 1.0f - float(j) / h;
            } else {
                float dx = (i + 0.5f) / w - 0.5f, dy = (j + 0.5f) / h - 0.5f;
                // Here edge is 0.65 at the centre and drops below the -0.3 limit at about 0.37 of
                // the tile size, short of the border.
                edge = 1.0f - 2.6f * std::sqrt(dx * dx + dy * dy) - 0.35f;
            }
            // With amount 0.28 growing from the top, noise must exceed 0.37 in the first row but
            // about 0.72 in the last.
            if (n + edge * 0.35f > 1.0f - amount && (fromTop || edge > -0.3f)) {
                int t = Hash2(x + i, y + j, seed + 2) < 0.3f ? 3 : 2;
                if (j > 0 && Hash2(x + i, y + j - 1, seed + 5) < 0.2f) t = 1;
                img.Set(x + i, y + j, moss[t]);
            }
        }
}

void LavaVeins(Canvas& img, int x, int y, int w, int h, uint32_t seed, int count) {
    Rng r(seed);
    for (int k = 0; k < count; ++k) {
        int cx = x + r.Int(2, w - 3), cy = y + r.Int(2, h - 3);
        int len = r.Int(7, 14);
        int dx = r.Chance(0.5f) ? 1 : -1;
        for (int i = 0; i < len; ++i) {
            img.Set(cx, cy, i % 3 == 1 ? pal::Lava[4] : pal::Lava[3]);
            // The darker underside is overwritten when the next step goes down.
            img.Set(cx, cy + 1, pal::Lava[1]);
            img.Glow(cx, cy - 1, WithAlpha(pal::Lava[1], 90));
            img.Glow(cx + 1, cy, WithAlpha(pal::Lava[1], 60));
            if (r.Chance(0.55f))
                cx += dx;
            else
                cy += 1;
            if (r.Chance(0.25f)) dx = -dx;
            if (cx < x || cx >= x + w || cy >= y + h) break;
        }
    }
}

void ShadeRows(Canvas& img, int x, int y, int w, int h, bool bottom, int rows, float strength) {
    for (int k = 0; k < rows; ++k) {
        int yy = bottom ? y + h - 1 - k : y + k;
        // Fades away from the edge: strength 0.4 over 4 rows gives 0.4, 0.3, 0.2 and 0.1.
        float s = strength * (1.0f - float(k) / rows);
        for (int i = 0; i < w; ++i) {
            Rgba c = img.At(x + i, yy);
            // Empty pixels stay empty, and the shade colour takes the pixel's own alpha so that
            // its opacity is kept.
            if (c.a) img.Set(x + i, yy, Mix(c, Hex(0x100818, c.a), s));
        }
    }
}

}  // namespace artgen
