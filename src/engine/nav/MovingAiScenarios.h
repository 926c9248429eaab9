#pragma once
#include <string>
#include <vector>

namespace engine {

/// One route of a MovingAI scenario file.
struct MovingAiScenario {
    int line = 0;  ///< line in the scenario file, for messages
    int bucket = 0;
    std::string map;
    int mapWidth = 0, mapHeight = 0;
    int startX = 0, startY = 0, goalX = 0, goalY = 0;
    double optimalLength = 0.0;
};

/// A scenario file in the MovingAI format: "version 1", then one tab-separated line per route:
/// bucket, map file, map width, map height, start x, start y, goal x, goal y, optimal length.
struct MovingAiScenarios {
    std::vector<MovingAiScenario> scenarios;

    /// Reads a scenario file. On failure returns false and sets `error` to "<file>:<line>: <what>".
    static bool Load(const std::string& path, MovingAiScenarios& out, std::string& error);
    /// Parses scenario text; `name` is used in error messages.
    static bool Parse(const std::string& text, const std::string& name, MovingAiScenarios& out,
                      std::string& error);
};

}  // namespace engine
