#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A grid map in the MovingAI benchmark format: "type octile", "height H", "width W", "map", then H
/// rows of W characters. '.', 'G' and 'S' are passable; '@', 'O', 'T' and 'W' are blocked.
/// x is the column and y the row counted from the top.
struct MovingAiMap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> passable;  ///< y * width + x, 1 when passable

    bool IsPassable(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               passable[static_cast<size_t>(y) * width + x] != 0;
    }

    /// Reads a map file. On failure returns false and sets `error` to "<file>:<line>: <what>".
    static bool Load(const std::string& path, MovingAiMap& out, std::string& error);
    /// Parses map text; `name` is used in error messages.
    static bool Parse(const std::string& text, const std::string& name, MovingAiMap& out, std::string& error);
};

}  // namespace engine
