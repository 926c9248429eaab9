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

void EquipmentAnimationHandler::Start() {
    // Equipment put on before this drawing existed.
    if (EquipmentItem* weapon = PlayerEquipment::Weapon(); weapon && !_weaponEquiped) OnEquipmentChanged(weapon, nullptr);
}

void EquipmentAnimationHandler::OnEquipmentChanged(Item* newItem, Item* oldItem) {
    auto* piece = dynamic_cast<EquipmentItem*>(newItem);
    auto* old = dynamic_cast<EquipmentItem*>(oldItem);
    if (piece && piece->EquipmentType() == EquipmentType::Armor) {
        _armorAnimationSprites = piece->Animation();
        _armorEquiped = true;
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
    // The adventurer's own turn mirrors everything below it, so the angle is taken in its frame.
    float angle = std::atan2(dir.y, dir.x) * 57.29578f;
    if (dir == engine::Vec2{}) angle = 0.0f;
    if (left) {
        t.SetLocalScale({-1.0f, 1.0f, 1.0f});
        angle -= 90.0f;
    } else {
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    angle -= 35.0f;
    t.SetEulerAngles({0.0f, 0.0f, angle});
}

void EquipmentAnimationHandler::LateUpdate() { DrawArmour(); }

void EquipmentAnimationHandler::DrawArmour() {
    if (!_armorEquiped || !_armorRenderer) return;
    if (_armorAnimationSprites.empty()) {
        if (_warnedIndex != -1) engine::Log::Warning("Missing Animation Sprites");
        _warnedIndex = -1;
        return;
    }
    const engine::SpriteRenderer* body = _playerRenderer.Get();
    if (!body || !body->sprite) return;
    const auto n = FrameNumber::Read(body->sprite->name);
    if (!n) return;
    _armorRenderer->sortingLayer = body->sortingLayer;
    _armorRenderer->sortingOrder = body->sortingOrder + 1;
    const engine::Sprite* frame = _armorAnimationSprites.Frame(*n);
    if (!frame) {
        if (_warnedIndex != *n)
            engine::Log::Warning("Sprite with Index: " + std::to_string(*n) + " does not exist in Animation Sprites!");
        _warnedIndex = *n;
        _armorRenderer->sprite = nullptr;
        return;
    }
    _armorRenderer->sprite = frame;
}

void EquipmentAnimationHandler::Fields(engine::FieldVisitor& v) { v("weaponAnimator", weaponAnimator); }
