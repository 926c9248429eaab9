#include "engine/render/SpriteLibrary.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path ProjectRoot() {
    if (const char* env = std::getenv("EH_SOURCE_DIR"); env && *env) return env;
    return EH_SOURCE_DIR;
}

// A sheet name is a plain file stem, perhaps in sub-folders: no climbing out of the roots.
bool SafeSheetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        auto part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

SpriteLibrary::SpriteLibrary() {
    _roots.push_back(ProjectRoot() / "assets" / "sprites");
}

void SpriteLibrary::SetRoots(std::vector<std::filesystem::path> roots) {
    _roots = std::move(roots);
}

void SpriteLibrary::AddRoot(std::filesystem::path root) {
    _roots.push_back(std::move(root));
}

const SpriteSheet* SpriteLibrary::FindSheet(std::string_view sheet) {
    if (auto it = _sheets.find(sheet); it != _sheets.end()) {
        _lastError.clear();
        return it->second.get();
    }
    if (!SafeSheetName(sheet)) {
        _lastError = "bad sprite sheet name '" + std::string(sheet) + "'";
        Log::Error(_lastError);
        return nullptr;
    }
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) {
        auto file = *it / (std::string(sheet) + ".json");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        std::string error;
        auto loaded = SpriteSheet::Load(file, &error);
        if (!loaded) {
            _lastError = error;
            Log::Error(error);
            return nullptr;
        }
        _lastError.clear();
        return Add(std::move(loaded));
    }
    _lastError = "no sprite sheet '" + std::string(sheet) + "'";
    Log::Error(_lastError);
    return nullptr;
}

const Sprite* SpriteLibrary::FindSprite(std::string_view name) {
    auto slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) {
        _lastError = "sprite name '" + std::string(name) + "' is not \"<sheet>/<frame>\"";
        Log::Error(_lastError);
        return nullptr;
    }
    const SpriteSheet* sheet = FindSheet(name.substr(0, slash));
    if (!sheet) return nullptr;
    const Sprite* sprite = sheet->Find(name.substr(slash + 1));
    if (!sprite) {
        _lastError =
            "sprite sheet '" + sheet->name() + "' has no frame '" + std::string(name.substr(slash + 1)) + "'";
        Log::Error(_lastError);
    }
    return sprite;
}

const SpriteSequence* SpriteLibrary::FindSequence(std::string_view name) {
    auto slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0) {
        _lastError = "sequence name '" + std::string(name) + "' is not \"<sheet>/<anim>\"";
        return nullptr;
    }
    const SpriteSheet* sheet = FindSheet(name.substr(0, slash));
    if (!sheet) return nullptr;
    const SpriteSequence* seq = sheet->FindSequence(name.substr(slash + 1));
    if (!seq)
        _lastError = "sprite sheet '" + sheet->name() + "' has no sequence '" +
                     std::string(name.substr(slash + 1)) + "'";
    return seq;
}

const SpriteSheet* SpriteLibrary::Add(std::unique_ptr<SpriteSheet> sheet) {
    if (!sheet) return nullptr;
    std::string key = sheet->name();
    auto& slot = _sheets[key];
    slot = std::move(sheet);
    return slot.get();
}

void SpriteLibrary::ClearForTests() {
    _sheets.clear();
}

}  // namespace engine
