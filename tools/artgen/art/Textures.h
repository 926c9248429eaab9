#pragma once
#include <cstdint>
#include <vector>

#include "core/Canvas.h"
#include "core/Palette.h"

namespace artgen {

/// A partition of a tile into cells (stones, bricks, planks) that wraps at the edges, so
/// neighbouring tiles continue each other.
struct Cells {
    int w = 0, h = 0;
    std::vector<int> id;
    int At(int x, int y) const { return id[size_t(((y % h) + h) % h) * w + size_t(((x % w) + w) % w)]; }
};

Cells Bricks(int w, int h, int rowH, int brickW, uint32_t seed, int jitter = 0);
Cells Flagstones(int w, int h, int across, uint32_t seed);
/// Boards in rows; `joints` is a bit mask of the rows that have a butt joint inside the tile.
Cells Planks(int w, int h, int rowH, uint32_t seed, bool vertical = false, unsigned joints = ~0u);

struct MasonryStyle {
    float toneJitter = 0.08f;  // per-cell brightness variation
    float speckle = 0.12f;     // share of darker grit pixels
    bool bevel = true;         // lit top-left edge, dark bottom-right edge per cell
    bool softBevel = false;    // only a lit top row and a dark bottom row (floors: calmer than walls)
    bool grain = false;        // wood grain streaks along the cells
    bool verticalGrain = false;
    Rgba mortar{};  // line colour between cells (defaults to the ramp's darkest)
};

/// Paints the cells of `c` into `img` at (x, y); pixels where `mask` is false are left alone.
void PaintCells(Canvas& img, int x, int y, const Cells& c, const Ramp& r, uint32_t seed,
                const MasonryStyle& st);

/// Adds a few dark hairline cracks inside the rectangle.
void Cracks(Canvas& img, int x, int y, int w, int h, uint32_t seed, int count, Rgba dark, Rgba light);
/// Moss or lichen patches growing from the top edge and in mortar lines.
/// `fromTop` grows it down from the top edge (walls); otherwise it gathers in the middle and fades before
/// the edges, so floor tiles still meet their neighbours cleanly.
void MossPatches(Canvas& img, int x, int y, int w, int h, uint32_t seed, float amount, const Ramp& moss,
                 bool fromTop = true);
/// Glowing fissures for the volcanic theme.
void LavaVeins(Canvas& img, int x, int y, int w, int h, uint32_t seed, int count);
/// Darkens toward the bottom (or top) rows: ambient shade where a wall meets the floor.
void ShadeRows(Canvas& img, int x, int y, int w, int h, bool bottom, int rows, float strength);

}  // namespace artgen
