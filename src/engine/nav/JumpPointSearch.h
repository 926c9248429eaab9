#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/nav/GridSearch.h"
#include "engine/nav/OpenList.h"

namespace engine {

/// Shortest routes on the cells of a GridSearch by jump points: the same moves and costs (8
/// neighbours, diagonal sqrt(2), a diagonal step only when both orthogonal cells beside it are
/// walkable) and routes of the same length as its A*, found by expanding only the cells where an
/// optimal route may turn. Straight runs are scanned 64 cells at a time on bit rows and columns
/// built from the grid; they are rebuilt when the grid's revision changes (a resize, a scan, an edit).
/// Whether a route exists is the grid's own answer (its connected areas), so both searches refuse
/// the same queries. Ties are broken as A* breaks them, so a query always yields the same route.
/// Once the first query on a grid of a given size has run, further queries allocate nothing.
class JumpPointSearch {
  public:
    /// Searches from startCell to goalCell (numbered y * width + x) on the grid's cells. False when
    /// either cell is outside the grid or blocked, or when no route joins them.
    bool Find(GridSearch& grid, int startCell, int goalCell);
    /// Every cell of the last route found, start first and goal last (each a legal step from the one
    /// before). Transient: valid until the next call.
    std::span<const int> Route() const { return _route; }
    /// The jump points of the last route: start, those the search went through, goal. Between two
    /// the route runs diagonally first, then straight (so a turn may lie between them).
    std::span<const int> JumpPoints() const { return _jumpPoints; }
    double Length() const { return _length; }
    /// Jump points taken off the open list by the last search.
    int Expanded() const { return _expanded; }
    /// Bytes of the tables built from the grid (bit rows and columns, and the jump distances when
    /// used), and of those with the per-cell search state.
    size_t TableBytes() const;
    size_t MemoryBytes() const;

    /// With jump distances on, the searches read, for every cell and each of the 8 directions, the
    /// distance to the next jump point (or to the wall), built once per grid revision, instead of
    /// scanning the bit rows. Either way the same jump points are reached from the same parents at
    /// the same costs, so the routes are identical. Grids longer than 32765 cells on a side always
    /// scan.
    void SetJumpDistances(bool on) { _useDistances = on; }
    bool UsesTables() const { return _useDistances && _tablesFit; }
    /// False for grids the distances cannot describe (as last prepared).
    bool TablesFit() const { return _tablesFit; }
    /// Makes room for the distances of the grid last prepared, so building them later allocates
    /// nothing.
    void ReserveJumpDistances() {
        _dist.reserve(static_cast<size_t>(_stride) * static_cast<size_t>(_height + 2) * 8);
    }
    /// Builds the tables for the grid now; Find does it when the grid has changed since.
    void Prepare(const GridSearch& grid);
    /// Share of the walkable cells of the grid last prepared where a straight scan along a row stops
    /// (a jump point): low on open ground, high on noisy ground.
    double StopShare() const { return _stopShare; }

  private:
    bool Free(int x, int y) const {
        const int b = x + 1;
        return (_rows[static_cast<size_t>(y + 1) * _rowWords + (b >> 6)] >> (b & 63)) & 1u;
    }
    // First jump point along a line of bits from bit `from` (exclusive), or -1 at a wall.
    // `line` holds the line's free cells, `sideA` and `sideB` the lines beside it.
    static int ScanUp(const uint64_t* line, const uint64_t* sideA, const uint64_t* sideB, int from,
                      int goalBit);
    static int ScanDown(const uint64_t* line, const uint64_t* sideA, const uint64_t* sideB, int words,
                        int from, int goalBit);
    int BitsX(int x, int y, int dx) const;
    int BitsY(int x, int y, int dy) const;
    int TableX(int x, int y, int dx) const;
    int TableY(int x, int y, int dy) const;
    template <bool kTables>
    int ScanAlongX(int x, int y, int dx) const {
        if constexpr (kTables) {
            return TableX(x, y, dx);
        } else {
            return BitsX(x, y, dx);
        }
    }
    template <bool kTables>
    int ScanAlongY(int x, int y, int dy) const {
        if constexpr (kTables) {
            return TableY(x, y, dy);
        } else {
            return BitsY(x, y, dy);
        }
    }
    template <bool kTables>
    void Ray(int x, int y, int dx, int dy, int from, double g);
    template <bool kTables>
    void Search(int sx, int sy);
    void Reach(int x, int y, int from, double g);
    void BuildDistances(const uint8_t* walk);
    void BuildRoute(int goal);

    // Tables built from the grid.
    uint64_t _revision = ~uint64_t{0};
    int _width = 0, _height = 0, _stride = 2;
    int _rowWords = 0, _colWords = 0;
    std::vector<uint64_t> _rows;  // (height + 2) rows of (width + 2) bits: bit x + 1 is cell x
    std::vector<uint64_t> _cols;  // (width + 2) columns of (height + 2) bits, likewise
    // Per padded cell, 8 directions: E, W, N, S, then the diagonals (+x,+y), (-x,+y), (+x,-y), (-x,-y).
    std::vector<int16_t> _dist;
    uint64_t _distRevision = ~uint64_t{0};
    bool _useDistances = false, _tablesFit = true;
    double _stopShare = 0.0;

    // Search state, per padded cell as in GridSearch.
    std::vector<double> _g;
    std::vector<int32_t> _parent;
    std::vector<uint32_t> _state;
    OpenList _open;
    uint32_t _query = 0;
    int _goalX = 0, _goalY = 0, _goal = 0;

    std::vector<int> _route, _jumpPoints;
    double _length = 0.0;
    int _expanded = 0;
};

}  // namespace engine
