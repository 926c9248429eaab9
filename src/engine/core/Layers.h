#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// The object layers (0-31) that physics and path-finding test against. Numbers are fixed; the game's behaviour names some of them.
struct Layers {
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

    static constexpr uint32_t kAll = 0xffffffffu;
    /// What ray casts and overlaps test when no mask is given: every layer but IgnoreRaycast.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << IgnoreRaycast);

    /// The layer called `name` ("Wall" is 9); a decimal number 0-31 is accepted too. -1 when unknown.
    static int NameToLayer(std::string_view name);
    /// The layer's name, or "" for a layer without one (and outside 0-31).
    static std::string_view LayerToName(int layer);
    /// Bit of one layer; 0 outside 0-31.
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    /// Mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
