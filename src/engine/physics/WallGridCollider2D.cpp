/*
 * Keeps a wall grid as rows of text and turns it into a small set of box shapes. The setters check
 * their input, alter the grid or the tile size and report it with ShapeChanged(); BuildShapes
 * merges the current rows and scales the cell boxes by the tile size. Rows are stored top first
 * while y counts upward, so cell access goes through height - 1 - y.
 */
#include "engine/physics/WallGridCollider2D.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldRules.h"

namespace engine {

REGISTER_COMPONENT(WallGridCollider2D);

namespace {
bool SolidChar(char c) {
    return c == '#';
}
}  // namespace

// Measures the top row only; code that reads other rows cannot assume that they are as long.
int WallGridCollider2D::width() const {
    return _rows.empty() ? 0 : static_cast<int>(_rows.front().size());
}

void WallGridCollider2D::SetCellSize(Vec2 size) {
    if (!size.IsFinite() || size.x <= 0.0f || size.y <= 0.0f) {
        Log::Warning("WallGridCollider2D on '" + gameObject().name +
                     "': cell size must be positive; ignored");
        return;
    }
    _cellSize = size;
    ShapeChanged();
}

void WallGridCollider2D::SetCells(int w, int h, const std::vector<uint8_t>& solid) {
    // The sign tests come first because a negative int would turn into a huge size_t; multiplying
    // as size_t keeps large grids from overflowing int.
    if (w < 0 || h < 0 || static_cast<size_t>(w) * static_cast<size_t>(h) != solid.size()) {
        Log::Warning("WallGridCollider2D on '" + gameObject().name + "': " + std::to_string(w) + " x " +
                     std::to_string(h) + " cells do not match " + std::to_string(solid.size()) +
                     " flags; ignored");
        return;
    }
    _rows.assign(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
    // With h = 3, the flags for y = 0 land in _rows[2], the bottom line of text.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (solid[static_cast<size_t>(y) * w + x]) _rows[h - 1 - y][x] = '#';
    ShapeChanged();
}

void WallGridCollider2D::SetCell(int x, int y, bool solid) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    _rows[height() - 1 - y][x] = solid ? '#' : '.';
    ShapeChanged();
}

bool WallGridCollider2D::IsSolid(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
    const std::string& row = _rows[height() - 1 - y];
    // Checks the row's own length, since width() knows just the top one; a missing cell counts as
    // open.
    return x < static_cast<int>(row.size()) && SolidChar(row[x]);
}

// For the rows "##." over "###", the scan starts at the bottom and takes {0, 0, 3, 1}. It cannot
// grow up because the cell at (2, 1) is open, so {0, 1, 2, 1} follows. On uneven rows out is left
// empty.
bool WallGridCollider2D::Merge(const std::vector<std::string>& rows, std::vector<Box>& out) {
    out.clear();
    const int h = static_cast<int>(rows.size());
    const int w = h ? static_cast<int>(rows[0].size()) : 0;
    for (const std::string& r : rows)
        if (static_cast<int>(r.size()) != w) return false;
    auto solid = [&](int x, int y) { return SolidChar(rows[h - 1 - y][x]); };
    std::vector<uint8_t> covered(static_cast<size_t>(w) * h, 0);
    // Leaving out covered cells keeps the boxes from overlapping.
    auto free = [&](int x, int y) { return solid(x, y) && !covered[static_cast<size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!free(x, y)) continue;
            int bw = 1;
            while (x + bw < w && free(x + bw, y)) ++bw;
            int bh = 1;
            for (;;) {
                if (y + bh >= h) break;
                bool full = true;
                // A box gains a row only if the full width is free there, so it stays a rectangle.
                for (int i = 0; i < bw && full; ++i) full = free(x + i, y + bh);
                if (!full) break;
                ++bh;
            }
            for (int j = 0; j < bh; ++j)
                for (int i = 0; i < bw; ++i) covered[static_cast<size_t>(y + j) * w + x + i] = 1;
            out.push_back({x, y, bw, bh});
        }
    }
    return true;
}

std::vector<WallGridCollider2D::Box> WallGridCollider2D::MergedBoxes() const {
    std::vector<Box> boxes;
    Merge(_rows, boxes);
    return boxes;
}

bool WallGridCollider2D::BuildShapes(PhysicsShapeList& out, const char*& why) const {
    // Checked again because Fields can reach _cellSize without SetCellSize.
    if (!_cellSize.IsFinite() || _cellSize.x <= 0.0f || _cellSize.y <= 0.0f || !offset().IsFinite()) {
        why = "cell size must be positive and finite";
        return false;
    }
    std::vector<Box> boxes;
    if (!Merge(_rows, boxes)) {
        why = "rows must all have the same length";
        return false;
    }
    for (const Box& b : boxes) {
        // A box {2, 1, 3, 1} with 0.5 x 0.5 cells and no offset gets half size (0.75, 0.25) and
        // centre (1.75, 0.75).
        const Vec2 half{0.5f * b.width * _cellSize.x, 0.5f * b.height * _cellSize.y};
        const Vec2 centre{offset().x + b.x * _cellSize.x + half.x, offset().y + b.y * _cellSize.y + half.y};
        out.push_back(PhysicsShape::Box(centre, half));
    }
    return true;
}

void WallGridCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Positive<Vec2> cellSize{&_cellSize};
    v("cellSize", cellSize);
    GridRows rows{&_rows, "#."};
    v("rows", rows);
}

}  // namespace engine
