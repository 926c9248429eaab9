#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSheet.h"

namespace rendertest {

/// Counts pixels of `img` inside `area` that differ from `background`.
inline int CountDiffering(const engine::Image& img, uint32_t background, engine::RectInt area) {
    int n = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if ((img.At(x, y) & 0x00FFFFFF) != (background & 0x00FFFFFF)) ++n;
    return n;
}

/// A 4-frame test sheet written to `dir` ("<name>.png" + "<name>.json"): frames walk_0..walk_3, 8x8 each,
/// solid red, green, blue and white; "ring" 8x8 with only a 2x2 left of centre opaque (texels x 2..3,
/// y 3..4).
inline void WriteTestSheet(const std::filesystem::path& dir, const std::string& name) {
    engine::Image img(40, 8, 0);
    const uint32_t colours[4] = {engine::Image::Pack(255, 0, 0, 255), engine::Image::Pack(0, 255, 0, 255),
                                 engine::Image::Pack(0, 0, 255, 255),
                                 engine::Image::Pack(255, 255, 255, 255)};
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) img.Set(f * 8 + x, y, colours[f]);
    for (int y = 3; y < 5; ++y)
        for (int x = 34; x < 36; ++x) img.Set(x, y, engine::Image::Pack(200, 100, 50, 255));
    img.SavePng(dir / (name + ".png"));
    std::string json = R"({"image": ")" + name + R"(.png", "pixelsPerUnit": 8, "frames": {
        "walk_0": {"rect": [0, 0, 8, 8], "pivot": [0.5, 0]},
        "walk_1": {"rect": [8, 0, 8, 8], "pivot": [0.5, 0]},
        "walk_2": {"rect": [16, 0, 8, 8], "pivot": [0.5, 0]},
        "walk_3": {"rect": [24, 0, 8, 8], "pivot": [0.5, 0]},
        "ring": {"rect": [32, 0, 8, 8], "pivot": [0.5, 0.5]}},
        "sequences": {"walk": {"first": 0, "count": 4, "fps": 8, "loop": true}}})";
    std::FILE* f = std::fopen((dir / (name + ".json")).string().c_str(), "wb");
    std::fwrite(json.data(), 1, json.size(), f);
    std::fclose(f);
}

}  // namespace rendertest
