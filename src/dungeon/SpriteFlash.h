#pragma once
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

/// The material value "Damaged" of a sprite, set through its property block so its other values stay.
class SpriteFlash {
  public:
    static void Set(engine::SpriteRenderer* sprite, engine::MaterialPropertyBlock& block, float value);
};
