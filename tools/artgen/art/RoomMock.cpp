/*
 * Paints a sample room onto one canvas from back to front: floor, walls, decals, door, then props
 * in list order. Images are found by name through FindSheet and Find, and a missing one is
 * skipped. Without the tile sheet the result is a blank 352 by 256 canvas.
 */
#include "art/RoomMock.h"

namespace artgen {

namespace {

const Sheet* FindSheet(const std::vector<Sheet>& all, const std::string& name) {
    for (const Sheet& s : all)
        if (s.Name() == name) return &s;
    return nullptr;
}

}  // namespace

Canvas RoomMock(const std::vector<Sheet>& all, const std::string& tiles,
                const std::vector<std::pair<std::string, V2>>& props) {
    const Sheet* t = FindSheet(all, tiles);
    const int cols = 11, rows = 8;
    Canvas c(cols * 32, rows * 32);
    if (!t) return c;
    auto put = [&](const std::string& name, int x, int y) {
        if (const Canvas* img = t->Find(name)) c.Draw(*img, x, y);
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            int v = (x * 7 + y * 3) % 11;
            // Since 7 and 11 share no factor, v takes each value from 0 to 10 once per row: 6, 7
            // and 8 pick floor_1 to floor_3, the rest floor_0.
            put("floor_" + std::to_string(v < 6 ? 0 : v - 6 < 3 ? v - 6 + 1 : 0), x * 32, y * 32);
        }
    for (int x = 0; x < cols; ++x) {
        put(x == 0 ? "wall_top_nw" : x == cols - 1 ? "wall_top_ne" : "wall_top_n", x * 32, 0);
        if (x > 0 && x < cols - 1)
            put("wall_" + std::to_string(x % 5 == 2 ? 1 : x % 7 == 3 ? 2 : 0), x * 32, 32);
        put(x == 0 ? "wall_top_sw" : x == cols - 1 ? "wall_top_se" : "wall_top_s", x * 32, (rows - 1) * 32);
    }
    for (int y = 1; y < rows - 1; ++y) {
        put("wall_top_w", 0, y * 32);
        put("wall_top_e", (cols - 1) * 32, y * 32);
    }
    put("decal_0", 3 * 32, 4 * 32);
    put("decal_1", 7 * 32, 5 * 32);
    put("decal_2", 5 * 32, 3 * 32 + 8);
    put("door_frame_n", 5 * 32 - 16, 16);
    put("door_ns_shut", 5 * 32, 24);
    for (const auto& [ref, at] : props) {
        // Without a slash, npos + 1 wraps to 0, so the whole text names both sheet and image.
        size_t slash = ref.find('/');
        const Sheet* s = FindSheet(all, ref.substr(0, slash));
        if (!s) continue;
        if (const Canvas* img = s->Find(ref.substr(slash + 1)))
            c.Draw(*img, int(at.x - img->W() / 2), int(at.y - img->H()));
    }
    return c;
}

}  // namespace artgen
