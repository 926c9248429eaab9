#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LoadError;

/// Physics layers: fixed numbers with names (templates name layers; code may use either). The engine
/// names its own; the game's come from data/physics/layers.json ("layers": {"Wall": 9, ...}), read on
/// first use.
class Layers {
  public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int kCount = 32;
    /// Where the game's layer and tag names are, in the content folders (the collision matrix is there too).
    static constexpr const char* kFile = "physics/layers.json";

    /// The layer's number, or -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    /// The layer's name, empty for an unnamed layer or a number outside 0-31.
    static std::string_view LayerToName(int layer);
    /// Bits of the named layers; a name that is no layer adds nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    /// The game's names from a layers file: "layers" maps names to free numbers 0-31 and "tags" lists tag
    /// names ("ignore" is the collision matrix's and is left to it). Replaces the game names loaded before;
    /// on a fault nothing changes and `error` says where.
    static bool Load(std::string_view text, const std::string& source, LoadError& error);
    /// Reads kFile from the content folders unless read already (a fault is reported as a load error and
    /// leaves the engine's names only).
    static void EnsureLoaded();
    /// Back to the engine's names only; the next use reads the file again.
    static void Reset();
};

/// Object tags: the engine's ("Untagged", "MainCamera") and the game's from the layers file. A template
/// naming another tag does not load.
class Tags {
  public:
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view MainCamera = "MainCamera";
    static bool IsKnown(std::string_view tag);
    /// Every tag, the engine's first.
    static const std::string* begin();
    static const std::string* end();
};

}  // namespace engine
