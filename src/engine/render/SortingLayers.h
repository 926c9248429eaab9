#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

/// Named sorting layers, back to front. Read from data/render/sorting_layers.json
/// ({"layers": ["Background", "Default", ...]}) on first use; "Default" always exists.
class SortingLayers {
  public:
    /// Position of a layer (back to front), or -1 when unknown.
    static int ValueOf(std::string_view name);
    static const std::vector<std::string>& Names();
    /// Replaces the list (tests and tools); "Default" is added when missing.
    static void Set(std::vector<std::string> names);
    /// Loads the list from a file; false with a logged error (the list is left as it was).
    static bool Load(const std::filesystem::path& file);
};

/// A sorting layer held by a drawable: its name and its position back to front. In data files it is the
/// layer's name; an undeclared name is a load error.
struct SortingLayer {
    std::string name = "Default";
    int value = SortingLayers::ValueOf("Default");

    /// False (nothing changed) when the name is not a declared layer.
    bool Set(std::string_view layerName) {
        int v = SortingLayers::ValueOf(layerName);
        if (v < 0) return false;
        name = std::string(layerName);
        value = v;
        return true;
    }
};

template <>
struct FieldIO<SortingLayer> {
    static const char* TypeName() { return "sorting layer"; }
    static bool Read(const nlohmann::json& j, SortingLayer& v, FieldContext& ctx);
    static void Write(const SortingLayer& v, nlohmann::json& j, FieldContext& ctx);
};

}  // namespace engine
