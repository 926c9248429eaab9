#include "engine/audio/AudioClips.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct Entry {
    std::filesystem::path path;
    std::unique_ptr<AudioClip> clip;
    bool failed = false;
};
struct Library {
    std::filesystem::path root = std::filesystem::path(EH_SOURCE_DIR) / "assets" / "sounds";
    std::map<std::string, Entry, std::less<>> entries;
    bool scanned = false;
    std::vector<std::unique_ptr<AudioClip>> replaced;  // still pointed at by sources until Clear
};
Library& L() {
    static Library l;
    return l;
}

void Scan(Library& l) {
    if (l.scanned) return;
    l.scanned = true;
    std::error_code ec;
    if (!std::filesystem::is_directory(l.root, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(l.root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext != ".wav" && ext != ".ogg") continue;
        std::string name =
            std::filesystem::relative(it->path(), l.root, ec).replace_extension().generic_string();
        if (ec || name.empty()) continue;
        auto [pos, added] = l.entries.try_emplace(name);
        if (!added) {
            Log::Warning("Two sound files are named '" + name + "'; using " + pos->second.path.string());
            continue;
        }
        pos->second.path = it->path();
    }
}
}  // namespace

void AudioClips::SetRoot(const std::filesystem::path& root) {
    Clear();
    L().root = root;
}

const std::filesystem::path& AudioClips::root() {
    return L().root;
}

const AudioClip* AudioClips::Find(std::string_view name) {
    Library& l = L();
    Scan(l);
    auto it = l.entries.find(name);
    if (it == l.entries.end()) return nullptr;
    Entry& e = it->second;
    if (!e.clip && !e.failed) {
        std::string error;
        e.clip = AudioClip::Load(e.path, it->first, error);
        if (!e.clip) {
            e.failed = true;
            Log::Error("Could not load the sound " + e.path.string() + ": " + error);
        }
    }
    return e.clip.get();
}

const AudioClip* AudioClips::Add(std::unique_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    Library& l = L();
    Scan(l);
    Entry& e = l.entries[clip->name];
    if (e.clip) l.replaced.push_back(std::move(e.clip));
    e.path = clip->path;
    e.failed = false;
    e.clip = std::move(clip);
    return e.clip.get();
}

std::vector<std::string> AudioClips::Names() {
    Library& l = L();
    Scan(l);
    std::vector<std::string> out;
    for (auto& [name, e] : l.entries) out.push_back(name);
    return out;
}

void AudioClips::Clear() {
    Library& l = L();
    l.entries.clear();
    l.replaced.clear();
    l.scanned = false;
}

}  // namespace engine
