/*
 * Keeps one process-wide table of layer names and tags, seeded with the engine's own and extended
 * from a JSON file. Lookups by name, number or tag go through EnsureLoaded, which reads the file
 * on first use; Load fills a fresh table and swaps it in only when the whole text is valid. Reset
 * returns to the seed and makes the next lookup read again. Views and pointers handed out refer
 * into this shared table, so do not keep them across a Load or Reset.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"

namespace engine {
namespace {

using LayerNames = std::array<std::string, Layers::kCount>;

LayerNames EngineLayers() {
    LayerNames names;
    names[Layers::Default] = "Default";
    names[Layers::IgnoreRaycast] = "IgnoreRaycast";
    names[Layers::UI] = "UI";
    return names;
}

std::vector<std::string> EngineTags() {
    return {std::string(Tags::Untagged), std::string(Tags::MainCamera)};
}

struct Names {
    LayerNames layers = EngineLayers();
    std::vector<std::string> tags = EngineTags();
    bool loaded = false;
};

Names& Current() {
    static Names names;
    return names;
}

}  // namespace

bool Layers::Load(std::string_view text, const std::string& source, LoadError& error) {
    auto fail = [&](const std::string& path, const std::string& what) {
        error = LoadError{source, path, what};
        return false;
    };
    std::optional<nlohmann::json> doc = JsonDocument::Parse(text, source, error);
    if (!doc) return false;
    const nlohmann::json& j = *doc;
    if (!j.is_object()) return fail("$", "expected an object with \"layers\" and \"tags\"");
    // Starts from the engine's names, not the current table, so a reload drops earlier game names
    // and the checks below catch clashes with the engine's.
    Names next;
    // Travels with the table into Current(), so a later EnsureLoaded does not replace names that
    // were loaded directly.
    next.loaded = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string at = JsonDocument::Key("$", it.key());
        if (it.key() == "ignore") continue;
        if (it.key() == "layers") {
            if (!it->is_object()) return fail(at, "expected an object of layer names and numbers");
            for (auto l = it->begin(); l != it->end(); ++l) {
                const std::string lat = JsonDocument::Key(at, l.key());
                if (l.key().empty() || l.key() == "*") return fail(lat, "not a layer name");
                // The range is checked as long long before the narrowing to int, so a huge number
                // is refused rather than wrapped into range.
                if (!l->is_number_integer() || l->get<long long>() < 0 || l->get<long long>() >= kCount)
                    return fail(lat, "expected a layer number 0-31");
                const int number = l->get<int>();
                // Engine slots count as taken too: "Wall": 2 is refused because 2 is already
                // IgnoreRaycast.
                if (!next.layers[number].empty())
                    return fail(
                        lat, "layer " + std::to_string(number) + " is '" + next.layers[number] + "' already");
                for (const std::string& taken : next.layers)
                    if (taken == l.key()) return fail(lat, "the layer name is taken already");
                next.layers[number] = l.key();
            }
        } else if (it.key() == "tags") {
            if (!it->is_array()) return fail(at, "expected a list of tag names");
            for (size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& t = (*it)[i];
                const std::string tat = JsonDocument::Index(at, i);
                if (!t.is_string() || t.get_ref<const std::string&>().empty())
                    return fail(tat, "expected a tag name");
                for (const std::string& taken : next.tags)
                    if (taken == t.get_ref<const std::string&>())
                        return fail(tat, "the tag is listed already");
                next.tags.push_back(t.get<std::string>());
            }
        } else {
            return fail(at, "unknown key (expected \"layers\", \"tags\" or \"ignore\")");
        }
    }
    Current() = std::move(next);
    return true;
}

void Layers::EnsureLoaded() {
    Names& names = Current();
    if (names.loaded) return;
    names.loaded = true;  // a faulty file is reported once, not at every lookup
    std::optional<std::filesystem::path> file = Resources::FindFile(kFile);
    // A missing file is no fault: the engine's names stand, and the file is not looked for again
    // until Reset.
    if (!file) return;
    std::string reason;
    std::optional<std::string> text = Resources::ReadFile(*file, &reason);
    LoadError error;
    if (!text) {
        LoadErrors::Report(LoadError{file->string(), {}, reason});
    } else if (!Load(*text, file->string(), error)) {
        LoadErrors::Report(error);
    }
}

void Layers::Reset() {
    Current() = Names{};
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, slot 1 in the engine's own table.
    if (name.empty()) return -1;
    EnsureLoaded();
    const LayerNames& layers = Current().layers;
    for (int i = 0; i < kCount; ++i) {
        if (layers[i] == name) return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    EnsureLoaded();
    return Current().layers[layer];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        const int l = NameToLayer(n);
        // The test also prevents a shift by -1. "Default" and "UI" give 1 | 32 = 33.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

bool Tags::IsKnown(std::string_view tag) {
    Layers::EnsureLoaded();
    for (const std::string& t : Current().tags) {
        if (t == tag) return true;
    }
    return false;
}

// Call this before end(), which does not load: the first load can replace the list and leave an
// earlier end pointer stale.
const std::string* Tags::begin() {
    Layers::EnsureLoaded();
    return Current().tags.data();
}
const std::string* Tags::end() {
    return Current().tags.data() + Current().tags.size();
}

}  // namespace engine
