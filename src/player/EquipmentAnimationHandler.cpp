/*
 * Keeps the drawn weapon and armour in step with what is worn. Equipment events set the weapon's
 * sprite and the armour's set of frames; LateUpdate then takes the sorting from the body and picks
 * the armour frame whose number matches the body's current sprite name. The weapon's turn is
 * separate: it changes when RotateWeapon is called, and is reset when the weapon comes off.
 */
#include "player/EquipmentAnimationHandler.h"

#include <cmath>
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "items/EquipmentItem.h"
#include "player/FrameNumber.h"
#include "player/PlayerEquipment.h"

REGISTER_COMPONENT(EquipmentAnimationHandler);

void EquipmentAnimationHandler::Awake() {
    const auto renderers = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (!_weaponRenderer && !renderers.empty()) _weaponRenderer = renderers[0];
    if (!_armorRenderer && renderers.size() > 1) _armorRenderer = renderers[1];
    if (engine::GameObject* parent = gameObject().parent())
        _playerRenderer = parent->GetComponent<engine::SpriteRenderer>();
    if (!weaponAnimator) weaponAnimator = gameObject().GetComponentInChildren<engine::Animator>(true);
    Listen(PlayerEquipment::onEquipmentChanged(), [this](Item* n, Item* o) { OnEquipmentChanged(n, o); });
}

// The _weaponEquiped test skips the replay when an event since Awake has already delivered the
// weapon.
void EquipmentAnimationHandler::Start() {
    // Equipment put on before this drawing existed.
    if (EquipmentItem* weapon = PlayerEquipment::Weapon(); weapon && !_weaponEquiped)
        OnEquipmentChanged(weapon, nullptr);
}

// When both items are given only the new one counts: clearing a slot needs a null newItem and an
// old piece of that slot. Armour and weapon are handled apart, so changing one leaves the other as
// it was.
void EquipmentAnimationHandler::OnEquipmentChanged(Item* newItem, Item* oldItem) {
    auto* piece = dynamic_cast<EquipmentItem*>(newItem);
    auto* old = dynamic_cast<EquipmentItem*>(oldItem);
    if (piece && piece->EquipmentType() == EquipmentType::Armor) {
        _armorAnimationSprites = piece->Animation();
        _armorEquiped = true;
        // Forgets the last logged fault, so new armour reports its own. −2 can match neither the
        // mark for an empty set (−1) nor a frame number, which is never negative.
        _warnedIndex = -2;
    } else if (!newItem && old && old->EquipmentType() == EquipmentType::Armor) {
        _armorAnimationSprites = {};
        _armorEquiped = false;
        if (_armorRenderer) _armorRenderer->sprite = nullptr;
    }
    if (piece && piece->EquipmentType() == EquipmentType::Weapon) {
        if (_weaponRenderer) _weaponRenderer->sprite = piece->Sprite();
        _weaponEquiped = true;
    } else if (!newItem && old && old->EquipmentType() == EquipmentType::Weapon) {
        // The pose is reset here because RotateWeapon does nothing once _weaponEquiped is false.
        if (weaponAnimator) weaponAnimator->transform().SetLocalEulerAngles({});
        if (weaponAnimator) weaponAnimator->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (_weaponRenderer) _weaponRenderer->sprite = nullptr;
        _weaponEquiped = false;
    }
}

void EquipmentAnimationHandler::RotateWeapon(engine::Vec2 dir) {
    if (!_weaponEquiped || !weaponAnimator) return;
    engine::Transform& t = weaponAnimator->transform();
    const bool left = dir.x < 0.0f;
    // A zero `dir` counts as angle 0 and ends at −35°. For (1, 0) the result is also −35°; for
    // (−1, 0) it is 180 − 90 − 35 = 55, applied as −55 because it faces left.
    float angle = dir == engine::Vec2{} ? 0.0f : std::atan2(dir.y, dir.x) * 57.29578f;
    if (left) angle -= 90.0f;
    angle -= 35.0f;
    // Wanted in the world: the drawing mirrored when facing left, then turned by `angle`. The
    // adventurer's own turn already mirrors what is below it, so the local pose undoes that part.
    const engine::Transform* parent = t.parent();
    const bool parentMirrored = parent && parent->IsMirrored();
    // Flips only when the wanted side and the parent's mirroring differ: facing left under a
    // mirrored parent keeps 1, as the parent already flips it.
    t.SetLocalScale({left != parentMirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    t.SetLocalEulerAngles({0.0f, 0.0f, left ? -angle : angle});
}

void EquipmentAnimationHandler::LateUpdate() {
    // The held weapon stays over the body and its armour, whatever depth the body was given.
    if (const engine::SpriteRenderer* body = _playerRenderer.Get(); body && _weaponRenderer) {
        _weaponRenderer->sortingLayer = body->sortingLayer;
        // The armour takes the step between: with the body at 4987, armour draws at 4988 and
        // weapon at 4989.
        _weaponRenderer->sortingOrder = body->sortingOrder + 2;
    }
    DrawArmour();
}

void EquipmentAnimationHandler::DrawArmour() {
    if (!_armorEquiped || !_armorRenderer) return;
    if (_armorAnimationSprites.empty()) {
        // −1 marks the empty set as reported, so the warning is not repeated on the next frame.
        if (_warnedIndex != -1) engine::Log::Warning("Missing Animation Sprites");
        _warnedIndex = -1;
        return;
    }
    const engine::SpriteRenderer* body = _playerRenderer.Get();
    if (!body || !body->sprite) return;
    const auto n = FrameNumber::Read(body->sprite->name);
    // A body sprite without a readable number leaves the armour's last frame in place.
    if (!n) return;
    _armorRenderer->sortingLayer = body->sortingLayer;
    _armorRenderer->sortingOrder = body->sortingOrder + 1;
    const engine::Sprite* frame = _armorAnimationSprites.Frame(*n);
    if (!frame) {
        if (_warnedIndex != *n)
            engine::Log::Warning("Sprite with Index: " + std::to_string(*n) +
                                 " does not exist in Animation Sprites!");
        _warnedIndex = *n;
        // Blanked, so that the previous frame does not stay on a body that has moved on.
        _armorRenderer->sprite = nullptr;
        return;
    }
    _armorRenderer->sprite = frame;
}

void EquipmentAnimationHandler::Fields(engine::FieldVisitor& v) {
    v("weaponAnimator", weaponAnimator);
}
