/*
 * Translates between layer numbers, names and bit masks through one small table, which both
 * lookups scan in order.
 */
#include "engine/core/Layers.h"

#include <charconv>
#include <utility>

namespace engine {

namespace {
constexpr std::pair<int, std::string_view> kNames[] = {
    {Layers::Default, "Default"},
    {Layers::IgnoreRaycast, "IgnoreRaycast"},
    {Layers::UI, "UI"},
    {Layers::Player, "Player"},
    {Layers::Wall, "Wall"},
    {Layers::MinimapIcon, "MinimapIcon"},
    {Layers::EnvObjects, "EnvObjects"},
    {Layers::Enemy, "Enemy"},
    {Layers::Door, "Door"},
    {Layers::Projectile, "Projectile"},
    {Layers::Interaction, "Interaction"},
};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (auto& [layer, n] : kNames)
        if (n == name) return layer;
    int value = -1;
    auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole text must be consumed: "12" gives 12, while "12a" stops early and "40" is out of
    // range, so both give -1.
    if (ec == std::errc() && p == name.data() + name.size() && !name.empty() && value >= 0 && value < kCount)
        return value;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    for (auto& [l, n] : kNames)
        if (l == layer) return n;
    return {};
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name becomes -1, whose bit is 0. For example, "Wall" and "Door" give 512 | 8192 =
    // 8704.
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

}  // namespace engine
