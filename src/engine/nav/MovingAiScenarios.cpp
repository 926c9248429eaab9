/*
 * Turns scenario text into a list of routes, one per non-blank line after a version line. Each
 * line is split into nine fields, converted, range-checked against the map size it states itself,
 * and appended only when all of that succeeds. Parse stops at the first bad line, leaving the
 * routes before it in the list, so the result must be checked before the list is used. The map
 * named by a route is not opened here.
 */
#include "engine/nav/MovingAiScenarios.h"

#include <vector>

#include "engine/nav/LineReader.h"

namespace engine {

namespace {
bool Fail(std::string& error, const std::string& name, int line, const std::string& what) {
    return LineReader::Fail(error, name, line, what);
}

// The two modes treat gaps differently: on tabs, "a", tab, tab, "b" gives three fields with an
// empty one in the middle, while on blanks a run of separators counts as one and gives two. The
// fields are views into line and hold only as long as its text does.
void Split(std::string_view line, std::vector<std::string_view>& fields, bool onTabs) {
    fields.clear();
    size_t i = 0;
    // The test includes i == size so that a trailing tab still yields a last, empty field. Tab
    // mode then ends because i moves one past the size; blank mode leaves through the break.
    while (i <= line.size()) {
        if (onTabs) {
            size_t end = line.find('\t', i);
            if (end == std::string_view::npos) end = line.size();
            fields.push_back(LineReader::Trim(line.substr(i, end - i)));
            i = end + 1;
        } else {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i >= line.size()) break;
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
            fields.push_back(line.substr(i, end - i));
            i = end;
        }
    }
}
}  // namespace

bool MovingAiScenarios::Load(const std::string& path, MovingAiScenarios& out, std::string& error) {
    std::string text;
    return LineReader::ReadFile(path, text, error) && Parse(text, path, out, error);
}

bool MovingAiScenarios::Parse(const std::string& text, const std::string& name, MovingAiScenarios& out,
                              std::string& error) {
    out.scenarios.clear();
    LineReader reader(text);
    std::string_view line;
    bool versioned = false;
    std::vector<std::string_view> f;
    while (reader.Next(line)) {
        std::string_view t = LineReader::Trim(line);
        if (t.empty()) continue;
        const int n = reader.LineNumber();
        if (!versioned) {
            Split(t, f, false);
            // The version is compared as text, so "1.00" is refused.
            if (f.size() != 2 || f[0] != "version" || (f[1] != "1" && f[1] != "1.0"))
                return Fail(error, name, n, "expected 'version 1', got '" + std::string(t) + "'");
            versioned = true;
            continue;
        }
        // Fields are tab-separated; files written with spaces are accepted when that splits cleanly.
        Split(line, f, true);
        // The tab split ran on the untrimmed line, so an empty first or last field still counted.
        // Only tabs can carry a map name with spaces: "my map" would become two fields here and
        // bring the count to 10.
        if (f.size() != 9) Split(t, f, false);
        if (f.size() != 9)
            return Fail(error, name, n,
                        "expected 9 fields (bucket, map, width, height, start x, start y, "
                        "goal x, goal y, optimal length), found " +
                            std::to_string(f.size()));
        MovingAiScenario s;
        s.line = n;
        s.map = std::string(f[1]);
        const char* labels[] = {"bucket",  "",        "map width", "map height",
                                "start x", "start y", "goal x",    "goal y"};
        // Runs parallel to labels and to the field order; the null at index 1 skips the map name,
        // which is text and already stored. Reordering one array means reordering the other.
        int* ints[] = {&s.bucket, nullptr,   &s.mapWidth, &s.mapHeight,
                       &s.startX, &s.startY, &s.goalX,    &s.goalY};
        for (int i = 0; i < 8; ++i) {
            if (!ints[i]) continue;
            if (!LineReader::ToInt(f[i], *ints[i]))
                return Fail(error, name, n,
                            std::string(labels[i]) + " '" + std::string(f[i]) + "' is not an integer");
        }
        if (!LineReader::ToDouble(f[8], s.optimalLength) || s.optimalLength < 0.0)
            return Fail(error, name, n,
                        "optimal length '" + std::string(f[8]) + "' is not a non-negative number");
        if (s.mapWidth < 1 || s.mapHeight < 1)
            return Fail(error, name, n, "map width and height must be positive");
        // Upper bounds are exclusive: with a map width of 512, x may be 0 to 511.
        auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < s.mapWidth && y < s.mapHeight; };
        if (!inside(s.startX, s.startY)) return Fail(error, name, n, "start lies outside the map");
        if (!inside(s.goalX, s.goalY)) return Fail(error, name, n, "goal lies outside the map");
        out.scenarios.push_back(std::move(s));
    }
    // Reached without a version only when every line was blank or there were none. A version line
    // with no routes after it succeeds with an empty list.
    if (!versioned) return Fail(error, name, reader.LineNumber(), "empty file: expected 'version 1'");
    return true;
}

}  // namespace engine
