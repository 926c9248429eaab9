/*
 * Keeps an effect's drawing on top of the object that bears it. Follow stores the object, its
 * sprite and the effect and places the look at once; Update then repeats the placing each frame.
 * Both the effect's OnDelete and a failed check in Update end in Remove.
 */
#include "effects/EffectFX.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "stats/Effect.h"

REGISTER_COMPONENT(EffectFX);

void EffectFX::Awake() {
    // The drawing may sit on a child placed off the bearer's feet (stars over the head).
    _effectSprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
}

void EffectFX::Fields(engine::FieldVisitor& v) {
    v("target", target);
    v("targetSprite", targetSprite);
    v("_effectSprite", _effectSprite);
}

void EffectFX::Follow(engine::GameObject* targetObject, engine::SpriteRenderer* sprite, Effect* shown) {
    target = targetObject;
    targetSprite = sprite;
    effect = shown;
    _following = true;
    // Drops the subscription to an earlier effect, so its deletion cannot remove a look now tied
    // to another.
    _onDelete.Reset();
    if (shown) _onDelete = shown->OnDelete.Subscribe([this] { Remove(); });
    Update();
}

void EffectFX::Update() {
    if (!_following) return;  // a look placed by hand, not tied to an effect
    Effect* shown = effect.Get();
    engine::GameObject* followed = target.Get();
    if (!shown || !shown->Bearer() || !followed) {
        Remove();
        return;
    }
    transform().SetPosition(followed->transform().position());
    engine::SpriteRenderer* below = targetSprite.Get();
    engine::SpriteRenderer* own = _effectSprite.Get();
    if (below && own) {
        own->sortingLayer = below->sortingLayer;
        own->sortingOrder = below->sortingOrder + 1;
    }
}

void EffectFX::Remove() {
    _onDelete.Reset();
    // Cleared so that a later Update returns at once instead of coming back here.
    _following = false;
    if (!gameObject().IsDestroying()) engine::Destroy(&gameObject());
}
