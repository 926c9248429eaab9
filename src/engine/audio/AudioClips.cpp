/*
 * Caches sound clips by name, failures included, so a name that was not found is not searched for
 * again until Clear, or until Add supplies it. Find loads on the first request, Add puts a ready
 * clip into the same map, and the provider registered at static initialisation answers "clip"
 * lookups through Find. The library owns the clips and hands out plain pointers that last until
 * Clear, which SetRoot also calls.
 */
#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
struct Entry {
    std::unique_ptr<AudioClip> clip;
    std::string error;  // why there is no clip (reported once)
};
struct Library {
    fs::path root;  // empty: the content folders
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::unique_ptr<AudioClip>> replaced;  // still pointed at by sources until Clear
};
Library& L() {
    static Library l;
    return l;
}

// Tried in this order: with both click.wav and click.ogg in a folder, the .wav is used.
constexpr const char* kExtensions[] = {".wav", ".ogg"};

std::optional<fs::path> Locate(const Library& l, std::string_view name) {
    for (const char* ext : kExtensions) {
        if (!l.root.empty()) {
            std::error_code ec;
            fs::path p = l.root / (std::string(name) + ext);
            if (fs::is_regular_file(p, ec)) return p;
        } else if (auto p = Resources::FindFile("sounds/" + std::string(name) + ext)) {
            return p;
        }
    }
    return std::nullopt;
}

// The variable exists so that its initialiser runs the registration. Both callbacks must agree on
// the type behind the void pointer, const AudioClip.
const bool g_provider = [] {
    AssetDatabase::RegisterProvider(
        "clip",
        [](std::string_view name, LoadError* error) -> const void* {
            std::string why;
            const AudioClip* clip = AudioClips::Find(name, &why);
            // A message that is already set is kept.
            if (!clip && error && error->message.empty()) error->message = why;
            return clip;
        },
        [](const void* asset) { return asset ? static_cast<const AudioClip*>(asset)->name : std::string(); });
    return true;
}();
}  // namespace

void AudioClips::SetRoot(const fs::path& root) {
    // Cached clips and failures belong to the old root. Pointers handed out before this call are
    // no longer valid after it.
    Clear();
    L().root = root;
}

const AudioClip* AudioClips::Find(std::string_view name) {
    return Find(name, nullptr);
}

const AudioClip* AudioClips::Find(std::string_view name, std::string* why) {
    Library& l = L();
    auto it = l.entries.find(name);
    if (it == l.entries.end()) {
        Entry e;
        // Checked here because Locate joins the name to its own root without a check.
        if (!Resources::IsSafeName(name)) {
            e.error = "bad sound name '" + std::string(name) + "'";
        } else if (auto path = Locate(l, name)) {
            e.clip = AudioClip::Load(*path, std::string(name), e.error);
            if (!e.clip) {
                // Only a file that exists but cannot be loaded is logged; a bad or unknown name
                // just keeps its reason for `why`.
                e.error = "could not load the sound " + path->string() + ": " + e.error;
                Log::Error(e.error);
            }
        } else {
            e.error = "no sound '" + std::string(name) + "'";
        }
        // Stored with or without a clip. The clip sits on the heap, so its address holds as the
        // map grows.
        it = l.entries.emplace(std::string(name), std::move(e)).first;
    }
    if (!it->second.clip && why) *why = it->second.error;
    return it->second.clip.get();
}

const AudioClip* AudioClips::Add(std::unique_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    Library& l = L();
    Entry& e = l.entries[clip->name];
    // The old clip is set aside, not destroyed, because pointers from earlier calls may still be
    // in use. An entry that only recorded a failure has nothing to set aside, and its error is
    // cleared.
    if (e.clip) l.replaced.push_back(std::move(e.clip));
    e.error.clear();
    e.clip = std::move(clip);
    return e.clip.get();
}

std::vector<std::string> AudioClips::Names() {
    const Library& l = L();
    // A sound present as both .wav and .ogg is listed once.
    std::set<std::string> names;
    if (!l.root.empty()) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(l.root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::string ext = it->path().extension().string();
            if (!it->is_regular_file(ec) || (ext != ".wav" && ext != ".ogg")) continue;
            // The path below the root becomes the name: steps/grass_1.ogg gives "steps/grass_1",
            // with '/' on any platform.
            names.insert(fs::relative(it->path(), l.root, ec).replace_extension().generic_string());
        }
    } else {
        for (const char* ext : kExtensions) {
            for (auto& n : Resources::List("sounds", ext)) names.insert(n);
        }
    }
    return {names.begin(), names.end()};
}

void AudioClips::Clear() {
    Library& l = L();
    l.entries.clear();
    l.replaced.clear();
}

}  // namespace engine
