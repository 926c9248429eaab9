#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/nav/OpenList.h"

namespace engine {

/// Shortest routes on a grid of cells: 8 neighbours, orthogonal step 1, diagonal step sqrt(2), and a
/// diagonal step only when both orthogonal cells beside it are walkable (no corner cutting).
/// A* with the octile distance; among equal estimates the cell nearer the goal, then the lower cell
/// index, is expanded first, so a query always yields the same route. The grid it holds (cells and
/// connected areas) is also the one JumpPointSearch routes on.
/// Cells are numbered y * width + x. All buffers are kept between queries: once the first query on
/// a grid of a given size has run, further queries allocate nothing.
class GridSearch {
  public:
    /// Largest number of cells (with a one-cell border) a grid may have.
    static constexpr int64_t kMaxPaddedCells = int64_t{1} << 26;
    /// Sets the grid size; every cell starts blocked. Sizes below 1, or too many cells, give an
    /// empty grid.
    void Resize(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    /// Marks a cell walkable or blocked; cells outside the grid are ignored.
    void SetWalkable(int x, int y, bool walkable);
    /// False outside the grid.
    bool IsWalkable(int x, int y) const { return Contains(x, y) && _walk[Pad(x, y)] != 0; }
    /// Changes with every resize and every cell that changes (to a value no grid has had), so searches
    /// that keep tables built from the cells know when to rebuild them.
    uint64_t Revision() const { return _revision; }
    /// The cells row by row with a blocked border: (width + 2) x (height + 2) bytes, 1 when
    /// walkable; cell (x, y) is at (y + 1) * (width + 2) + x + 1.
    std::span<const uint8_t> PaddedCells() const { return _walk; }
    /// True when a route between the two cells exists (both walkable and connected).
    bool Connected(int startCell, int goalCell);

    /// Searches from startCell to goalCell. False when either cell is outside the grid or blocked, or
    /// when no route joins them. On success Route() and Length() describe the route.
    bool Find(int startCell, int goalCell);
    /// Cells of the last route found, start first and goal last. Transient: valid until the next call.
    std::span<const int> Route() const { return _route; }
    /// Cost of the last route found.
    double Length() const { return _length; }
    /// Cells taken off the open list by the last search (for benchmarks and tests).
    int Expanded() const { return _expanded; }

  private:
    int Pad(int x, int y) const { return (y + 1) * _stride + (x + 1); }
    void LabelComponents();

    int _width = 0, _height = 0, _stride = 2;
    std::vector<uint8_t> _walk;  // padded by a blocked border so neighbours need no bounds test
    std::vector<double> _g;
    std::vector<int32_t> _parent;
    std::vector<uint32_t> _state;     // 2*query: open in that query; 2*query+1: closed
    std::vector<int32_t> _component;  // connected area of each walkable cell; -1 for blocked
    std::vector<int32_t> _stack;
    OpenList _open;
    std::vector<int> _route;
    uint32_t _query = 0;
    bool _componentsDirty = true;
    uint64_t _revision = 0;
    double _length = 0.0;
    int _expanded = 0;
};

}  // namespace engine
