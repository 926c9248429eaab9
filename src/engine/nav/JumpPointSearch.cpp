#include "engine/nav/JumpPointSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace engine {

// Straight scans stop at the first cell that is blocked or has a forced neighbour: a walkable cell
// beside the line whose predecessor along the line (the cell beside the one behind) is blocked.
// Without corner cutting those are the only cells where an optimal route leaving the line must turn.
int JumpPointSearch::ScanUp(const uint64_t* line, const uint64_t* sideA, const uint64_t* sideB, int from,
                            int goalBit) {
    int w = from >> 6;
    uint64_t mask = (~uint64_t{0} << (from & 63)) << 1;
    uint64_t carryA = w > 0 ? sideA[w - 1] >> 63 : 0, carryB = w > 0 ? sideB[w - 1] >> 63 : 0;
    for (;; ++w) {
        const uint64_t a = sideA[w], b = sideB[w], f = line[w];
        const uint64_t forced = (a & ~((a << 1) | carryA)) | (b & ~((b << 1) | carryB));
        const uint64_t stop = (~f | forced) & mask;
        if (stop) {
            const int bit = (w << 6) + std::countr_zero(stop);
            if (goalBit > from && goalBit <= bit) return goalBit;
            return (f >> (bit & 63)) & 1u ? bit : -1;
        }
        carryA = a >> 63;
        carryB = b >> 63;
        mask = ~uint64_t{0};
    }
}

int JumpPointSearch::ScanDown(const uint64_t* line, const uint64_t* sideA, const uint64_t* sideB, int words,
                              int from, int goalBit) {
    int w = from >> 6;
    uint64_t mask = (uint64_t{1} << (from & 63)) - 1;
    uint64_t carryA = w + 1 < words ? sideA[w + 1] << 63 : 0, carryB = w + 1 < words ? sideB[w + 1] << 63 : 0;
    for (;; --w) {
        const uint64_t a = sideA[w], b = sideB[w], f = line[w];
        const uint64_t forced = (a & ~((a >> 1) | carryA)) | (b & ~((b >> 1) | carryB));
        const uint64_t stop = (~f | forced) & mask;
        if (stop) {
            const int bit = (w << 6) + 63 - std::countl_zero(stop);
            if (goalBit >= bit && goalBit < from) return goalBit;
            return (f >> (bit & 63)) & 1u ? bit : -1;
        }
        carryA = a << 63;
        carryB = b << 63;
        mask = ~uint64_t{0};
    }
}

// The padding bits (cells -1 and width / height) are blocked, so every scan ends inside its line.
int JumpPointSearch::BitsX(int x, int y, int dx) const {
    const uint64_t* line = _rows.data() + static_cast<size_t>(y + 1) * _rowWords;
    const int goalBit = _goalY == y ? _goalX + 1 : -1;
    const int bit = dx > 0 ? ScanUp(line, line - _rowWords, line + _rowWords, x + 1, goalBit)
                           : ScanDown(line, line - _rowWords, line + _rowWords, _rowWords, x + 1, goalBit);
    return bit < 0 ? -1 : bit - 1;
}

int JumpPointSearch::BitsY(int x, int y, int dy) const {
    const uint64_t* line = _cols.data() + static_cast<size_t>(x + 1) * _colWords;
    const int goalBit = _goalX == x ? _goalY + 1 : -1;
    const int bit = dy > 0 ? ScanUp(line, line - _colWords, line + _colWords, y + 1, goalBit)
                           : ScanDown(line, line - _colWords, line + _colWords, _colWords, y + 1, goalBit);
    return bit < 0 ? -1 : bit - 1;
}

// From the tables: a positive distance leads to the jump point, otherwise its size is the number of
// free steps before the wall. The goal counts when it lies within either.
int JumpPointSearch::TableX(int x, int y, int dx) const {
    const int d = _dist[static_cast<size_t>((y + 1) * _stride + x + 1) * 8 + (dx > 0 ? 0 : 1)];
    if (y == _goalY) {
        const int m = (_goalX - x) * dx;
        if (m > 0 && m <= (d > 0 ? d : -d)) return _goalX;
    }
    return d > 0 ? x + d * dx : -1;
}

int JumpPointSearch::TableY(int x, int y, int dy) const {
    const int d = _dist[static_cast<size_t>((y + 1) * _stride + x + 1) * 8 + (dy > 0 ? 2 : 3)];
    if (x == _goalX) {
        const int m = (_goalY - y) * dy;
        if (m > 0 && m <= (d > 0 ? d : -d)) return _goalY;
    }
    return d > 0 ? y + d * dy : -1;
}

void JumpPointSearch::Reach(int x, int y, int from, double g) {
    const int n = (y + 1) * _stride + (x + 1);
    const uint32_t open = 2 * _query;
    if (_state[n] == open + 1) return;
    if (_state[n] == open && _g[n] <= g) return;
    _g[n] = g;
    _parent[n] = from;
    _state[n] = open;
    const double h = Octile(x - _goalX, y - _goalY);
    _open.Push(g + h, h, n);
}

// A diagonal run from (x, y). Every cell on it where a straight scan finds a jump point is a turning
// point; the jump points found are reached from (x, y) directly (diagonal first, then straight), so
// the turning points never enter the open list, and the run goes on to the next one.
template <bool kTables>
void JumpPointSearch::Ray(int x, int y, int dx, int dy, int from, double g) {
    int cx = x, cy = y;
    if constexpr (kTables) {
        const int dir = 4 + (dx < 0 ? 1 : 0) + (dy < 0 ? 2 : 0);
        for (;;) {
            const int d = _dist[static_cast<size_t>((cy + 1) * _stride + cx + 1) * 8 + dir];
            const int reach = d > 0 ? d : -d;
            // The turning point the tables cannot know: the cell of the run level with the goal.
            const int mx = (_goalX - cx) * dx, my = (_goalY - cy) * dy;
            if (mx > 0 && my > 0) {
                const int k = mx < my ? mx : my;
                if (mx == my && k <= reach) {
                    Reach(_goalX, _goalY, from, g + Octile(_goalX - x, _goalY - y));
                    return;
                }
                if (d > 0 ? k < d : k <= reach) {
                    const int kx = cx + k * dx, ky = cy + k * dy;
                    if (mx > my) {
                        if (TableX(kx, ky, dx) == _goalX)
                            Reach(_goalX, ky, from, g + Octile(_goalX - x, ky - y));
                    } else if (TableY(kx, ky, dy) == _goalY) {
                        Reach(kx, _goalY, from, g + Octile(kx - x, _goalY - y));
                    }
                }
            }
            if (d <= 0) return;
            cx += d * dx;
            cy += d * dy;
            const int jx = TableX(cx, cy, dx);
            if (jx >= 0) Reach(jx, cy, from, g + Octile(jx - x, cy - y));
            const int jy = TableY(cx, cy, dy);
            if (jy >= 0) Reach(cx, jy, from, g + Octile(cx - x, jy - y));
        }
    } else {
        while (Free(cx + dx, cy) && Free(cx, cy + dy) && Free(cx + dx, cy + dy)) {
            cx += dx;
            cy += dy;
            if (cx == _goalX && cy == _goalY) {
                Reach(cx, cy, from, g + Octile(cx - x, cy - y));
                return;
            }
            const int jx = BitsX(cx, cy, dx);
            if (jx >= 0) Reach(jx, cy, from, g + Octile(jx - x, cy - y));
            const int jy = BitsY(cx, cy, dy);
            if (jy >= 0) Reach(cx, jy, from, g + Octile(cx - x, jy - y));
        }
    }
}

void JumpPointSearch::Prepare(const GridSearch& grid) {
    _tablesFit = grid.Width() + 2 <= 32767 && grid.Height() + 2 <= 32767;
    if (grid.Revision() == _revision && grid.Width() == _width && grid.Height() == _height) {
        if (UsesTables() && _distRevision != _revision) BuildDistances(grid.PaddedCells().data());
        return;
    }
    _revision = grid.Revision();
    if (grid.Width() != _width || grid.Height() != _height) {
        _width = grid.Width();
        _height = grid.Height();
        _stride = _width + 2;
        _rowWords = (_width + 2 + 63) / 64;
        _colWords = (_height + 2 + 63) / 64;
        const size_t padded = static_cast<size_t>(_width + 2) * static_cast<size_t>(_height + 2);
        _rows.assign(static_cast<size_t>(_height + 2) * _rowWords, 0);
        _cols.assign(static_cast<size_t>(_width + 2) * _colWords, 0);
        _g.assign(padded, 0.0);
        _parent.assign(padded, -1);
        _state.assign(padded, 0);
        _query = 0;
        _open.Clear();
        _open.Reserve(padded);
        _route.clear();
        _route.reserve(padded);
        _jumpPoints.clear();
        _jumpPoints.reserve(padded);
    }
    std::fill(_rows.begin(), _rows.end(), 0);
    std::fill(_cols.begin(), _cols.end(), 0);
    const uint8_t* walk = grid.PaddedCells().data();
    for (int yb = 1; yb <= _height; ++yb) {
        uint64_t* row = _rows.data() + static_cast<size_t>(yb) * _rowWords;
        const uint8_t* cells = walk + static_cast<size_t>(yb) * _stride;
        uint64_t* col = _cols.data() + (yb >> 6);
        for (int xb = 1; xb <= _width; ++xb) {
            const uint64_t open = cells[xb] & 1u;
            row[xb >> 6] |= open << (xb & 63);
            col[static_cast<size_t>(xb) * _colWords] |= open << (yb & 63);
        }
    }
    // How many walkable cells stop a straight scan along a row (a forced neighbour either way): few
    // on open ground, where long jumps make the precomputed distances pay; most on noisy ground.
    size_t open = 0, stops = 0;
    for (int yb = 1; yb <= _height; ++yb) {
        const uint64_t* line = _rows.data() + static_cast<size_t>(yb) * _rowWords;
        const uint64_t *up = line + _rowWords, *down = line - _rowWords;
        for (int w = 0; w < _rowWords; ++w) {
            const uint64_t u = up[w], d = down[w];
            const uint64_t uPrev = (u << 1) | (w > 0 ? up[w - 1] >> 63 : 0);
            const uint64_t dPrev = (d << 1) | (w > 0 ? down[w - 1] >> 63 : 0);
            const uint64_t uNext = (u >> 1) | (w + 1 < _rowWords ? up[w + 1] << 63 : 0);
            const uint64_t dNext = (d >> 1) | (w + 1 < _rowWords ? down[w + 1] << 63 : 0);
            const uint64_t forced = (u & ~uPrev) | (d & ~dPrev) | (u & ~uNext) | (d & ~dNext);
            open += static_cast<size_t>(std::popcount(line[w]));
            stops += static_cast<size_t>(std::popcount(line[w] & forced));
        }
    }
    _stopShare = open ? static_cast<double>(stops) / static_cast<double>(open) : 0.0;
    _distRevision = ~uint64_t{0};
    if (UsesTables()) BuildDistances(walk);
}

// Each direction's distances follow from the next cell's in that direction, so each is one sweep
// against the direction. Diagonal runs stop at cells where either straight part finds a jump point.
void JumpPointSearch::BuildDistances(const uint8_t* walk) {
    const size_t padded = static_cast<size_t>(_stride) * static_cast<size_t>(_height + 2);
    // Border entries are read (as blocked neighbours' distances) but never count: they are zero.
    _dist.assign(padded * 8, 0);  // keeps its capacity once a grid of this size has been built
    const int s = _stride;
    int16_t* dist = _dist.data();
    // Written without branches: on noisy ground they would be guessed wrong half the time.
    auto next = [](int n, int jumpPoint, int open) -> int16_t {
        const int run = n + (n > 0 ? 1 : -1);
        return static_cast<int16_t>((jumpPoint ? 1 : run) & -open);
    };
    auto straight = [&](int p, int step, int side, int dir) {
        const int q = p + step;
        const int forced = (walk[q + side] & ~walk[p + side] & 1) | (walk[q - side] & ~walk[p - side] & 1);
        dist[static_cast<size_t>(p) * 8 + dir] = next(dist[static_cast<size_t>(q) * 8 + dir], forced, walk[q]);
    };
    auto diagonal = [&](int p, int stepX, int stepY, int dirX, int dirY, int dir) {
        const int16_t* n = dist + static_cast<size_t>(p + stepX + stepY) * 8;
        const int open = walk[p + stepX] & walk[p + stepY] & walk[p + stepX + stepY];
        dist[static_cast<size_t>(p) * 8 + dir] = next(n[dir], (n[dirX] > 0) | (n[dirY] > 0), open);
    };
    for (int y = 0; y < _height; ++y) {
        const int row = (y + 1) * s;
        for (int x = _width - 1; x >= 0; --x) straight(row + x + 1, 1, s, 0);
        for (int x = 0; x < _width; ++x) straight(row + x + 1, -1, s, 1);
    }
    for (int x = 0; x < _width; ++x) {
        for (int y = _height - 1; y >= 0; --y) straight((y + 1) * s + x + 1, s, 1, 2);
        for (int y = 0; y < _height; ++y) straight((y + 1) * s + x + 1, -s, 1, 3);
    }
    for (int y = _height - 1; y >= 0; --y)
        for (int x = 0; x < _width; ++x) {
            diagonal((y + 1) * s + x + 1, 1, s, 0, 2, 4);
            diagonal((y + 1) * s + x + 1, -1, s, 1, 2, 5);
        }
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            diagonal((y + 1) * s + x + 1, 1, -s, 0, 3, 6);
            diagonal((y + 1) * s + x + 1, -1, -s, 1, 3, 7);
        }
    _distRevision = _revision;
}

template <bool kTables>
void JumpPointSearch::Search(int sx, int sy) {
    const uint32_t closed = 2 * _query + 1;
    _open.Clear();
    Reach(sx, sy, -1, 0.0);
    while (!_open.Empty()) {
        const int c = _open.PopCell();
        if (_state[c] == closed) continue;
        _state[c] = closed;
        ++_expanded;
        if (c == _goal) break;

        const int x = c % _stride - 1, y = c / _stride - 1;
        const double g = _g[c];
        const int from = _parent[c];
        if (from < 0) {  // the start: every direction
            for (int d = -1; d <= 1; d += 2) {
                int j = ScanAlongX<kTables>(x, y, d);
                if (j >= 0) Reach(j, y, c, g + std::abs(j - x));
                j = ScanAlongY<kTables>(x, y, d);
                if (j >= 0) Reach(x, j, c, g + std::abs(j - y));
            }
            for (int dy = -1; dy <= 1; dy += 2)
                for (int dx = -1; dx <= 1; dx += 2) Ray<kTables>(x, y, dx, dy, c, g);
            continue;
        }
        // Every node but the start and goal is reached along a straight line: its last step runs
        // along the longer side of the offset from its parent.
        const int ox = x - (from % _stride - 1), oy = y - (from / _stride - 1);
        const int ax = std::abs(ox), ay = std::abs(oy);
        if (ax > ay) {
            const int dx = ox > 0 ? 1 : -1;
            const int j = ScanAlongX<kTables>(x, y, dx);
            if (j >= 0) Reach(j, y, c, g + std::abs(j - x));
            for (int dy = -1; dy <= 1; dy += 2) {
                if (!Free(x, y + dy) || Free(x - dx, y + dy)) continue;
                const int k = ScanAlongY<kTables>(x, y, dy);
                if (k >= 0) Reach(x, k, c, g + std::abs(k - y));
                Ray<kTables>(x, y, dx, dy, c, g);
            }
        } else if (ay > ax) {
            const int dy = oy > 0 ? 1 : -1;
            const int j = ScanAlongY<kTables>(x, y, dy);
            if (j >= 0) Reach(x, j, c, g + std::abs(j - y));
            for (int dx = -1; dx <= 1; dx += 2) {
                if (!Free(x + dx, y) || Free(x + dx, y - dy)) continue;
                const int k = ScanAlongX<kTables>(x, y, dx);
                if (k >= 0) Reach(k, y, c, g + std::abs(k - x));
                Ray<kTables>(x, y, dx, dy, c, g);
            }
        } else {  // a diagonal arrival (not made by the scans above; kept whole for safety)
            const int dx = ox > 0 ? 1 : -1, dy = oy > 0 ? 1 : -1;
            const int j = ScanAlongX<kTables>(x, y, dx);
            if (j >= 0) Reach(j, y, c, g + std::abs(j - x));
            const int k = ScanAlongY<kTables>(x, y, dy);
            if (k >= 0) Reach(x, k, c, g + std::abs(k - y));
            Ray<kTables>(x, y, dx, dy, c, g);
        }
    }
}

bool JumpPointSearch::Find(GridSearch& grid, int startCell, int goalCell) {
    _route.clear();
    _jumpPoints.clear();
    _length = 0.0;
    _expanded = 0;
    if (!grid.Connected(startCell, goalCell)) return false;
    Prepare(grid);

    if (_query >= 0x7ffffffe) {
        std::fill(_state.begin(), _state.end(), 0u);
        _query = 0;
    }
    ++_query;
    const uint32_t closed = 2 * _query + 1;
    const int w = _width;
    _goalX = goalCell % w;
    _goalY = goalCell / w;
    _goal = (_goalY + 1) * _stride + (_goalX + 1);
    const int sx = startCell % w, sy = startCell / w;

    if (UsesTables()) {
        Search<true>(sx, sy);
    } else {
        Search<false>(sx, sy);
    }
    if (_state[_goal] != closed) return false;  // unreachable only if the area labels were wrong
    BuildRoute(_goal);
    return true;
}

// Between two jump points the route runs diagonally first, then straight, as the scans found it.
void JumpPointSearch::BuildRoute(int goal) {
    _length = _g[goal];
    for (int c = goal; c != -1; c = _parent[c])
        _jumpPoints.push_back((c / _stride - 1) * _width + (c % _stride - 1));
    std::reverse(_jumpPoints.begin(), _jumpPoints.end());
    int x = _jumpPoints[0] % _width, y = _jumpPoints[0] / _width;
    _route.push_back(_jumpPoints[0]);
    for (size_t i = 1; i < _jumpPoints.size(); ++i) {
        const int tx = _jumpPoints[i] % _width, ty = _jumpPoints[i] / _width;
        const int dx = tx > x ? 1 : (tx < x ? -1 : 0), dy = ty > y ? 1 : (ty < y ? -1 : 0);
        while (x != tx && y != ty) {
            x += dx;
            y += dy;
            _route.push_back(y * _width + x);
        }
        while (x != tx || y != ty) {
            x += x != tx ? dx : 0;
            y += y != ty ? dy : 0;
            _route.push_back(y * _width + x);
        }
    }
}

size_t JumpPointSearch::TableBytes() const {
    return _rows.capacity() * sizeof(uint64_t) + _cols.capacity() * sizeof(uint64_t) +
           _dist.capacity() * sizeof(int16_t);
}

size_t JumpPointSearch::MemoryBytes() const {
    return TableBytes() + _g.capacity() * sizeof(double) + _parent.capacity() * sizeof(int32_t) +
           _state.capacity() * sizeof(uint32_t);
}

}  // namespace engine
