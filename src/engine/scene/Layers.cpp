/*
 * Looks layers and tags up in two constant tables by linear search, so a lookup needs no setup and
 * the returned views stay valid for the whole run.
 */
#include "engine/scene/Layers.h"

namespace engine {
namespace {
// The index is the layer number, so the order must match the constants in Layers.h; entries 16 to
// 31 are left empty.
constexpr std::string_view kLayerNames[Layers::kCount] = {
    "Default", "",     "IgnoreRaycast", "",           "",      "UI",   "",           "",
    "Player",  "Wall", "MinimapIcon",   "EnvObjects", "Enemy", "Door", "Projectile", "Interaction"};
constexpr std::string_view kTags[] = {"Untagged", "Player", "Enemy", "BurnItems", "Doll", "MainCamera"};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this test an empty name would match unnamed layer 1.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (kLayerNames[i] == name) return i;
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return kLayerNames[layer];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        const int l = NameToLayer(n);
        // {"Wall", "Door"} gives 0x200 | 0x2000 = 0x2200.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

bool Tags::IsKnown(std::string_view tag) {
    for (std::string_view t : kTags) {
        if (t == tag) return true;
    }
    return false;
}

const std::string_view* Tags::begin() {
    return std::begin(kTags);
}
const std::string_view* Tags::end() {
    return std::end(kTags);
}

}  // namespace engine
