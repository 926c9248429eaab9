/*
 * Finds shortest routes over walkable cells with A*, using 8 neighbours and no corner cutting.
 * Resize builds the per-cell arrays, and SetWalkable edits cells and marks the area labels stale.
 * Find first asks Connected, which relabels if needed, so an unreachable goal is refused without a
 * search. Callers pass plain cell indices, y * width + x, while the arrays use padded ones with a
 * border.
 */
#include "engine/nav/GridSearch.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// Shared by every grid, so a revision names one state of one grid and a search handed another grid
// can never mistake it for the one it built its tables from.
std::atomic<uint64_t> g_lastRevision{0};
}  // namespace

// A refused size leaves a 0 x 0 grid on which every query fails. Any resize blocks all cells until
// SetWalkable opens them.
void GridSearch::Resize(int width, int height) {
    if (width < 1 || height < 1 || (int64_t{width} + 2) * (int64_t{height} + 2) > kMaxPaddedCells)
        width = height = 0;
    _width = width;
    _height = height;
    // The border of one blocked cell on each side lets neighbour offsets be read without bounds
    // checks. A 3 x 2 grid has stride 5 and 5 * 4 = 20 padded cells.
    _stride = width + 2;
    size_t padded = static_cast<size_t>(width + 2) * static_cast<size_t>(height + 2);
    _walk.assign(padded, 0);
    _g.assign(padded, 0.0);
    _parent.assign(padded, -1);
    _state.assign(padded, 0);
    _component.assign(padded, -1);
    _stack.clear();
    _stack.reserve(padded);
    _open.Clear();
    _open.Reserve(padded);
    _route.clear();
    _route.reserve(padded);
    // The first query then uses stamps 2 and 3, so the zeros just written to _state mean "not
    // seen".
    _query = 0;
    _componentsDirty = true;
    _revision = ++g_lastRevision;
}

void GridSearch::SetWalkable(int x, int y, bool walkable) {
    if (!Contains(x, y)) return;
    uint8_t v = walkable ? 1 : 0;
    uint8_t& cell = _walk[Pad(x, y)];
    // Writing the same value keeps labels and revision, so a rescan that finds nothing new forces
    // no rebuild.
    if (cell != v) {
        cell = v;
        _componentsDirty = true;
        _revision = ++g_lastRevision;
    }
}

// Without corner cutting a diagonal step needs both orthogonal cells, so the areas reachable with
// 8 neighbours are exactly the 4-connected ones.
void GridSearch::LabelComponents() {
    std::fill(_component.begin(), _component.end(), -1);
    int32_t next = 0;
    const int offsets[4] = {1, -1, _stride, -_stride};
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            int p = Pad(x, y);
            if (!_walk[p] || _component[p] >= 0) continue;
            _component[p] = next;
            _stack.clear();
            _stack.push_back(p);
            while (!_stack.empty()) {
                int c = _stack.back();
                _stack.pop_back();
                for (int o : offsets) {
                    int n = c + o;
                    if (_walk[n] && _component[n] < 0) {
                        // Labelling on push, not on pop, puts each cell on the stack once at most,
                        // so the space reserved in Resize is enough.
                        _component[n] = next;
                        _stack.push_back(n);
                    }
                }
            }
            ++next;
        }
    }
    _componentsDirty = false;
}

// Not a pure query: it may relabel the whole grid first. An empty grid has 0 cells and fails the
// range check before any division by _width.
bool GridSearch::Connected(int startCell, int goalCell) {
    int cells = _width * _height;
    if (startCell < 0 || goalCell < 0 || startCell >= cells || goalCell >= cells) return false;
    if (_componentsDirty) LabelComponents();
    int s = Pad(startCell % _width, startCell / _width);
    int g = Pad(goalCell % _width, goalCell / _width);
    // Blocked cells keep the label -1; without the first test two of them would count as
    // connected.
    return _component[s] >= 0 && _component[s] == _component[g];
}

bool GridSearch::Find(int startCell, int goalCell) {
    _route.clear();
    _length = 0.0;
    _expanded = 0;
    if (!Connected(startCell, goalCell)) return false;

    // Stamps instead of clearing the per-cell arrays: each query owns two fresh values.
    if (_query >= 0x7ffffffe) {
        // Starts over before 2 * _query + 1 could overflow 32 bits; old stamps must go, or they
        // would match new ones.
        std::fill(_state.begin(), _state.end(), 0u);
        _query = 0;
    }
    ++_query;
    // Query 5 owns 10 and 11, so an 8 or 9 left by query 4 matches neither and that cell's old
    // score and parent are ignored.
    const uint32_t open = 2 * _query, closed = 2 * _query + 1;

    const int gx = goalCell % _width, gy = goalCell / _width;
    const int start = Pad(startCell % _width, startCell / _width);
    const int goal = Pad(gx, gy);
    const int stride = _stride;
    const uint8_t* walk = _walk.data();
    double* gScore = _g.data();
    int32_t* parent = _parent.data();
    uint32_t* state = _state.data();

    _open.Clear();
    gScore[start] = 0.0;
    parent[start] = -1;
    state[start] = open;
    {
        double h = Octile(startCell % _width - gx, startCell / _width - gy);
        _open.Push(h, h, start);
    }

    while (!_open.Empty()) {
        const int c = _open.PopCell();
        // A cell whose score improves is pushed again rather than updated in place, so its older
        // entries surface later and are skipped here.
        if (state[c] == closed) continue;
        state[c] = closed;
        ++_expanded;
        // The goal counts only once popped, because a cheaper way to it may turn up after it is
        // first reached.
        if (c == goal) break;

        const int cx = c % stride - 1, cy = c / stride - 1;
        const double gc = gScore[c];
        auto relax = [&](int n, double step, int nx, int ny) {
            if (state[n] == closed) return;
            const double ng = gc + step;
            // Only a strictly shorter way replaces the score; equal ones would just add entries to
            // the heap.
            if (state[n] == open && gScore[n] <= ng) return;
            gScore[n] = ng;
            parent[n] = c;
            state[n] = open;
            const double h = Octile(nx - gx, ny - gy);
            _open.Push(ng + h, h, n);
        };
        // Cell rows grow with y. A diagonal passes both orthogonal cells beside it: both must be open.
        const bool east = walk[c + 1], west = walk[c - 1], south = walk[c + stride], north = walk[c - stride];
        if (east) relax(c + 1, 1.0, cx + 1, cy);
        if (west) relax(c - 1, 1.0, cx - 1, cy);
        if (south) relax(c + stride, 1.0, cx, cy + 1);
        if (north) relax(c - stride, 1.0, cx, cy - 1);
        if (east && south && walk[c + stride + 1]) relax(c + stride + 1, kSqrt2, cx + 1, cy + 1);
        if (west && south && walk[c + stride - 1]) relax(c + stride - 1, kSqrt2, cx - 1, cy + 1);
        if (east && north && walk[c - stride + 1]) relax(c - stride + 1, kSqrt2, cx + 1, cy - 1);
        if (west && north && walk[c - stride - 1]) relax(c - stride - 1, kSqrt2, cx - 1, cy - 1);
    }

    if (state[goal] != closed) return false;  // unreachable only if the labels were wrong
    _length = gScore[goal];
    // Follows parents from the goal back to the start, whose parent is -1, hence the reversal
    // below. With width 3 and stride 5, padded 13 is row 1, column 2, cell 1 * 3 + 2 = 5.
    for (int c = goal; c != -1; c = parent[c]) _route.push_back((c / stride - 1) * _width + (c % stride - 1));
    std::reverse(_route.begin(), _route.end());
    return true;
}

}  // namespace engine
