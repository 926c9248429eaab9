#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// The project's physics layers: fixed numbers with names (templates name layers; code may use either).
class Layers {
  public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Player = 8;
    static constexpr int Wall = 9;
    static constexpr int MinimapIcon = 10;
    static constexpr int EnvObjects = 11;
    static constexpr int Enemy = 12;
    static constexpr int Door = 13;
    static constexpr int Projectile = 14;
    static constexpr int Interaction = 15;
    static constexpr int kCount = 32;

    /// The layer's number, or -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    /// The layer's name, empty for an unnamed layer or a number outside 0-31.
    static std::string_view LayerToName(int layer);
    /// Bits of the named layers; a name that is no layer adds nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

/// The project's object tags. A template naming another tag does not load.
class Tags {
  public:
    static constexpr std::string_view Untagged = "Untagged";
    static bool IsKnown(std::string_view tag);
    /// Every tag, in table order.
    static const std::string_view* begin();
    static const std::string_view* end();
};

}  // namespace engine
