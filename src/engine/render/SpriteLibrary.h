#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteSheet.h"

namespace engine {

/// Sprite sheets by name for the whole process: loads "sprites/<sheet>.json" from the content folders
/// (Resources; a mod folder wins) on first use. Extra roots (tests, tools) hold sheets directly and are
/// searched first, the last added first. Sprites are found as "<sheet>/<frame>". Serves the "sprite"
/// kind of asset fields.
class SpriteLibrary {
  public:
    static SpriteLibrary& Instance();

    /// Replaces the extra roots (clears nothing already loaded).
    void SetRoots(std::vector<std::filesystem::path> roots);
    /// A folder holding "<sheet>.json" files, searched before the content folders.
    void AddRoot(std::filesystem::path root);
    const std::vector<std::filesystem::path>& roots() const { return _roots; }

    /// Sheet by name, loaded on first use; null with a logged error when missing or malformed.
    const SpriteSheet* FindSheet(std::string_view sheet);
    /// Sprite by "<sheet>/<frame>", or null (a logged error when the sheet or frame is missing).
    const Sprite* FindSprite(std::string_view name);
    /// As FindSprite, without logging: the reason goes to `error`; `badFile` is set when a sheet file
    /// exists but cannot be read (a fault of that file rather than of whoever named the sprite).
    const Sprite* TryFindSprite(std::string_view name, std::string* error, std::string* badFile = nullptr);
    /// Sequence by "<sheet>/<anim>", or null.
    const SpriteSequence* FindSequence(std::string_view name);
    /// Adds a sheet built elsewhere (tests, generated sheets); replaces one of the same name.
    const SpriteSheet* Add(std::unique_ptr<SpriteSheet> sheet);
    /// The last error of a failed lookup (empty after a success).
    const std::string& lastError() const { return _lastError; }
    /// Forgets every loaded sheet (tests only: sprites handed out become dangling).
    void ClearForTests();

  private:
    SpriteLibrary() = default;
    const SpriteSheet* Load(std::string_view sheet, std::string* error, std::string* badFile = nullptr);
    std::vector<std::filesystem::path> _roots;
    std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> _sheets;
    std::string _lastError;
};

}  // namespace engine
