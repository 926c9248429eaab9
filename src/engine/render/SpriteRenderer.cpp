/*
 * Hands a sprite with its world transform, tint, flips and material effect to the painter, and
 * works out the world box it covers. Without a sprite, drawing does nothing and the bounds are
 * refused.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SpriteField.h"
#include "engine/render/WorldPainter.h"

namespace engine {
REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Fields(FieldVisitor& v) {
    v("sprite", sprite);
    v("color", color);
    v("flipX", flipX);
    v("flipY", flipY);
    SortingFields(v);
}

void SpriteRenderer::Draw(WorldPainter& painter) {
    if (!sprite) return;
    painter.DrawSprite(*sprite, transform().World(), color, flipX, flipY, _material.ToEffect(&_block));
}

bool SpriteRenderer::GetBounds(Vec2& min, Vec2& max) const {
    if (!sprite) return false;
    const Vec2 size = sprite->WorldSize();
    // Puts the pivot at the local origin: a 2 x 1 sprite with a centred pivot starts at (-1,
    // -0.5).
    const Vec2 lo{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y};
    const Affine2D& m = transform().World();
    // Under rotation any corner can become the extreme one, so all four are transformed.
    const Vec2 corners[4] = {m.Apply(lo), m.Apply({lo.x + size.x, lo.y}), m.Apply({lo.x, lo.y + size.y}),
                             m.Apply(lo + size)};
    min = max = corners[0];
    for (const Vec2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return true;
}

}  // namespace engine
