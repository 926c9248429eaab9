#pragma once
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Draws one sprite at its object's transform (pivot on the position), tinted by `color`, optionally
/// flipped, shaded by its material (hit flash, pale flash, outline, fade).
class SpriteRenderer : public WorldDrawable {
  public:
    EH_COMPONENT(SpriteRenderer)

    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    /// This renderer's own material (never shared).
    Material& material() { return _material; }
    const Material& material() const { return _material; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }

    /// World-space corners' bounding box; false without a sprite.
    bool GetBounds(Vec2& min, Vec2& max) const;

    bool IsVisible() const override { return sprite && isActiveAndEnabled(); }
    void Draw(WorldPainter& painter) override;
    void Fields(FieldVisitor& v) override;

  private:
    Material _material;
    MaterialPropertyBlock _block;
};

}  // namespace engine
