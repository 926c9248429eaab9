#pragma once
#include "engine/assets/AssetField.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Sprites in data files by "<sheet>/<frame>" (null for none), served by the SpriteLibrary.
template <>
struct AssetKind<Sprite> {
    static constexpr const char* name = "sprite";
};

}  // namespace engine
