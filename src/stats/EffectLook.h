#pragma once

class Effect;
namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

/// The component on an effect's look that ties it to the bearer (effects/EffectFX fills it). A look
/// without one stays where it was made.
class EffectLook {
  public:
    virtual ~EffectLook() = default;
    /// Follows the sprite's object (or the bearer's object when it has no sprite) until the effect goes.
    virtual void Follow(engine::GameObject* targetObject, engine::SpriteRenderer* sprite, Effect* shown) = 0;
};
