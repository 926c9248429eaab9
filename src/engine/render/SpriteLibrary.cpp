/*
 * Resolves sheet and sprite names to loaded objects and keeps the loaded sheets in one map for the
 * process. Sprite and sequence lookups split the name at its last slash, pass the sheet part
 * through Load, then ask that sheet for the rest. Load answers from the map first, then searches
 * the extra roots and the content folders, and stores what it reads through Add. The asset
 * database reaches the same path through a provider registered during static initialisation.
 */
#include "engine/render/SpriteLibrary.h"

#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// A sheet name is a plain file stem, perhaps in sub-folders: no climbing out of the roots.
bool SafeSheetName(std::string_view name) {
    return Resources::IsSafeName(name);
}

// Exists for its initialiser, which runs the registration as a side effect; the two lambdas touch
// the library only when they are called.
const bool g_provider = [] {
    AssetDatabase::RegisterProvider(
        "sprite",
        [](std::string_view name, LoadError* error) -> const void* {
            std::string why, badFile;
            const Sprite* s = SpriteLibrary::Instance().TryFindSprite(name, &why, &badFile);
            // Only a sheet file that was found but rejected fills `error`. A missing sheet or
            // unknown frame returns null and leaves it untouched, so the caller can tell the two
            // apart.
            if (!s && error && !badFile.empty()) {
                error->file = badFile;
                // The reason already names the file; the error carries it apart.
                error->message = why.rfind(badFile + ": ", 0) == 0 ? why.substr(badFile.size() + 2) : why;
            }
            return s;
        },
        [](const void* asset) { return asset ? static_cast<const Sprite*>(asset)->name : std::string(); });
    return true;
}();

}  // namespace

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::SetRoots(std::vector<std::filesystem::path> roots) {
    _roots = std::move(roots);
}

void SpriteLibrary::AddRoot(std::filesystem::path root) {
    _roots.push_back(std::move(root));
}

const SpriteSheet* SpriteLibrary::Load(std::string_view sheet, std::string* error, std::string* badFile) {
    if (auto it = _sheets.find(sheet); it != _sheets.end()) return it->second.get();
    if (!SafeSheetName(sheet)) {
        *error = "bad sprite sheet name '" + std::string(sheet) + "'";
        return nullptr;
    }
    std::optional<std::filesystem::path> file;
    // Walks backwards and stops at the first hit: with roots A then B, a sheet present in both
    // comes from B.
    for (auto it = _roots.rbegin(); it != _roots.rend() && !file; ++it) {
        std::error_code ec;
        auto candidate = *it / (std::string(sheet) + ".json");
        // The error_code overload makes an unreadable folder count as "not there" instead of
        // throwing.
        if (std::filesystem::exists(candidate, ec)) file = candidate;
    }
    if (!file) file = Resources::FindFile("sprites/" + std::string(sheet) + ".json");
    if (!file) {
        *error = "no sprite sheet '" + std::string(sheet) + "'";
        return nullptr;
    }
    auto loaded = SpriteSheet::Load(*file, error);
    if (!loaded) {
        if (badFile) *badFile = file->string();
        return nullptr;
    }
    return Add(std::move(loaded));
}

const SpriteSheet* SpriteLibrary::FindSheet(std::string_view sheet) {
    const SpriteSheet* s = Load(sheet, &_lastError);
    if (s) {
        // Load leaves the string alone on success, so without this an earlier failure would still
        // be reported.
        _lastError.clear();
    } else {
        Log::Error(_lastError);
    }
    return s;
}

const Sprite* SpriteLibrary::TryFindSprite(std::string_view name, std::string* error, std::string* badFile) {
    std::string local;
    // Load writes through its error pointer without a null check, so a caller who passes none gets
    // a local string here.
    std::string& why = error ? *error : local;
    // Frame names cannot contain a slash, so the last one ends the sheet part even when the sheet
    // sits in a sub-folder.
    auto slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) {
        why = "sprite name '" + std::string(name) + "' is not \"<sheet>/<frame>\"";
        return nullptr;
    }
    const SpriteSheet* sheet = Load(name.substr(0, slash), &why, badFile);
    if (!sheet) return nullptr;
    const Sprite* sprite = sheet->Find(name.substr(slash + 1));
    if (!sprite)
        why =
            "sprite sheet '" + sheet->name() + "' has no frame '" + std::string(name.substr(slash + 1)) + "'";
    return sprite;
}

const Sprite* SpriteLibrary::FindSprite(std::string_view name) {
    const Sprite* s = TryFindSprite(name, &_lastError);
    if (s) {
        _lastError.clear();
    } else {
        Log::Error(_lastError);
    }
    return s;
}

const SpriteSequence* SpriteLibrary::FindSequence(std::string_view name) {
    auto slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0) {
        // Failures here are recorded in _lastError but not logged.
        _lastError = "sequence name '" + std::string(name) + "' is not \"<sheet>/<anim>\"";
        return nullptr;
    }
    const SpriteSheet* sheet = Load(name.substr(0, slash), &_lastError);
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
    // Filling an occupied slot destroys the old sheet with its sprites and sequences, so pointers
    // taken from it must no longer be used.
    auto& slot = _sheets[key];
    slot = std::move(sheet);
    return slot.get();
}

void SpriteLibrary::ClearForTests() {
    _sheets.clear();
}

}  // namespace engine
