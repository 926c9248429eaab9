#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// A frame sequence of a sheet ("sequences" in the sheet file).
struct SpriteSequence {
    std::string name;
    std::vector<const Sprite*> frames;
    float fps = 10.0f;
    bool loop = true;
};

/// One PNG with named frames, read from `<sheet>.json` beside `<sheet>.png`:
/// {"image": "<sheet>.png", "pixelsPerUnit": 32,
///  "frames": {"<frame>": {"rect": [x, y, w, h], "pivot": [px, py], "border": [l, b, r, t]}},
///  "sequences": {"<anim>": {"first": N, "count": N, "fps": F, "loop": true}}}
/// rect in texels from the top-left; pivot normalised with origin bottom-left (default centre); border
/// optional (nine-slicing). A sequence takes the frames "<anim>_<first>" .. "<anim>_<first+count-1>".
class SpriteSheet {
  public:
    /// Loads a sheet from its JSON file; null with `error` naming the file and the fault.
    static std::unique_ptr<SpriteSheet> Load(const std::filesystem::path& jsonPath, std::string* error);
    /// A sheet from an in-memory texture and JSON text (tests, generated sheets).
    static std::unique_ptr<SpriteSheet> FromJson(std::string name, std::shared_ptr<Texture> texture,
                                                 std::string_view json, std::string* error);

    const std::string& name() const { return _name; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// Frame by its name inside the sheet ("hero_3"), or null.
    const Sprite* Find(std::string_view frame) const;
    /// Sequence by name, or null.
    const SpriteSequence* FindSequence(std::string_view name) const;
    /// Frames "<prefix>_0", "<prefix>_1", ... in numeric order (those present).
    std::vector<const Sprite*> FramesWithPrefix(std::string_view prefix) const;
    const std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& frames() const { return _frames; }

  private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _frames;
    std::map<std::string, SpriteSequence, std::less<>> _sequences;
};

}  // namespace engine
