#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Wall tiles on a grid, merged into few boxes. In data the grid is `rows` of text, top row first,
/// '#' for a wall tile and '.' for none; `cellSize` is a tile's size. Cell (x, y) counts y upward from
/// the bottom row, and the bottom-left corner of cell (0, 0) sits at the offset.
class WallGridCollider2D : public Collider2D {
  public:
    EH_COMPONENT(WallGridCollider2D)
    /// A merged wall box in cells: columns x .. x + width - 1, rows y .. y + height - 1.
    struct Box {
        int x, y, width, height;
        bool operator==(const Box&) const = default;
    };

    Vec2 cellSize() const { return _cellSize; }
    /// Both sides must be positive and finite; otherwise a warning and the call is ignored.
    void SetCellSize(Vec2 size);
    /// Replaces the grid; `solid` is width * height flags, index y * width + x. Bad sizes are refused.
    void SetCells(int width, int height, const std::vector<uint8_t>& solid);
    void SetCell(int x, int y, bool solid);
    bool IsSolid(int x, int y) const;
    int width() const;
    int height() const { return static_cast<int>(_rows.size()); }

    /// Greedy cover of the solid cells by rectangles: each box grows right, then up, from the lowest,
    /// leftmost cell not yet covered. Deterministic; false when the rows are not all the same length.
    static bool Merge(const std::vector<std::string>& rows, std::vector<Box>& out);
    /// The boxes the current grid merges into.
    std::vector<Box> MergedBoxes() const;

    bool BuildShapes(PhysicsShapeList& out, const char*& why) const override;
    void Fields(FieldVisitor& v) override;

  private:
    Vec2 _cellSize{1.0f, 1.0f};
    std::vector<std::string> _rows;  // top row first
};

}  // namespace engine
