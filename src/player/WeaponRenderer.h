#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "items/AttackType.h"
#include "items/WeaponDrawingLink.h"

class EquipmentItem;
class Item;
class PlayerMovement;
class PlayerStat;

/// The held weapon's drawing: the weapon's animation layer on, the swing played at the attack's pace,
/// and the two calls its swing clips make (GenerateAttackSet, GenerateAttackFX).
class WeaponRenderer : public engine::Component, public WeaponDrawingLink {
  public:
    EH_COMPONENT(WeaponRenderer)
    static constexpr float kSwingPace = 0.66f;
    /// The drawing's resting local position.
    engine::Vec3 position;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The hit flashes' swing index.
    int PreviousSwingIndex() override { return _prevIndex; }
    void Fields(engine::FieldVisitor& v) override;

    void OnEquipmentChanged(Item* newItem, Item* oldItem);
    void OnAttackStart(AttackType kind);
    void OnAttackEnd(AttackType kind);
    /// Flips between the two swing sets; the new one.
    int GenerateAttackSet();
    /// The weapon's attack effect half a unit ahead, turned to the facing; none without one.
    engine::GameObject* GenerateAttackFX();
    int PrevIndex() const { return _prevIndex; }
    int CurrentAnimLayer() const { return _currentAnimLayer; }
    EquipmentItem* CurrentWeapon() const { return _currentWeapon; }

  private:
    engine::Ref<engine::Animator> _weaponAnimator;
    int _prevIndex = 0;
    engine::Ref<PlayerStat> _playerStat;
    EquipmentItem* _currentWeapon = nullptr;
    engine::Ref<PlayerMovement> _playerMovement;
    int _currentAnimLayer = 0;
};
