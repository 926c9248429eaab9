/*
 * Applies the separate parts of a hit to a collider: finding who takes the damage, rolling an
 * effect, drawing a flash and pushing the body. The methods share no state and can be called in
 * any combination. Lookups fall back on the object of the attached body, so a collider on a child
 * object still reaches its character.
 */
#include "items/WeaponHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "stats/CharacterStat.h"
#include "stats/Effect.h"
#include "stats/IDamaged.h"

namespace {
// The object a collider stands for: its body's object when it sits on a child of the body.
engine::GameObject& Owner(engine::Collider2D& collider) {
    engine::Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}
}  // namespace

IDamaged* WeaponHit::Receiver(engine::Collider2D& collider) {
    // The collider's own object comes first, so a child with a receiver of its own takes the
    // damage instead of the body.
    if (auto* own = collider.gameObject().GetComponent<IDamaged>()) return own;
    return Owner(collider).GetComponent<IDamaged>();
}

bool WeaponHit::RollEffect(const Effect* effect, engine::Collider2D& collider) {
    if (!effect) return false;
    // The comparison is strict: a draw of 0.2 passes a chance of 0.25 but not one of 0.2.
    if (!(engine::Random::Value() < effect->Chance())) return false;
    CharacterStat* character = collider.gameObject().GetComponent<CharacterStat>();
    if (!character) character = Owner(collider).GetComponent<CharacterStat>();
    if (!character) return false;
    // The character gets a clone, so the effect passed in can serve further hits.
    return character->EffectController.AddEffect(effect->Clone(), character) != nullptr;
}

void WeaponHit::SpawnFlash(const engine::Template* flash, engine::Collider2D& collider, bool turned) {
    if (!flash) return;
    const engine::Vec3 at = collider.bounds().center;
    engine::GameObject* made = engine::Instantiate(flash, engine::Vec3{at.x, at.y, 0.0f},
                                                   engine::Vec3{0.0f, 0.0f, turned ? 90.0f : 0.0f});
    if (!made) return;
    const engine::SpriteRenderer* below = Owner(collider).GetComponentInChildren<engine::SpriteRenderer>();
    // With no sprite to sort against, the flash stays but keeps its own layer and order.
    if (!below) return;
    for (engine::SpriteRenderer* sprite : made->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayer = below->sortingLayer;
        sprite->sortingOrder = below->sortingOrder + 1;
    }
}

void WeaponHit::Push(engine::Collider2D& collider, engine::Vec2 force) {
    if (engine::Rigidbody2D* body = collider.attachedRigidbody()) body->AddForce(force);
}
