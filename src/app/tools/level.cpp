// Builds a dungeon level headless and writes its rooms as JSON and as a small picture:
//   emberhollow-level --scene DB2 --seed 7 --json out.json --png out.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/Door.h"
#include "dungeon/PhysicalRoom.h"
#include "dungeon/SpawnLogic.h"
#include "engine/app/App.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/WallGridCollider2D.h"
#include "engine/platform/CommandLine.h"
#include "engine/render/Image.h"
#include "engine/scene/TemplateLibrary.h"

namespace {

// Runs the game for two frames and hooks the event that hands over a placed level. main registers
// a callback before the run, and the callback passes the first level to Capture, which turns live
// rooms and doors into plain JSON values and pixels held in a Dump. main writes the files only
// after the run, from that Dump, so nothing it writes depends on scene objects still existing. The
// small drawing helpers work in image pixels, while Capture converts from world units, where y
// grows upward, to rows that count downward.
constexpr int kPx = 4;  // pixels per cell

// Carries the results out of the run. The image has no useful size until Capture assigns one, and
// done separates "no level was placed" from a finished capture.
struct Dump {
    nlohmann::json rooms = nlohmann::json::array();
    engine::Image image;
    bool done = false;
};

// Looks the value up in the enum's name table, and a direction that is not listed there falls back
// to "None".
const char* DirectionName(Door::Direction d) {
    for (const auto& [value, name] : engine::EnumNames<Door::Direction>::values)
        if (value == d) return name.data();
    return "None";
}

uint32_t TypeColour(RoomType t) {
    switch (t) {
        case RoomType::Start: return engine::Image::Pack(80, 220, 90, 255);
        case RoomType::Hub: return engine::Image::Pack(90, 150, 255, 255);
        case RoomType::Reward: return engine::Image::Pack(255, 210, 60, 255);
        case RoomType::Shop: return engine::Image::Pack(60, 220, 220, 255);
        case RoomType::Event: return engine::Image::Pack(200, 110, 255, 255);
        case RoomType::Boss: return engine::Image::Pack(255, 70, 60, 255);
        default: return engine::Image::Pack(200, 200, 200, 255);
    }
}

// Digits 3 x 5, one row of bits per line, for the record numbers.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// Bit 14 is the top left dot and bit 0 the bottom right one, read row by row: r = 1, k = 2 tests
// bit 14 - 5 = 9. Each dot becomes a 2 x 2 block, so a digit covers 6 x 10 pixels.
void Digit(engine::Image& img, int x, int y, int d, uint32_t c) {
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 3; ++k)
            if (kDigits[d] >> (14 - (r * 3 + k)) & 1)
                for (int sy = 0; sy < 2; ++sy)
                    for (int sx = 0; sx < 2; ++sx) img.Set(x + k * 2 + sx, y + r * 2 + sy, c);
}

// Steps 8 pixels per digit, which leaves a gap of 2 after the 6 drawn. n must not be negative,
// because each character is used as an index into the digit table.
void Number(engine::Image& img, int x, int y, int n, uint32_t c) {
    const std::string s = std::to_string(n);
    for (size_t i = 0; i < s.size(); ++i) Digit(img, x + static_cast<int>(i) * 8, y, s[i] - '0', c);
}

// Takes one step per pixel along the longer axis, so the line has no gaps and both ends are drawn.
// From (0,0) to (4,2), n is 4 and the step i = 2 sets (2,1). When both ends coincide, n is 0 and
// the guard on t avoids dividing by zero, leaving a single pixel.
void Line(engine::Image& img, int x0, int y0, int x1, int y1, uint32_t c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i) {
        const float t = n ? static_cast<float>(i) / n : 0.0f;
        img.Set(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)), c);
    }
}

// Relies on placed(), placedRecords() and placedTemplates() being parallel: index i means the same
// room in all three.
void Capture(const SpawnLogic& logic, Dump& dump) {
    const auto& rooms = logic.placed();
    std::map<const PhysicalRoom*, int> order;
    // Filled completely before the rooms are written, so a parent's record is found wherever the
    // parent stands in the list.
    for (size_t i = 0; i < rooms.size(); ++i) order[rooms[i]] = logic.placedRecords()[i];
    float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
    for (size_t i = 0; i < rooms.size(); ++i) {
        PhysicalRoom* r = rooms[i];
        const engine::Bounds b = r->boxCollider->bounds();
        minx = std::min(minx, b.min().x), miny = std::min(miny, b.min().y);
        maxx = std::max(maxx, b.max().x), maxy = std::max(maxy, b.max().y);
        const engine::Vec3 p = r->transform().position();
        nlohmann::json passages = nlohmann::json::array();
        for (Door* d : r->doors)
            if (d->_state == Door::State::door) {
                const engine::Vec3 dp = d->transform().position();
                passages.push_back({{"direction", DirectionName(d->direction)}, {"position", {dp.x, dp.y}}});
            }
        PhysicalRoom* parent = r->GetPreviousRoom();
        dump.rooms.push_back({{"record", logic.placedRecords()[i]},
                              {"type", RoomTypeName(r->roomType)},
                              {"template", engine::TemplateLibrary::NameOf(logic.placedTemplates()[i])},
                              {"position", {p.x, p.y}},
                              {"parent", parent && order.count(parent) ? nlohmann::json(order[parent]) : nlohmann::json()},
                              {"passages", passages}});
    }
    const int margin = 2;
    // The margin is in cells and is added on both sides: rooms spanning 30 units give w = 34 and
    // an image 136 pixels wide.
    const int w = static_cast<int>(std::ceil(maxx - minx)) + 2 * margin, h = static_cast<int>(std::ceil(maxy - miny)) + 2 * margin;
    dump.image = engine::Image(w * kPx, h * kPx, engine::Image::Pack(12, 10, 16, 255));
    auto px = [&](float x) { return static_cast<int>(std::lround((x - minx + margin) * kPx)); };
    // Flipped against px because image rows run downward: the highest edge maxy lands on row 2 * 4
    // = 8, and lower edges on larger rows.
    auto py = [&](float y) { return static_cast<int>(std::lround((maxy + margin - y) * kPx)); };
    for (PhysicalRoom* r : rooms) {
        // Tiles: every wall grid under the room, walls dark, the rest of the box floor.
        const engine::Bounds b = r->boxCollider->bounds();
        // Starts at the top edge, which has the smaller row. The end row is excluded, so boxes
        // that share an edge do not paint the same pixels.
        for (int y = py(b.max().y); y < py(b.min().y); ++y)
            for (int x = px(b.min().x); x < px(b.max().x); ++x) dump.image.Set(x, y, engine::Image::Pack(70, 66, 74, 255));
        for (auto* grid : r->gameObject().GetComponentsInChildren<engine::WallGridCollider2D>(false)) {
            const engine::Vec3 o = grid->transform().position();
            const engine::Vec2 cs = grid->cellSize();
            const engine::Vec2 off = grid->offset();
            for (int cy = 0; cy < grid->height(); ++cy)
                for (int cx = 0; cx < grid->width(); ++cx) {
                    if (!grid->IsSolid(cx, cy)) continue;
                    // Lower left corner of the cell in world units: with origin 5, offset -3 and
                    // cell size 1, column 2 starts at 5 - 3 + 2 = 4.
                    const float x0 = o.x + off.x + cx * cs.x, y0 = o.y + off.y + cy * cs.y;
                    for (int y = py(y0 + cs.y); y < py(y0); ++y)
                        for (int x = px(x0); x < px(x0 + cs.x); ++x) dump.image.Set(x, y, engine::Image::Pack(30, 28, 36, 255));
                }
        }
        const uint32_t c = TypeColour(r->roomType);
        // The -1 puts the outline on the last filled pixel: a room 10 units wide starting at pixel
        // 8 fills 8 to 47, and x1 is 47.
        const int x0 = px(b.min().x), x1 = px(b.max().x) - 1, y0 = py(b.max().y), y1 = py(b.min().y) - 1;
        Line(dump.image, x0, y0, x1, y0, c), Line(dump.image, x0, y1, x1, y1, c);
        Line(dump.image, x0, y0, x0, y1, c), Line(dump.image, x1, y0, x1, y1, c);
    }
    // A separate pass after all the floors, since a room drawn later would otherwise cover the
    // links of earlier ones.
    for (PhysicalRoom* r : rooms) {
        if (PhysicalRoom* p = r->GetPreviousRoom()) {
            const engine::Vec3 a = r->transform().position(), b = p->transform().position();
            Line(dump.image, px(a.x), py(a.y), px(b.x), py(b.y), engine::Image::Pack(255, 150, 60, 255));
        }
    }
    for (size_t i = 0; i < rooms.size(); ++i) {
        const engine::Vec3 p = rooms[i]->transform().position();
        // The shift roughly centres a single digit on the room's position; longer numbers extend
        // to the right. Numbers come last so that links do not cross them.
        Number(dump.image, px(p.x) - 4, py(p.y) - 5, logic.placedRecords()[i], engine::Image::Pack(255, 255, 255, 255));
    }
    dump.done = true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene, json, png;
    std::optional<uint64_t> seed;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value matches none of the branches and ends in the
        // usage message.
        const bool hasValue = i + 1 < argc;
        if (a == "--scene" && hasValue) scene = argv[++i];
        else if (a == "--seed" && hasValue) seed = std::stoull(argv[++i]);
        else if (a == "--json" && hasValue) json = argv[++i];
        else if (a == "--png" && hasValue) png = argv[++i];
        else {
            std::fprintf(stderr, "usage: emberhollow-level --scene NAME [--seed N] [--json FILE] [--png FILE]\n");
            return 2;
        }
    }
    if (scene.empty()) {
        std::fprintf(stderr, "usage: emberhollow-level --scene NAME [--seed N] [--json FILE] [--png FILE]\n");
        return 2;
    }
    Dump dump;
    // The callback holds a reference to the local dump, so it is removed once the run is over. The
    // done test keeps the first level if the event fires again.
    auto token = SpawnLogic::levelPlaced().Add([&](const SpawnLogic& logic) {
        if (!dump.done) Capture(logic, dump);
    });
    engine::CommandLineOptions options;
    options.headless = true;
    options.frames = 2;
    options.seed = seed;
    options.scene = scene;
    options.logLevel = engine::LogLevel::Warning;
    const int status = engine::App(options).Run();
    SpawnLogic::levelPlaced().Remove(token);
    if (status != 0) return status;
    if (!dump.done) {
        std::fprintf(stderr, "emberhollow-level: scene '%s' places no rooms\n", scene.c_str());
        return 1;
    }
    if (!json.empty()) {
        std::ofstream out(json);
        out << nlohmann::json{{"scene", scene}, {"seed", seed ? nlohmann::json(*seed) : nlohmann::json()}, {"rooms", dump.rooms}}.dump(1) << "\n";
        // One check after writing also covers a file that could not be opened, because the failed
        // stream ignores the output.
        if (!out) {
            std::fprintf(stderr, "emberhollow-level: cannot write %s\n", json.c_str());
            return 1;
        }
    }
    std::string error;
    if (!png.empty() && !dump.image.SavePng(png, &error)) {
        std::fprintf(stderr, "emberhollow-level: %s\n", error.c_str());
        return 1;
    }
    // Without --json, standard output gets the bare rooms array, without the scene and seed that
    // the file form wraps around it.
    if (json.empty()) std::printf("%s\n", dump.rooms.dump(1).c_str());
    return 0;
}
