// Runs the scenarios of a MovingAI benchmark through the game's route search and prints one line:
//   queries N mean_us X p99_us Y optimal K
// --method picks A* ("astar"), jump points ("jps"), jump points from precomputed jump distances
// ("jps+") or the planner's own pick for the map ("auto", the default: what the game uses).
// --png FILE draws the map and the route of its longest scenario (jump points marked) to FILE.
// --rescan-every N rescans the grid before every Nth query, as a room's grid is rescanned between
// routes: every cell is written again and the searches rebuild what they keep from the cells inside
// the next (timed) query.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nav/MovingAiMap.h"
#include "engine/nav/MovingAiScenarios.h"
#include "engine/nav/RoutePlanner.h"
#include "engine/render/Image.h"

namespace {

// Length of a diagonal step between cell centres one unit apart.
constexpr double kSqrt2 = 1.4142135623730951;

// Length of a route, or -1 when some step is not a legal move (so a wrong route never counts).
double RouteLength(const engine::MovingAiMap& map, std::span<const int> route) {
    double length = 0.0;
    // The loop starts at the second cell, so a route of a single cell (start equals goal) has
    // length 0.
    for (size_t i = 1; i < route.size(); ++i) {
        // A cell index is y * width + x: on a map 10 wide, cell 23 is x 3, y 2 and cell 34 is x 4,
        // y 3, which makes a diagonal step.
        int ax = route[i - 1] % map.width, ay = route[i - 1] / map.width;
        int bx = route[i] % map.width, by = route[i] / map.width;
        int dx = bx - ax, dy = by - ay;
        // A repeated cell counts as illegal too. The first cell of the route is not tested here;
        // main has checked every start beforehand.
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0) || !map.IsPassable(bx, by))
            return -1.0;
        if (dx != 0 && dy != 0) {
            // A diagonal may not cut a corner: both cells beside it have to be open, or the whole
            // route is rejected.
            if (!map.IsPassable(ax + dx, ay) || !map.IsPassable(ax, ay + dy)) return -1.0;
            length += kSqrt2;
        } else {
            length += 1.0;
        }
    }
    return length;
}

// The map (walls dark, ground light, row 0 at the top as in the file), the route's cells in the
// method's colour, and its start, goal and jump points as larger marks.
bool DrawRoute(const engine::MovingAiMap& map, const engine::RoutePlanner& search, engine::RouteMethod method,
               const std::string& path, std::string& error) {
    const int scale = std::max(1, 1024 / std::max(map.width, map.height));
    engine::Image image(map.width * scale, map.height * scale);
    auto fill = [&](int cx, int cy, int radius, uint32_t rgba) {
        for (int y = cy * scale - radius; y < (cy + 1) * scale + radius; ++y)
            for (int x = cx * scale - radius; x < (cx + 1) * scale + radius; ++x) image.Set(x, y, rgba);
    };
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            fill(x, y, 0,
                 map.IsPassable(x, y) ? engine::Image::Pack(226, 220, 204, 255)
                                      : engine::Image::Pack(48, 44, 52, 255));
    const uint32_t line = method == engine::RouteMethod::AStar ? engine::Image::Pack(40, 110, 220, 255)
                                                               : engine::Image::Pack(230, 120, 30, 255);
    for (int c : search.Route()) fill(c % map.width, c / map.width, 0, line);
    for (int c : search.JumpPoints())
        fill(c % map.width, c / map.width, scale, engine::Image::Pack(200, 20, 40, 255));
    if (!search.Route().empty()) {
        const int a = search.Route().front(), b = search.Route().back();
        fill(a % map.width, a / map.width, scale + 1, engine::Image::Pack(20, 150, 60, 255));
        fill(b % map.width, b / map.width, scale + 1, engine::Image::Pack(120, 20, 160, 255));
    }
    return image.SavePng(path, &error);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    engine::RouteMethod method = engine::RouteMethod::Auto;
    bool usage = false;
    long rescanEvery = 0;
    std::string pngPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--method" && i + 1 < argc) {
            if (!engine::RoutePlanner::ParseMethod(argv[++i], method)) {
                std::fprintf(stderr, "emberhollow-pathbench: unknown method '%s' (astar, jps, jps+ or auto)\n",
                             argv[i]);
                return 2;
            }
        } else if (arg == "--rescan-every" && i + 1 < argc) {
            char* end = nullptr;
            rescanEvery = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || rescanEvery < 1) {
                std::fprintf(stderr, "emberhollow-pathbench: --rescan-every needs a positive whole number\n");
                return 2;
            }
        } else if (arg == "--png" && i + 1 < argc) {
            pngPath = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            usage = true;
        } else {
            files.push_back(arg);
        }
    }
    if (usage || files.size() != 2) {
        std::fprintf(stderr,
                     "usage: emberhollow-pathbench MAP SCEN [--method astar|jps|jps+|auto] [--rescan-every "
                     "N] [--png FILE]\n");
        return 2;
    }
    const std::string mapPath = files[0], scenPath = files[1];
    engine::MovingAiMap map;
    engine::MovingAiScenarios scen;
    std::string error;
    if (!engine::MovingAiMap::Load(mapPath, map, error) ||
        !engine::MovingAiScenarios::Load(scenPath, scen, error)) {
        std::fprintf(stderr, "emberhollow-pathbench: %s\n", error.c_str());
        return 1;
    }
    for (const engine::MovingAiScenario& s : scen.scenarios) {
        const char* problem = nullptr;
        if (s.mapWidth != map.width || s.mapHeight != map.height)
            problem = "map size differs from the map file";
        else if (!map.IsPassable(s.startX, s.startY))
            problem = "start lies on a blocked cell";
        else if (!map.IsPassable(s.goalX, s.goalY))
            problem = "goal lies on a blocked cell";
        if (problem) {
            std::fprintf(stderr, "emberhollow-pathbench: %s:%d: %s\n", scenPath.c_str(), s.line, problem);
            return 1;
        }
    }

    engine::RoutePlanner search;
    search.SetMethod(method);
    search.grid().Resize(map.width, map.height);
    auto scan = [&] {
        // The same cells as before, but as a fresh scan: nothing kept from them may be trusted.
        search.grid().SetWalkable(0, 0, !map.IsPassable(0, 0));
        for (int y = 0; y < map.height; ++y)
            for (int x = 0; x < map.width; ++x) search.grid().SetWalkable(x, y, map.IsPassable(x, y));
    };
    scan();
    // Warm the buffers, the area labels and the scan tables so the first timed query is not charged
    // for them.
    if (!scen.scenarios.empty()) {
        const auto& s = scen.scenarios.front();
        search.Find(s.startY * map.width + s.startX, s.goalY * map.width + s.goalX);
    }

    std::vector<double> micros;
    micros.reserve(scen.scenarios.size());
    int optimal = 0, reported = 0;
    long done = 0;
    for (const engine::MovingAiScenario& s : scen.scenarios) {
        if (rescanEvery > 0 && done > 0 && done % rescanEvery == 0) scan();
        ++done;
        const int start = s.startY * map.width + s.startX, goal = s.goalY * map.width + s.goalX;
        auto t0 = std::chrono::steady_clock::now();
        bool found = search.Find(start, goal);
        auto t1 = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        double length = found ? RouteLength(map, search.Route()) : -1.0;
        bool ends = found && search.Route().front() == start && search.Route().back() == goal;
        if (ends && length >= 0.0 && std::fabs(length - s.optimalLength) <= 1e-3) {
            ++optimal;
        } else if (reported++ < 10) {
            std::fprintf(stderr, "%s:%d: route length %.6f, optimal %.6f\n", scenPath.c_str(), s.line,
                         found ? length : -1.0, s.optimalLength);
        }
    }

    double mean = 0.0, p99 = 0.0;
    if (!micros.empty()) {
        for (double m : micros) mean += m;
        mean /= static_cast<double>(micros.size());
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
        p99 = sorted[std::max<size_t>(rank, 1) - 1];
    }
    std::printf("queries %zu mean_us %.3f p99_us %.3f optimal %d\n", micros.size(), mean, p99, optimal);
    std::fflush(stdout);  // the summary comes before any note about the picture
    if (!pngPath.empty() && !scen.scenarios.empty()) {
        const engine::MovingAiScenario* longest = &scen.scenarios.front();
        for (const engine::MovingAiScenario& s : scen.scenarios)
            if (s.optimalLength > longest->optimalLength) longest = &s;
        search.Find(longest->startY * map.width + longest->startX,
                    longest->goalY * map.width + longest->goalX);
        if (!DrawRoute(map, search, method, pngPath, error)) {
            std::fprintf(stderr, "emberhollow-pathbench: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "%s: %s:%d, length %.3f, %zu cells, %zu jump points\n", pngPath.c_str(),
                     scenPath.c_str(), longest->line, search.Length(), search.Route().size(),
                     search.JumpPoints().size());
    }
    return 0;
}
