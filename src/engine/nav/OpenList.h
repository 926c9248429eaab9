#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

/// The open list of a grid search: a binary min-heap of cells keyed by (f, h, cell), so among equal
/// estimates the cell nearer the goal, then the lower cell number, comes first and a query always
/// expands in the same order. Entries are packed into one integer so the heap compares with a
/// single operation: the bits of f (a non-negative double orders like its bit pattern), then the
/// bits of h with the low bits replaced by the cell. h only breaks ties, so its dropped precision
/// does not matter. Stale entries are left in and skipped by the caller.
class OpenList {
  public:
    static constexpr int kCellBits = 26;

    void Reserve(size_t n) { _heap.reserve(n); }
    void Clear() { _heap.clear(); }
    bool Empty() const { return _heap.empty(); }

    void Push(double f, double h, int cell) {
        _heap.push_back(0);
        SiftUp(_heap.size() - 1, MakeEntry(f, h, cell));
    }

    // Bottom-up removal: walk the hole down along the smaller children (one comparison a level), then
    // lift the last entry from there; it rarely climbs far, so this beats the textbook sift-down.
    int PopCell() {
        Entry* heap = _heap.data();
        const Entry top = heap[0];
        const Entry last = _heap.back();
        _heap.pop_back();
        const size_t n = _heap.size();
        if (n > 0) {
            size_t i = 0;
            for (size_t child = 1; child < n; child = 2 * i + 1) {
                if (child + 1 < n) child += heap[child + 1] < heap[child] ? 1 : 0;
                heap[i] = heap[child];
                i = child;
            }
            SiftUp(i, last);
        }
        return static_cast<int>(static_cast<uint64_t>(top) & ((uint64_t{1} << kCellBits) - 1));
    }

  private:
    using Entry = unsigned __int128;
    // Moves the hole at i up past the entries that e beats, then fills it with e.
    void SiftUp(size_t i, Entry e) {
        Entry* heap = _heap.data();
        while (i > 0) {
            const size_t parent = (i - 1) / 2;
            if (!(e < heap[parent])) break;
            heap[i] = heap[parent];
            i = parent;
        }
        heap[i] = e;
    }
    static Entry MakeEntry(double f, double h, int cell) {
        uint64_t fb, hb;
        std::memcpy(&fb, &f, sizeof fb);
        std::memcpy(&hb, &h, sizeof hb);
        hb = (hb & ~((uint64_t{1} << kCellBits) - 1)) | static_cast<uint64_t>(cell);
        return (static_cast<Entry>(fb) << 64) | hb;
    }
    std::vector<Entry> _heap;
};

/// Octile distance: the cost of the shortest route between two cells on an empty grid of
/// orthogonal steps of 1 and diagonal steps of sqrt(2).
inline constexpr double kSqrt2 = 1.4142135623730951;
inline double Octile(int dx, int dy) {
    dx = dx < 0 ? -dx : dx;
    dy = dy < 0 ? -dy : dy;
    const int lo = dx < dy ? dx : dy, hi = dx < dy ? dy : dx;
    return hi + (kSqrt2 - 1.0) * lo;
}

}  // namespace engine
