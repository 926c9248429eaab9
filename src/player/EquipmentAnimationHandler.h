#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteFrames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

class Item;

/// Draws the worn armour frame by frame over the body (one sorting step above it) and holds the weapon,
/// turned to the facing direction. Below the adventurer; the first sprite renderer below it is the
/// weapon, the second the armour.
class EquipmentAnimationHandler : public engine::Component {
  public:
    EH_COMPONENT(EquipmentAnimationHandler)
    /// The weapon's animation controller; its object is turned to aim.
    engine::Ref<engine::Animator> weaponAnimator;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Only while a weapon is held: mirrored when facing left, turned from the right-pointing axis to
    /// `dir` (and −90° more facing left), then −35°.
    void RotateWeapon(engine::Vec2 dir);
    void OnEquipmentChanged(Item* newItem, Item* oldItem);
    /// The armour frame for the body's current frame, now.
    void DrawArmour();

    const std::vector<const engine::Sprite*>& ArmorAnimationSprites() const {
        return _armorAnimationSprites.frames;
    }
    bool ArmorEquiped() const { return _armorEquiped; }
    bool WeaponEquiped() const { return _weaponEquiped; }
    engine::SpriteRenderer* WeaponSprite() const { return _weaponRenderer.Get(); }
    engine::SpriteRenderer* ArmorSprite() const { return _armorRenderer.Get(); }

  private:
    engine::SpriteFrames _armorAnimationSprites;
    engine::Ref<engine::SpriteRenderer> _armorRenderer;
    engine::Ref<engine::SpriteRenderer> _weaponRenderer;
    bool _armorEquiped = false;
    bool _weaponEquiped = false;
    engine::Ref<engine::SpriteRenderer> _playerRenderer;
    int _warnedIndex = -2;  // the last fault logged, so a held frame is not reported every frame
};
