#pragma once
#include "engine/core/EventSubscription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/EffectLook.h"

class Effect;

/// The look of an active effect: follows the bearer's sprite each frame, drawn one sorting step above it,
/// and goes when the effect is removed or its bearer is gone.
class EffectFX : public engine::Component, public EffectLook {
  public:
    EH_COMPONENT(EffectFX)

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Ties the look to the sprite's object (or the bearer's object when it has no sprite) and to the
    /// effect, whose OnDelete removes it.
    void Follow(engine::GameObject* targetObject, engine::SpriteRenderer* sprite, Effect* shown) override;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::SpriteRenderer> targetSprite;
    engine::Ref<Effect> effect;

  private:
    void Remove();

    engine::Ref<engine::SpriteRenderer> _effectSprite;
    engine::EventSubscription _onDelete;
    bool _following = false;
};
