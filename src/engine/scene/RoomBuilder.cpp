/*
 * Turns a room drawn as rows of text, plus a legend of signs, themes and shared objects, into one
 * JSON template tree. BuildNamed finds and loads the two documents, and Build hands them to a
 * Builder that serves a single Run. Run first reads legend, map and doors into members, then
 * assembles root components, floor and walls, bounds, legend objects, doors and sign objects, and
 * finally checks the result. The order matters: the map is checked against the signs, doors need
 * the map, and sign objects may be placed under children added before them. Any failure fills the
 * shared LoadError and ends in an empty optional.
 */
#include "engine/scene/RoomBuilder.h"

#include <array>
#include <cstdint>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// A member of an object, or null; a reference into the document (json::value copies).
const json& Member(const json& j, const char* key) {
    // One shared null stands in for whatever is absent, so lookups can be nested, as in
    // Member(Member(_legend, "door"), "leaf"), with a single type test at the end. The result
    // refers into `j` and must not outlive it.
    static const json kNull;
    if (!j.is_object()) return kNull;
    auto it = j.find(key);
    return it == j.end() ? kNull : *it;
}

// The character at index n stands for sprite n of the palette, so '0' is the first sprite and 'a'
// the eleventh. The dot is not among them because Patch uses it for a cell without a tile.
constexpr const char* kTileChars = "0123456789abcdefghijklmnopqrstuvwxyz";

// What one map character means. ReadSigns lets through a floor, a wall, a template, or a template
// together with one of the other two, but not floor and wall at once. `door` is set only for the
// legend's door sign.
struct Sign {
    bool floor = false, wall = false, door = false;
    const json* object = nullptr;  // the sign's entry when it places a template
};

// Doors face away from the room, named as the game's door directions.
struct Side {
    const char* name;
    int dx, dy;
};
// The order is fixed: ReadDoors stores 0 to 3 for top, right, bottom and left and the other
// methods index this table with it. Since y grows upward, Top is (0, 1), and subtracting the
// direction leads into the room.
constexpr std::array<Side, 4> kSides{{{"Top", 0, 1}, {"Right", 1, 0}, {"Bot", 0, -1}, {"Left", -1, 0}}};

// One tile to draw. Door corridors make cells beyond the map, with negative coordinates or past
// its width and height, so a Cell is not necessarily valid for At or SignAt.
struct Cell {
    int x, y;  // grid cell, y up from the bottom row
    char tile;
    bool solid;
};

// Holds the state of one build. The reading steps append to its lists and the later steps rely on
// them, so a second room needs a new Builder.
class Builder {
  public:
    // The documents and file names are kept by reference and must outlive the Builder;
    // Sign::object also points into the documents. The theme is copied because it is needed later
    // as a std::string key.
    Builder(const json& legend, const std::string& legendFile, const json& room, const std::string& roomFile,
            std::string_view theme, LoadError& error)
        : _legend(legend), _legendFile(legendFile), _room(room), _roomFile(roomFile), _theme(theme),
          _error(error) {}

    std::optional<json> Run() {
        // Each step leans on the one before: ReadMap looks up every character among the signs, and
        // ReadDoors needs the door width, the map's size and a sign for every cell.
        if (!ReadLegend() || !ReadMap() || !ReadDoors()) return std::nullopt;
        json root = json::object();
        root["components"] = RootComponents();
        // RootComponents has no bool to return, so null is its sign of failure; a room without
        // components gives an empty array instead.
        if (root["components"].is_null()) return std::nullopt;
        json children = json::array();
        children.push_back(BaseLayer());
        children.push_back(Bounds());
        // Objects every room has (the entry area), sized from the map; some only where the map uses a sign.
        for (json node : Member(Member(_legend, "room"), "children")) {
            // Wanted also removes "onlyWith" from the node, so that key does not reach the
            // finished template.
            if (!Wanted(node)) continue;
            Substitute(node);
            children.push_back(std::move(node));
        }
        for (size_t i = 0; i < _doors.size(); ++i) children.push_back(DoorObject(i));
        // Comes after the legend's objects and the doors, because a sign with "under" searches the
        // children gathered so far.
        if (!Objects(children)) return std::nullopt;
        // Both checks need the complete tree: a sign object may bring the bounds layer with it,
        // and CheckFight reads positions and sizes that Substitute has already turned into
        // numbers.
        if (!CheckBounds(children) || !CheckFight(root["components"], children)) return std::nullopt;
        root["children"] = std::move(children);
        return root;
    }

  private:
    const json& _legend;
    const std::string& _legendFile;
    const json& _room;
    const std::string& _roomFile;
    std::string _theme;
    LoadError& _error;
    // The kind of room, which picks the map icon and the one-spawn rule. It stays Normal unless
    // the room's PhysicalRoom component gives a roomType as text.
    std::string _roomType = "Normal";

    float _cell = 1.0f;
    int _doorWidth = 2, _corridor = 6;
    std::vector<std::string> _palette;
    // Sprite name to palette character, the reverse of _palette. Both are filled together in
    // AddTile, so a lookup with at() holds for any sprite of _floors, _faces or _wall.
    std::map<std::string, char> _tileChar;
    std::vector<std::string> _floors, _faces;
    std::string _wall;
    // Keyed by map character. After ReadMap every character in _rows has an entry here, which is
    // what lets SignAt use at() without a check.
    std::map<char, Sign> _signs;
    char _doorSign = 'D';
    // Row 0 is the top line of the text while grid y 0 is the bottom, so row and y convert as _h -
    // 1 - value in both directions.
    std::vector<std::string> _rows;  // top first
    int _w = 0, _h = 0;

    // A door as a block of cells. Cell u along the run and v inward is (x0 + dx * u - side.dx * v,
    // y0 + dy * u - side.dy * v), with u below the door width and v below depth.
    struct DoorRun {
        int side;
        int x0, y0;  // first cell of the run, grid coordinates
        int dx, dy;  // along the run
        int depth;   // cells inward (a thick wall's door reaches through it)
    };
    std::vector<DoorRun> _doors;

    // Returns false so that a bool step can report and leave in one statement, `return Fail(...)`.
    bool Fail(const std::string& file, const std::string& path, const std::string& message) {
        _error = LoadError{file, path, message};
        return false;
    }
    bool LegendFail(const std::string& path, const std::string& message) {
        return Fail(_legendFile, path, message);
    }
    // The path counts rows from 0 as JSON does, the message from 1 as an editor does: row 0,
    // column 3 becomes "map[0]" with "row 1, column 4".
    bool CellFail(int row, int col, const std::string& message) {
        return Fail(_roomFile, "map[" + std::to_string(row) + "]",
                    "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1) + ": " + message);
    }

    // A sprite already in the palette keeps its character, so a wall sprite that is also a wall
    // face takes one place, not two.
    char AddTile(const std::string& sprite) {
        if (auto it = _tileChar.find(sprite); it != _tileChar.end()) return it->second;
        const char c = kTileChars[_palette.size()];
        _palette.push_back(sprite);
        _tileChar[sprite] = c;
        return c;
    }

    // Accepts one name or a list and appends to `out`. An empty list is refused, so a success
    // leaves at least one sprite; ReadLegend's wall[0] and the modulo by list size in FloorTile
    // and WallTile depend on that.
    bool ReadSprites(const json& node, const std::string& path, std::vector<std::string>& out) {
        if (node.is_string()) {
            out.push_back(node.get<std::string>());
            return true;
        }
        if (!node.is_array() || node.empty()) return LegendFail(path, "expected a sprite name or a list of them");
        for (const json& s : node) {
            if (!s.is_string()) return LegendFail(path, "expected sprite names");
            out.push_back(s.get<std::string>());
        }
        return true;
    }

    // Used for the legend and then for the room. A repeated character replaces the earlier sign,
    // so a room can redefine one of the legend's. A missing block is fine, since a room need not
    // have signs of its own.
    bool ReadSigns(const json& signs, const std::string& file, const std::string& path) {
        if (signs.is_null()) return true;
        if (!signs.is_object()) return Fail(file, path, "expected an object of signs");
        for (auto& [key, entry] : signs.items()) {
            const std::string p = path + "." + key;
            if (key.size() != 1) return Fail(file, p, "a sign is one character");
            if (!entry.is_object()) return Fail(file, p, "expected an object");
            Sign s;
            s.floor = entry.value("floor", false);
            s.wall = entry.value("wall", false);
            if (entry.contains("template")) {
                if (!entry["template"].is_string()) return Fail(file, p + ".template", "expected a template name");
                // A pointer to the entry, not a copy: Objects reads its name, parent, overrides
                // and layer later.
                s.object = &entry;
            }
            if (s.floor == s.wall && !s.object) return Fail(file, p, "a sign is a floor, a wall or a template");
            if (s.floor && s.wall) return Fail(file, p, "a sign cannot be both floor and wall");
            _signs[key[0]] = s;
        }
        return true;
    }

    bool ReadLegend() {
        if (!_legend.is_object()) return LegendFail("", "expected an object");
        _cell = _legend.value("cellSize", 1.0f);
        // Written as a negation so that NaN, for which every comparison is false, is refused along
        // with zero and negatives.
        if (!(_cell > 0.0f) || !std::isfinite(_cell)) return LegendFail("cellSize", "must be positive");
        const json& themes = Member(_legend, "themes");
        if (!themes.is_object() || !themes.contains(_theme)) return LegendFail("themes", "no theme '" + _theme + "'");
        const json& t = themes[_theme];
        const std::string tp = "themes." + _theme;
        if (!t.is_object()) return LegendFail(tp, "expected an object");
        std::vector<std::string> wall;
        if (!ReadSprites(Member(t, "floor"), tp + ".floor", _floors)) return false;
        if (!ReadSprites(Member(t, "wall"), tp + ".wall", wall)) return false;
        // Plain wall has no variants: of a list under "wall" the first sprite is used. The full
        // list still serves as wall faces when the theme has no "wallFace".
        _wall = wall[0];
        if (!ReadSprites(t.contains("wallFace") ? Member(t, "wallFace") : Member(t, "wall"), tp + ".wallFace", _faces)) return false;
        for (auto& s : _floors) AddTile(s);
        AddTile(_wall);
        for (auto& s : _faces) AddTile(s);
        if (_palette.size() > 36) return LegendFail(tp, "more than 36 tiles");

        const json door = Member(_legend, "door").is_object() ? Member(_legend, "door") : json::object();
        const std::string sign = door.value("sign", std::string("D"));
        if (sign.size() != 1) return LegendFail("door.sign", "a sign is one character");
        _doorSign = sign[0];
        _doorWidth = door.value("width", 2);
        _corridor = door.value("corridor", 6);
        if (_doorWidth < 1) return LegendFail("door.width", "must be at least 1");
        if (_corridor < 0) return LegendFail("door.corridor", "must not be negative");
        if (!ReadSigns(Member(_legend, "signs"), _legendFile, "signs")) return false;
        const json& kind = Member(Member(Member(_room, "components"), "PhysicalRoom"), "roomType");
        if (kind.is_string()) _roomType = kind.get<std::string>();
        if (!ReadSigns(Member(_room, "signs"), _roomFile, "signs")) return false;
        // Set last so that neither the legend's nor the room's signs can take over the door
        // character.
        _signs[_doorSign] = Sign{false, false, true, nullptr};
        return true;
    }

    bool ReadMap() {
        if (!_room.is_object()) return Fail(_roomFile, "", "expected an object");
        const json& map = Member(_room, "map");
        // Three rows, and three columns below, are the least that leave one cell inside the outer
        // walls.
        if (!map.is_array() || map.size() < 3) return Fail(_roomFile, "map", "expected at least 3 rows of text");
        for (size_t r = 0; r < map.size(); ++r) {
            if (!map[r].is_string()) return Fail(_roomFile, "map[" + std::to_string(r) + "]", "expected text");
            _rows.push_back(map[r].get<std::string>());
            // Lengths are in bytes, as are sign keys, so one cell is one single-byte character.
            // Equal lengths are what let the later steps index any row with any column below _w.
            if (_rows.back().size() != _rows.front().size())
                return Fail(_roomFile, "map[" + std::to_string(r) + "]",
                            "row " + std::to_string(r + 1) + " is " + std::to_string(_rows.back().size()) +
                                " cells long, the first " + std::to_string(_rows.front().size()));
        }
        _h = static_cast<int>(_rows.size());
        _w = static_cast<int>(_rows.front().size());
        if (_w < 3) return Fail(_roomFile, "map", "expected at least 3 columns");
        for (int r = 0; r < _h; ++r)
            for (int c = 0; c < _w; ++c) {
                const char ch = _rows[r][c];
                if (!_signs.count(ch)) return CellFail(r, c, std::string("unknown sign '") + ch + "'");
            }
        return true;
    }

    // Flips y to a text row: in a map 10 rows high, y 9 reads row 0 and y 0 reads row 9. The
    // caller must keep x and y inside the map, with InMap where they may leave it.
    char At(int x, int y) const { return _rows[_h - 1 - y][x]; }
    bool InMap(int x, int y) const { return x >= 0 && y >= 0 && x < _w && y < _h; }
    const Sign& SignAt(int x, int y) const { return _signs.at(At(x, y)); }

    // Finds each door once, follows it along the wall and inward, and stores it in _doors. `seen`
    // marks the cells already taken, so a door's second cell does not start another door.
    bool ReadDoors() {
        std::vector<uint8_t> seen(static_cast<size_t>(_w * _h), 0);
        // Reading order (top row first), so doors and faults come as the map is read.
        for (int y = _h - 1; y >= 0; --y)
            for (int x = 0; x < _w; ++x) {
                if (!SignAt(x, y).door || seen[y * _w + x]) continue;
                const int row = _h - 1 - y;
                const bool top = y == _h - 1, bot = y == 0, left = x == 0, right = x == _w - 1;
                if (!(top || bot || left || right)) return CellFail(row, x, "a door off the outer wall");
                if ((top || bot) && (left || right)) return CellFail(row, x, "a door in a corner");
                DoorRun run{};
                // Corners are already refused, so exactly one of the four flags is set here.
                run.side = top ? 0 : right ? 1 : bot ? 2 : 3;
                run.x0 = x;
                run.y0 = y;
                run.dx = (top || bot) ? 1 : 0;
                run.dy = (top || bot) ? 0 : 1;
                // Along a top or bottom wall the run goes right; along a side wall, down.
                const int sx = run.dx, sy = -run.dy;
                // `ex` and `ey` end up on the last door cell of the run, which the corner test
                // needs because the loop variables have by then moved one step past it.
                int len = 0, ex = x, ey = y;
                for (int cx = x, cy = y; InMap(cx, cy) && SignAt(cx, cy).door; cx += sx, cy += sy) {
                    seen[cy * _w + cx] = 1;
                    ex = cx, ey = cy;
                    ++len;
                }
                // The first cell was tested for a corner above; this catches a run that starts
                // properly and reaches the far corner. Side runs go down, so their far end is y 0.
                if ((top || bot) ? (ex == _w - 1) : (ey == 0))
                    return CellFail(_h - 1 - ey, ex, "a door in a corner");
                // Two doors drawn side by side read as one run: with a width of 2 they count as 4
                // cells and are refused, so wall must stand between doors.
                if (len != _doorWidth)
                    return CellFail(row, x, "a door " + std::to_string(len) + " cells wide; doors are " +
                                                std::to_string(_doorWidth) + " wide");
                // A side run was walked downward, so its lowest cell becomes the start and offsets
                // along it count upward. A door found at y 6 and ending at y 5 is stored with y0 5
                // and dy 1.
                run.y0 = std::min(y, ey);
                // A door in a thick wall goes on inward as long as the whole run does.
                const Side& side = kSides[run.side];
                // The outer row counts as 1. Each pass tests the row `depth` cells inward and
                // takes it only if the whole width is door, so a top door drawn over two rows gets
                // depth 2.
                run.depth = 1;
                for (;;) {
                    bool all = true;
                    for (int u = 0; u < len; ++u) {
                        const int cx = run.x0 + run.dx * u - side.dx * run.depth;
                        const int cy = run.y0 + run.dy * u - side.dy * run.depth;
                        all = all && InMap(cx, cy) && SignAt(cx, cy).door;
                    }
                    if (!all) break;
                    // Without these marks the scan would come to a top door's second row later and
                    // report it as a door off the outer wall.
                    for (int u = 0; u < len; ++u)
                        seen[(run.y0 + run.dy * u - side.dy * run.depth) * _w + run.x0 + run.dx * u -
                             side.dx * run.depth] = 1;
                    ++run.depth;
                }
                _doors.push_back(run);
            }
        return true;
    }

    // A deterministic floor variant per cell, so a map always looks the same.
    char FloorTile(int x, int y) const {
        // A full mix of the cell, so variants scatter instead of forming stripes.
        uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u + static_cast<uint32_t>(y) * 0x85EBCA77u;
        // Unsigned arithmetic wraps by definition, so the same cell gives the same number on every
        // platform. Changing a constant or a shift would rearrange the floor of every room whose
        // theme has several variants.
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        h *= 0x297A2D39u;
        h ^= h >> 15;
        return _tileChar.at(_floors[h % _floors.size()]);
    }
    char WallTile(int x, int y) const {
        // The face shows where the cell below is neither wall nor door, that is, where the wall's
        // lower edge borders the room. At y 0 nothing lies below inside the map, so the plain wall
        // is used.
        const bool faceDown = InMap(x, y - 1) && !SignAt(x, y - 1).wall && !SignAt(x, y - 1).door;
        if (!faceDown) return _tileChar.at(_wall);
        return _tileChar.at(_faces[static_cast<unsigned>(x * 31 + y * 17) % _faces.size()]);
    }

    json Position(float x, float y) const { return json{{"position", json::array({x, y, 0.0f})}}; }
    // Local position of a cell's bottom-left corner, the root sitting at the map's centre.
    float LocalX(float gx) const { return (gx - _w * 0.5f) * _cell; }
    // In a map 10 rows high with cells of 1, y 0 becomes -5 and y 10 becomes 5. Whole numbers are
    // cell edges; callers add 0.5 for a cell's centre.
    float LocalY(float gy) const { return (gy - _h * 0.5f) * _cell; }

    // An object drawing `cells` (tiles and wall collider), placed relative to `origin` (local position).
    json Patch(const std::string& name, const std::vector<Cell>& cells, float ox, float oy) const {
        // Takes the first cell as the starting extent, so `cells` must not be empty.
        int minx = cells[0].x, maxx = minx, miny = cells[0].y, maxy = miny;
        for (const Cell& c : cells) {
            minx = std::min(minx, c.x), maxx = std::max(maxx, c.x);
            miny = std::min(miny, c.y), maxy = std::max(maxy, c.y);
        }
        const int w = maxx - minx + 1, h = maxy - miny + 1;
        // Both grids cover the bounding box, and dots remain wherever no cell was given. This is
        // how a door's L-shaped or gapped set of cells fits a rectangle.
        std::vector<std::string> tiles(h, std::string(w, '.')), solid(h, std::string(w, '.'));
        bool anySolid = false;
        for (const Cell& c : cells) {
            // Rows are written top first, so the highest y goes to row 0. If a cell is given
            // twice, the later tile wins.
            tiles[maxy - c.y][c.x - minx] = c.tile;
            if (c.solid) solid[maxy - c.y][c.x - minx] = '#', anySolid = true;
        }
        json comps = json::array();
        // Every patch carries the whole palette, so a tile character means the same sprite in the
        // layout and in every door.
        comps.push_back({{"type", "TileLayer"},
                         {"fields",
                          {{"cellSize", _cell},
                           {"tileSprites", _palette},
                           {"rows", tiles},
                           {"sortingLayer", "Floor"},
                           {"sortingOrder", -100}}}});
        if (anySolid)
            comps.push_back({{"type", "WallGridCollider2D"},
                             {"fields", {{"cellSize", json::array({_cell, _cell})}, {"rows", solid}}}});
        // The node stands on the bottom-left corner of the bounding box, less the origin. That
        // corner is seldom the parent's centre, which DoorObject has to undo for the passage's
        // children.
        json node = {{"name", name}, {"transform", Position(LocalX(minx) - ox, LocalY(miny) - oy)},
                     {"components", comps}};
        if (anySolid) node["layer"] = "Wall";
        return node;
    }

    // Draws the map apart from its doors. A cell that only places a template gets floor beneath
    // it, so there is no hole under the object.
    json BaseLayer() const {
        std::vector<Cell> cells;
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x) {
                const Sign& s = SignAt(x, y);
                if (s.door) continue;  // drawn by the door
                if (s.wall) cells.push_back({x, y, WallTile(x, y), true});
                else if (s.floor || s.object) cells.push_back({x, y, FloorTile(x, y), false});
            }
        return Patch("Layout", cells, 0.0f, 0.0f);
    }

    // Covers the whole map, outer walls included. No transform is needed because the root sits at
    // the map's centre. The default layer must match the one in CheckBounds, which looks for this
    // box.
    json Bounds() const {
        const json b = Member(_legend, "bounds").is_object() ? Member(_legend, "bounds") : json::object();
        json node = {{"name", b.value("name", std::string("Bounds"))},
                     {"layer", b.value("layer", std::string("Door"))},
                     {"components",
                      json::array({{{"type", "BoxCollider2D"},
                                    {"fields",
                                     {{"size", json::array({_w * _cell, _h * _cell})}, {"isTrigger", true}}}}})}};
        return node;
    }

    // Builds one door with its children placed relative to the door's middle: "Wall" fills the
    // opening, "Passage" holds the open floor and the corridor, and "SpawnPoint" lies beyond. The
    // caller keeps `index` below _doors.size(); it also makes the name unique, as in DoorTop0.
    json DoorObject(size_t index) const {
        const DoorRun& d = _doors[index];
        const Side& side = kSides[d.side];
        const json legendDoor = Member(_legend, "door").is_object() ? Member(_legend, "door") : json::object();
        // The door sits on the middle of its run, on the wall line.
        const float cx = d.x0 + 0.5f + d.dx * (_doorWidth - 1) * 0.5f;
        // A side door 2 wide from y0 5 gives 5 + 0.5 + 0.5 = 6, the seam between its two cells;
        // across the run the half cell alone gives the middle of the wall.
        const float cy = d.y0 + 0.5f + d.dy * (_doorWidth - 1) * 0.5f;
        const float ox = LocalX(cx), oy = LocalY(cy);

        std::vector<Cell> wall, passage;
        for (int u = 0; u < _doorWidth; ++u)
            for (int v = 0; v < d.depth; ++v) {
                const int x = d.x0 + d.dx * u - side.dx * v, y = d.y0 + d.dy * u - side.dy * v;
                // The innermost cell of a door in the top wall shows the wall's face.
                const bool face = side.dy == 1 && v == d.depth - 1;
                wall.push_back({x, y, face ? _tileChar.at(_faces[0]) : _tileChar.at(_wall), true});
                // Starts at the second row inward, because the corridor loop below lays the floor
                // of the outer row itself.
                if (v > 0) passage.push_back({x, y, FloorTile(x, y), false});
            }
        // Half the corridor, rounded up: 6 gives 3 cells beyond the wall line and 5 gives 3 as
        // well, so two facing halves leave no gap.
        const int half = (_corridor + 1) / 2;
        for (int v = 0; v <= half; ++v) {
            // One step wider than the door on both sides: -1 and _doorWidth are the corridor's
            // solid walls, the offsets between them its floor.
            for (int u = -1; u <= _doorWidth; ++u) {
                const int x = d.x0 + d.dx * u + side.dx * v, y = d.y0 + d.dy * u + side.dy * v;
                const bool edge = u < 0 || u == _doorWidth;
                if (edge && v == 0) continue;  // the room's own wall
                passage.push_back({x, y, edge ? _tileChar.at(_wall) : FloorTile(x, y), edge});
            }
        }
        json children = json::array();
        children.push_back(Patch("Wall", wall, ox, oy));
        json pass = Patch("Passage", passage, ox, oy);
        // As built, the doorway is closed: the wall is in place and the passage, with its leaf and
        // icon, is switched off.
        pass["active"] = false;
        // The leaf in the doorway and, past the corridor, the point it carries the player to.
        const json& leaves = Member(legendDoor, "leaf");
        const json& leafName = Member(leaves, side.dx == 0 ? "ns" : "ew");
        if (leafName.is_string()) {
            const json& reach = Member(leaves, "reach");
            const int beyond = reach.is_number_integer() ? reach.get<int>() : 2;
            // Counted from the door's middle: a corridor of 6, one cell for the wall line beyond
            // it and the default reach of 2 make 9 cells.
            const float into = static_cast<float>(_corridor + 1 + beyond) * _cell;
            // Children of the passage, whose own origin is its patch's corner.
            const float px = pass["transform"]["position"][0].get<float>();
            const float py = pass["transform"]["position"][1].get<float>();
            // The passage sits at (px, py) from the door, so (-px, -py) brings the leaf back to
            // the door's middle. The target and the map icon are corrected the same way.
            json leaf = {{"name", "Leaf"}, {"template", leafName}, {"transform", Position(-px, -py)}};
            // Overrides for both kinds of leaf, then for this kind ("nsOverrides", "ewOverrides").
            json overrides = leaves.contains("overrides") ? leaves["overrides"] : json::object();
            const json& own = Member(leaves, side.dx == 0 ? "nsOverrides" : "ewOverrides");
            // A merge patch goes field by field: the kind's own value wins, fields it does not
            // mention stay, and a null removes the field.
            if (own.is_object()) overrides.merge_patch(own);
            Substitute(overrides);
            if (!overrides.empty()) leaf["overrides"] = std::move(overrides);
            json target = {{"name", "Target"},
                           {"transform", Position(side.dx * into - px, side.dy * into - py)}};
            pass["children"] = json::array({std::move(leaf), std::move(target)});
        }
        const json& icons = Member(legendDoor, "icon");
        const json& iconSprite = Member(icons, side.dx == 0 ? "ns" : "ew");
        if (iconSprite.is_string()) {
            const float px = pass["transform"]["position"][0].get<float>();
            const float py = pass["transform"]["position"][1].get<float>();
            // The list exists already when a leaf was made; a legend with an icon but no leaf
            // needs it created here.
            if (!pass.contains("children")) pass["children"] = json::array();
            pass["children"].push_back(
                {{"name", "MapIcon"},
                 {"layer", icons.value("layer", std::string("MinimapIcon"))},
                 {"transform", Position(-px, -py)},
                 {"components", json::array({{{"type", "SpriteRenderer"},
                                              {"fields", {{"sprite", iconSprite}, {"sortingOrder", 50}}}}})}});
        }
        children.push_back(std::move(pass));
        // One cell past the corridor: 7 cells from the door's middle for a corridor of 6.
        const float reach = static_cast<float>(_corridor + 1) * _cell;
        children.push_back({{"name", "SpawnPoint"}, {"transform", Position(side.dx * reach, side.dy * reach)}});

        json comps = legendDoor.value("components", json::array());
        // A pair of component type and field name. The side's name is written into that field of
        // each matching component, so one legend entry serves all four directions.
        const json& field = Member(legendDoor, "directionField");
        if (field.is_array() && field.size() == 2)
            for (json& c : comps)
                if (c.value("type", std::string()) == field[0].get<std::string>()) c["fields"][field[1].get<std::string>()] = side.name;
        return {{"name", std::string("Door") + side.name + std::to_string(index)},
                {"transform", Position(ox, oy)},
                {"components", comps},
                {"children", children}};
    }

    // "$innerWidth", "$innerHeight", "$innerSize", "$innerCentre": the floor inside the outer walls (the top wall
    // counted as thick as the map draws it), so watch boxes follow the map.
    void Substitute(json& j) const {
        // Objects and arrays are walked and changed in place. A value put in for a name is not
        // walked again, so a "$" name inside a theme value stays as written.
        if (j.is_object() || j.is_array()) {
            for (auto& v : j) Substitute(v);
            return;
        }
        if (!j.is_string()) return;
        // Follows column 1 down from the top row while it finds wall. The top row itself always
        // counts as 1.
        int top = 1;
        while (top < _h - 1 && SignAt(1, _h - 1 - top).wall) ++top;
        // A map 12 by 10 with a top wall 2 thick and cells of 1 gives 10 by 7. That floor spans -4
        // to 3 in y, so its centre is -0.5, just what (1 - top) * 0.5 yields.
        const float iw = (_w - 2) * _cell, ih = (_h - 1 - top) * _cell;
        const std::string s = j.get<std::string>();
        if (s == "$innerWidth") j = iw;
        else if (s == "$innerHeight") j = ih;
        else if (s == "$innerCentre") j = json::array({0.0f, (1 - top) * 0.5f * _cell, 0.0f});
        else if (s == "$innerSize") j = json::array({iw, ih});
        else if (s == "$lightRadius") j = 0.6f * std::max(iw, ih);
        else if (s == "$iconScale") {
            // The map icon covers the floor (icons are "mapIconSize" across at scale 1).
            const json& size = Member(_legend, "mapIconSize");
            // A missing, zero or negative size falls back to 1, which keeps the division below
            // defined.
            const float u = size.is_number() && size.get<float>() > 0.0f ? size.get<float>() : 1.0f;
            j = json::array({iw / u, ih / u, 1.0f});
        }
        else if (s == "$triggerSize") {
            // The entry trigger keeps clear of the doors, so a fight starts with the player inside.
            const json& margin = Member(Member(_legend, "fight"), "margin");
            // Twice the margin, once for each side. With the default margin of 2, a 10 by 7 floor
            // leaves 6 by 3; a small room still gets at least one cell each way.
            const float m = 2.0f * (margin.is_number() ? margin.get<float>() : 2.0f) * _cell;
            j = json::array({std::max(iw - m, _cell), std::max(ih - m, _cell)});
        } else if (s.size() > 1 && s[0] == '$') {
            // A value of the theme ("$enemies", "$spawner"), or the icon of the room's kind ("$mapIcon").
            const json& theme = Member(Member(_legend, "themes"), _theme.c_str());
            // The theme's whole key is tried before the slash form, and a name found in neither
            // stays as it was. An unknown kind takes the Normal icon, or null when the legend has
            // none.
            if (s == "$mapIcon") {
                const json& icon = Member(Member(_legend, "mapIcons"), _roomType.c_str());
                j = icon.is_string() ? icon : Member(Member(_legend, "mapIcons"), "Normal");
            } else if (theme.contains(s.substr(1))) {
                j = theme[s.substr(1)];
            } else if (const size_t slash = s.find('/'); slash != std::string::npos) {
                // "$sheet/wall_top": a sprite of the theme's own sheet.
                const json& head = Member(theme, s.substr(1, slash - 1).c_str());
                if (head.is_string()) j = head.get<std::string>() + s.substr(slash);
            }
        }
    }

    // The legend's "fight" names the spawn signs, the trigger object above them, the watch box's
    // component, the path grid's size and the door clearance; a spawn point must lie on the floor, in the
    // watch box and on the grid centred on the trigger, the trigger must keep clear of the doors, and a
    // room of a kind in "oneSpawn" has exactly one spawn point.
    bool CheckFight(const json& comps, json& children) {
        // The checks apply only when the legend names its spawn signs as text.
        const json& fight = Member(_legend, "fight");
        const json& signs = Member(fight, "spawnSigns");
        if (!signs.is_string()) return true;
        const std::string spawnSigns = signs.get<std::string>();
        std::vector<std::pair<int, int>> spawns;  // row, column
        for (int r = 0; r < _h; ++r)
            for (int c = 0; c < _w; ++c)
                if (spawnSigns.find(_rows[r][c]) != std::string::npos) spawns.push_back({r, c});
        const json& single = Member(fight, "oneSpawn");
        // Stands before the test for an empty list so that a room of such a kind with no spawn
        // point is refused too, not just one with several.
        if (single.is_array())
            for (const json& kind : single)
                if (kind.is_string() && kind.get<std::string>() == _roomType && spawns.size() != 1)
                    return Fail(_roomFile, "map", "a " + _roomType + " room has exactly one enemy spawn point, not " +
                                                      std::to_string(spawns.size()));
        if (spawns.empty()) return true;
        const std::string triggerName = Member(fight, "trigger").is_string() ? fight["trigger"].get<std::string>() : "";
        // FindChild writes out a missing position as zeros, which is why the two reads below need
        // no check.
        json* trigger = FindChild(children, triggerName);
        if (!trigger) return Fail(_legendFile, "fight.trigger", "no object '" + triggerName + "' in the room");
        const float tx = (*trigger)["transform"]["position"][0].get<float>();
        const float ty = (*trigger)["transform"]["position"][1].get<float>();
        // Stays 0 by 0 when the trigger has no box of its own, and the door distance is then
        // measured to a single point.
        float tw = 0.0f, th = 0.0f;
        for (const json& c : Member(*trigger, "components"))
            if (c.value("type", std::string()) == "BoxCollider2D") {
                const json& size = Member(Member(c, "fields"), "size");
                if (size.is_array() && size.size() == 2) tw = size[0].get<float>(), th = size[1].get<float>();
            }
        // Box of the watch: its component's width, height and offset from the room.
        float wx = 0.0f, wy = 0.0f, ww = 0.0f, wh = 0.0f;
        // Without a component of the watch type there is no box to test, and the spawn points skip
        // that rule.
        bool watched = false;
        const std::string watchType = Member(fight, "watch").is_string() ? fight["watch"].get<std::string>() : "";
        for (const json& c : comps)
            if (c.value("type", std::string()) == watchType) {
                const json& f = Member(c, "fields");
                ww = Member(f, "width").is_number() ? f["width"].get<float>() : 0.0f;
                wh = Member(f, "height").is_number() ? f["height"].get<float>() : 0.0f;
                const json& at = Member(f, "position");
                if (at.is_array() && at.size() >= 2) wx = at[0].get<float>(), wy = at[1].get<float>();
                watched = true;
            }
        const json& grid = Member(fight, "grid");
        // Without a grid in the legend the limit is far beyond any room, so the test passes. Width
        // and height are in world units, like the positions compared with them.
        const float gw = grid.is_array() && grid.size() == 2 ? grid[0].get<float>() : 1e9f;
        const float gh = grid.is_array() && grid.size() == 2 ? grid[1].get<float>() : 1e9f;
        const auto inside = [](float x, float y, float cx, float cy, float w, float h) {
            // Points exactly on the edge count as inside.
            return std::abs(x - cx) <= w * 0.5f && std::abs(y - cy) <= h * 0.5f;
        };
        for (auto [r, c] : spawns) {
            const float x = LocalX(c + 0.5f), y = LocalY(_h - 1 - r + 0.5f);
            if (!_signs.at(_rows[r][c]).floor) return CellFail(r, c, "an enemy spawn point off the floor");
            if (watched && !inside(x, y, wx, wy, ww, wh)) return CellFail(r, c, "an enemy spawn point outside the watch box");
            if (!inside(x, y, tx, ty, gw, gh))
                return CellFail(r, c, "an enemy spawn point off the path grid centred on the entry trigger");
        }
        const json& clearance = Member(fight, "doorClearance");
        const float clear = clearance.is_number() ? clearance.get<float>() : 0.0f;
        for (const DoorRun& d : _doors) {
            const float dx = LocalX(d.x0 + 0.5f + d.dx * (_doorWidth - 1) * 0.5f);
            const float dy = LocalY(d.y0 + 0.5f + d.dy * (_doorWidth - 1) * 0.5f);
            // Distance from the door's middle to the nearest edge of the trigger, per axis, and 0
            // where they overlap. A door 6 to the right of a trigger 6 wide is 3 away. With no
            // clearance given, the limit is 0 and nothing falls below it.
            const float ox = std::max(std::abs(dx - tx) - tw * 0.5f, 0.0f), oy = std::max(std::abs(dy - ty) - th * 0.5f, 0.0f);
            if (std::sqrt(ox * ox + oy * oy) < clear)
                return CellFail(_h - 1 - d.y0, d.x0,
                                "the entry trigger comes within " + std::to_string(clear).substr(0, 3) + " of this door");
        }
        return true;
    }

    // A legend entry with "onlyWith": "<signs>" is kept only when the map uses one of those signs.
    bool Wanted(json& node) const {
        if (!node.is_object() || !node.contains("onlyWith")) return true;
        const std::string signs = node["onlyWith"].is_string() ? node["onlyWith"].get<std::string>() : "";
        // Erased before the search, so a kept entry goes on without it. A value that is not text
        // matches no character, and the entry is dropped.
        node.erase("onlyWith");
        for (const std::string& row : _rows)
            if (row.find_first_of(signs) != std::string::npos) return true;
        return false;
    }

    // The room's box is the one collider in its layer: a second one would count as a neighbour.
    bool CheckBounds(const json& children) {
        const json b = Member(_legend, "bounds").is_object() ? Member(_legend, "bounds") : json::object();
        const std::string layer = b.value("layer", std::string("Door"));
        // The box from Bounds is among the children and counts as the first. Nodes are judged by
        // the layer written on them; a template they name is not opened.
        int count = 0;
        std::string second;
        std::function<void(const json&, const std::string&)> walk = [&](const json& n, const std::string& path) {
            if (!n.is_object()) return;
            const std::string name = n.value("name", std::string());
            // The count rises only when the layer matches, and the path is noted once, at the
            // second match, so the message can point at the extra object.
            if (n.value("layer", std::string()) == layer && ++count == 2) second = path + name;
            for (const json& c : Member(n, "children")) walk(c, path + name + "/");
        };
        for (const json& c : children) walk(c, "");
        if (count == 1) return true;
        return count == 0 ? Fail(_roomFile, "", "no box in the layer \"" + layer + "\"")
                          : Fail(_roomFile, second, "a second object in the layer \"" + layer + "\"; a room has one box there");
    }

    // Starts from the legend's components and lays the room's over them. "$" names are resolved on
    // both sides before merging. Returns null after a failure.
    json RootComponents() {
        json comps = json::array();
        for (json c : _legend.value("room", json::object()).value("components", json::array()))
            if (Wanted(c)) comps.push_back(std::move(c));
        for (json& c : comps) Substitute(c);
        const json extra = Member(_room, "components").is_null() ? json::object() : Member(_room, "components");
        if (!extra.is_object()) {
            Fail(_roomFile, "components", "expected an object of component fields by type");
            return json();
        }
        for (auto& [type, given] : extra.items()) {
            json fields = given;
            Substitute(fields);
            bool merged = false;
            for (json& c : comps)
                if (c.value("type", std::string()) == type) {
                    // Fields the room leaves out keep the legend's value, and a null removes one.
                    // A type the legend lacks is added below as a new component.
                    c["fields"].merge_patch(fields);
                    merged = true;
                }
            if (!merged) comps.push_back({{"type", type}, {"fields", fields}});
        }
        return comps;
    }

    // A root child by name, or a path of names ("Entry/Lights"); its transform is made explicit.
    static json* FindChild(json& children, const std::string& path) {
        json* list = &children;
        json* found = nullptr;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            found = nullptr;
            if (list && list->is_array())
                for (json& c : *list)
                    if (c.is_object() && c.value("name", std::string()) == name) found = &c;
            if (!found) return nullptr;
            if (!found->contains("transform")) (*found)["transform"] = {{"position", json::array({0.0f, 0.0f, 0.0f})}};
            json& pos = (*found)["transform"]["position"];
            if (!pos.is_array() || pos.size() < 2) pos = json::array({0.0f, 0.0f, 0.0f});
            list = found->contains("children") ? &(*found)["children"] : nullptr;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return found;
    }

    // Places one object for each map cell whose sign names a template, in reading order. The
    // parent is looked up anew for every sign, since adding a child can move the others in memory.
    bool Objects(json& children) {
        std::map<std::string, int> counts;
        for (int r = 0; r < _h; ++r)
            for (int c = 0; c < _w; ++c) {
                const Sign& s = _signs.at(_rows[r][c]);
                if (!s.object) continue;
                const json& e = *s.object;
                const std::string tname = e["template"].get<std::string>();
                // Without a "name" the last part of the template's path serves; a path without a
                // slash is used whole, because npos + 1 is 0.
                const std::string prefix = e.value("name", tname.substr(tname.rfind('/') + 1));
                const int n = counts[prefix]++;
                const int y = _h - 1 - r;
                float px = LocalX(c + 0.5f), py = LocalY(y + 0.5f);
                json* into = &children;
                if (e.contains("under")) {
                    // Placed inside another object of the room (spawn points beneath the entry trigger).
                    json* parent = FindChild(children, e["under"].is_string() ? e["under"].get<std::string>() : "");
                    if (!parent) return CellFail(r, c, "no object '" + e["under"].dump() + "' to place this sign under");
                    // Keeps the object over its own cell: under a top-level parent at (0, -0.5), a
                    // cell centred on (2.5, 1.5) is written as (2.5, 2).
                    px -= (*parent)["transform"]["position"][0].get<float>();
                    py -= (*parent)["transform"]["position"][1].get<float>();
                    if (!parent->contains("children")) (*parent)["children"] = json::array();
                    into = &(*parent)["children"];
                }
                // The first of a name stays bare and later ones are numbered from 1: Slime,
                // Slime1, Slime2. The count runs per name over the whole map, whatever the parent.
                json node = {{"name", n ? prefix + std::to_string(n) : prefix},
                             {"template", tname},
                             {"transform", Position(px, py)}};
                if (e.contains("overrides")) {
                    node["overrides"] = e["overrides"];
                    Substitute(node["overrides"]);
                }
                if (e.contains("layer")) node["layer"] = e["layer"];
                into->push_back(std::move(node));
            }
        return true;
    }
};

}  // namespace

// The Builder lives for this one call, so its references to the arguments stay valid throughout.
std::optional<nlohmann::json> RoomBuilder::Build(const nlohmann::json& legend, const std::string& legendFile,
                                                 const nlohmann::json& room, const std::string& roomFile,
                                                 std::string_view theme, LoadError& error) {
    return Builder(legend, legendFile, room, roomFile, theme, error).Run();
}

std::optional<nlohmann::json> RoomBuilder::BuildNamed(std::string_view templateName, std::string& file,
                                                      LoadError& error) {
    // "rooms/<theme>/<name>"
    const std::string name(templateName);
    // For "rooms/cave/start" the slashes are at 5 and 10, which makes the theme "cave". Exactly
    // two slashes are required; a third is refused below.
    const size_t a = name.find('/'), b = name.find('/', a + 1);
    if (a == std::string::npos || b == std::string::npos || name.find('/', b + 1) != std::string::npos) {
        error = LoadError{{}, {}, "a room is named rooms/<theme>/<name>, not '" + name + "'"};
        return std::nullopt;
    }
    const std::string theme = name.substr(a + 1, b - a - 1);
    auto legendPath = Resources::FindFile(kLegendFile);
    if (!legendPath) {
        error = LoadError{{}, {}, std::string("no room legend (no ") + kLegendFile + ")"};
        return std::nullopt;
    }
    const std::string rel = name + ".json";
    auto roomPath = Resources::FindFile(rel);
    if (!roomPath) {
        error = LoadError{{}, {}, "no room named '" + name + "' (no " + rel + ")"};
        return std::nullopt;
    }
    // Set before loading, so the caller knows the room's file even when reading or building it
    // fails. It is left alone when the name is malformed or a file is not found.
    file = roomPath->string();
    auto legend = JsonDocument::Load(*legendPath, error);
    if (!legend) return std::nullopt;
    auto room = JsonDocument::Load(*roomPath, error);
    if (!room) return std::nullopt;
    return Build(*legend, legendPath->string(), *room, roomPath->string(), theme, error);
}

}  // namespace engine
