/*
 * Reads a text map into a flat array of passable flags, in one pass over the lines. Parse takes
 * header lines in any order until the "map" line, checks that type, width and height were all
 * given, and only then sizes the array and reads the rows. The first problem ends the parse with a
 * message carrying the number of the last line read. By then the output has been reset and may
 * hold the size and some of the rows, so it is meaningful only when the result is true.
 */
#include "engine/nav/MovingAiMap.h"

#include "engine/nav/LineReader.h"

namespace engine {

namespace {
// The limit is inclusive: 4096 x 4096 is exactly 2^24 cells and passes.
constexpr long kMaxCells = 1L << 24;

bool Fail(std::string& error, const std::string& name, int line, const std::string& what) {
    return LineReader::Fail(error, name, line, what);
}
}  // namespace

bool MovingAiMap::Load(const std::string& path, MovingAiMap& out, std::string& error) {
    std::string text;
    // If the file cannot be read, Parse is not called and out keeps its old contents.
    return LineReader::ReadFile(path, text, error) && Parse(text, path, out, error);
}

bool MovingAiMap::Parse(const std::string& text, const std::string& name, MovingAiMap& out,
                        std::string& error) {
    out = MovingAiMap{};
    LineReader reader(text);
    std::string_view line;
    // -1 means not given yet; accepted sizes are at least 1, so the two cannot be confused.
    int width = -1, height = -1;
    bool typed = false, body = false;
    while (reader.Next(line)) {
        std::string_view t = LineReader::Trim(line);
        if (t.empty()) continue;
        if (t == "map") {
            body = true;
            break;
        }
        size_t space = t.find_first_of(" \t");
        // A line without a blank has space == npos, so the whole line becomes the key and the
        // value stays empty.
        std::string_view key = t.substr(0, space);
        std::string_view value =
            space == std::string_view::npos ? std::string_view{} : LineReader::Trim(t.substr(space));
        if (key == "type") {
            if (value != "octile")
                return Fail(error, name, reader.LineNumber(),
                            "map type '" + std::string(value) + "' is not octile");
            typed = true;
        } else if (key == "height" || key == "width") {
            int v = 0;
            // ToInt must consume the whole value, so "12x" is refused as well as "0" and an empty
            // value.
            if (!LineReader::ToInt(value, v) || v < 1)
                return Fail(
                    error, name, reader.LineNumber(),
                    std::string(key) + " must be a positive integer, got '" + std::string(value) + "'");
            (key == "height" ? height : width) = v;
        } else {
            return Fail(error, name, reader.LineNumber(), "unexpected header line '" + std::string(t) + "'");
        }
    }
    if (!body) return Fail(error, name, reader.LineNumber(), "missing the 'map' line");
    if (!typed) return Fail(error, name, reader.LineNumber(), "missing the 'type octile' line");
    if (width < 0 || height < 0)
        return Fail(error, name, reader.LineNumber(), "missing the width or height line");
    // Tested before the array is sized, so a header with absurd numbers fails with a message
    // instead of a huge allocation.
    if (static_cast<long>(width) * height > kMaxCells)
        return Fail(
            error, name, reader.LineNumber(),
            "map of " + std::to_string(width) + " x " + std::to_string(height) + " cells is too large");

    out.width = width;
    out.height = height;
    out.passable.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        // Unlike the header, rows are neither trimmed nor skipped when blank: an empty line here
        // is a row of 0 characters and fails the width test. With height 3 and two rows left, the
        // message says 3 expected, 2 found.
        if (!reader.Next(line))
            return Fail(error, name, reader.LineNumber(),
                        "expected " + std::to_string(height) + " map rows, found " + std::to_string(y));
        if (static_cast<int>(line.size()) != width)
            return Fail(error, name, reader.LineNumber(),
                        "map row has " + std::to_string(line.size()) + " characters, expected " +
                            std::to_string(width));
        for (int x = 0; x < width; ++x) {
            char c = line[x];
            bool open = c == '.' || c == 'G' || c == 'S';
            bool blocked = c == '@' || c == 'O' || c == 'T' || c == 'W';
            // A character in neither set is an error rather than a wall, so a damaged map is not
            // quietly accepted.
            if (!open && !blocked) {
                std::string shown = (c >= 32 && c < 127)
                                        ? std::string(1, c)
                                        : "\\x" + std::to_string(static_cast<unsigned char>(c));
                return Fail(error, name, reader.LineNumber(),
                            "unknown terrain '" + shown + "' in column " + std::to_string(x + 1));
            }
            out.passable[static_cast<size_t>(y) * width + x] = open ? 1 : 0;
        }
    }
    // Blank lines at the end are tolerated; anything else suggests that the height was too small.
    while (reader.Next(line)) {
        if (!LineReader::Trim(line).empty())
            return Fail(error, name, reader.LineNumber(), "unexpected text after the last map row");
    }
    return true;
}

}  // namespace engine
