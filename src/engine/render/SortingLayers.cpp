/*
 * Keeps one process-wide list of layer names, where a name's index is its depth from back to
 * front. Lookups go through EnsureLoaded, which reads the JSON file on first use; Set marks the
 * list as loaded, so that read cannot overwrite it. SortingLayer values taken before a Set or Load
 * keep their old index.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/FieldContext.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    std::vector<std::string> names;
    bool loaded = false;
};

// Built on the first call, so a SortingLayer constructed during static initialisation can already
// use it.
State& S() {
    static State s;
    return s;
}

// A missing "Default" goes in at the very back and moves the others up: {"A", "B"} becomes Default
// 0, A 1, B 2.
void EnsureDefault(std::vector<std::string>& names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before loading, so a missing or bad file is not tried again at each lookup; the list
    // then stays at "Default" alone.
    s.loaded = true;
    s.names = {"Default"};
    if (auto file = Resources::FindFile("render/sorting_layers.json")) SortingLayers::Load(*file);
}

}  // namespace

int SortingLayers::ValueOf(std::string_view name) {
    EnsureLoaded();
    auto& n = S().names;
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return S().names;
}

void SortingLayers::Set(std::vector<std::string> names) {
    EnsureDefault(names);
    S().names = std::move(names);
    S().loaded = true;
}

bool SortingLayers::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, an unreadable or malformed file gives a discarded value and ends in the
    // error below.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
        Log::Error(file.string() + ": expected {\"layers\": [names back to front]}");
        return false;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < j["layers"].size(); ++i) {
        const auto& e = j["layers"][i];
        if (!e.is_string() || e.get<std::string>().empty()) {
            Log::Error(file.string() + ": layers[" + std::to_string(i) + "] must be a name");
            return false;
        }
        if (std::find(names.begin(), names.end(), e.get<std::string>()) != names.end()) {
            Log::Error(file.string() + ": layer '" + e.get<std::string>() + "' is listed twice");
            return false;
        }
        names.push_back(e.get<std::string>());
    }
    Set(std::move(names));
    return true;
}

bool FieldIO<SortingLayer>::Read(const nlohmann::json& j, SortingLayer& v, FieldContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expected a sorting layer name"), false;
    if (!v.Set(j.get<std::string>()))
        return ctx.Fail("unknown sorting layer '" + j.get<std::string>() + "'"), false;
    return true;
}

// Stores the name, since the index changes when layers are added or reordered.
void FieldIO<SortingLayer>::Write(const SortingLayer& v, nlohmann::json& j, FieldContext&) {
    j = v.name;
}

}  // namespace engine
