/*
 * Keeps a player's held weapon, its animation layer and its swings in step. Equipment events
 * choose the weapon and layer; attack events then set the animator's pace and its "Attack" flag,
 * and swing clips call back for the next attack set and the effect. Awake finds the animator
 * before it registers the clip callbacks on it, and Start adds the statistics, movement and attack
 * links that later swings read.
 */
#include "player/WeaponRenderer.h"

#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "items/EquipmentItem.h"
#include "player/PlayerAttack.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMovement.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(WeaponRenderer);

void WeaponRenderer::Awake() {
    _weaponAnimator = gameObject().GetComponentInParent<engine::Animator>();
    // Captured once as the resting place, because OnAttackEnd puts the drawing back here after
    // every real attack.
    position = transform().localPosition();
    Listen(PlayerEquipment::onEquipmentChanged(), [this](Item* n, Item* o) { OnEquipmentChanged(n, o); });
    // The swing clips call these on the animator's object.
    if (engine::Animator* animator = _weaponAnimator.Get()) {
        engine::AnimationEvents::Register(*animator, "GenerateAttackSet", [this] { GenerateAttackSet(); });
        engine::AnimationEvents::Register(*animator, "GenerateAttackFX", [this] { GenerateAttackFX(); });
    }
}

void WeaponRenderer::Start() {
    _playerStat = gameObject().GetComponentInParent<PlayerStat>();
    WeaponDrawingLink::Register(this);
    _playerMovement = gameObject().GetComponentInParent<PlayerMovement>();
    if (auto* attack = gameObject().GetComponentInParent<PlayerAttack>()) {
        Listen(attack->onAttacked, [this](AttackType kind) { OnAttackStart(kind); });
        Listen(attack->EndAttack, [this](AttackType kind) { OnAttackEnd(kind); });
    }
    // A weapon equipped before this component began listening raised no event here, so it is
    // adopted now. The second test skips this when an event has already set one.
    if (EquipmentItem* weapon = PlayerEquipment::Weapon(); weapon && !_currentWeapon)
        OnEquipmentChanged(weapon, nullptr);
}

void WeaponRenderer::OnDestroy() {
    WeaponDrawingLink::Unregister(this);
}

// Three cases: a weapon arriving replaces the old one, a weapon leaving with nothing in its place
// clears everything, and any other equipment change falls through both branches untouched.
void WeaponRenderer::OnEquipmentChanged(Item* newItem, Item* oldItem) {
    engine::Animator* animator = _weaponAnimator.Get();
    auto* weapon = dynamic_cast<EquipmentItem*>(newItem);
    if (weapon && weapon->EquipmentType() == EquipmentType::Weapon) {
        // Must run before _currentAnimLayer is overwritten, or the old weapon's layer would stay
        // on beside the new one.
        if (animator && _currentWeapon) animator->SetLayerWeight(_currentAnimLayer, 0.0f);
        _currentWeapon = weapon;
        _currentAnimLayer = static_cast<int>(weapon->AttackAnimationType);
        if (animator) animator->SetLayerWeight(_currentAnimLayer, 1.0f);
    } else if (!newItem && PlayerEquipment::IsWeapon(oldItem)) {
        if (animator) animator->SetLayerWeight(_currentAnimLayer, 0.0f);
        _currentAnimLayer = 0;
        _currentWeapon = nullptr;
    }
}

void WeaponRenderer::OnAttackStart(AttackType kind) {
    if (kind == AttackType::None) return;
    engine::Animator* animator = _weaponAnimator.Get();
    if (!animator) return;
    // Brings the weapon's layer back if something set its weight to 0 since it was equipped. Layer
    // 0, used while no weapon is held, is left alone.
    if (_currentAnimLayer != 0 && animator->GetLayerWeight(_currentAnimLayer) == 0.0f)
        animator->SetLayerWeight(_currentAnimLayer, 1.0f);
    if (PlayerStat* stats = _playerStat.Get()) {
        const float speed =
            kind == AttackType::Magic ? stats->CastSpeed().Value() : stats->AttackSpeed().Value();
        // The stat divides the pace, so a larger value means a slower swing: 0.33 gives 0.66 /
        // 0.33 = 2, double speed, and 1.32 gives 0.5. Zero, negative or non-finite values never
        // reach the division.
        if (speed > 0.0f && std::isfinite(speed))
            animator->speed = kSwingPace / speed;
        else
            engine::Log::Warning("Attack speed " + std::to_string(speed) +
                                 " is not above 0: the swing keeps its pace");
    }
    animator->SetBool("Attack", true);
}

void WeaponRenderer::OnAttackEnd(AttackType kind) {
    if (kind == AttackType::None) return;
    if (engine::Animator* animator = _weaponAnimator.Get()) animator->SetBool("Attack", false);
    transform().SetLocalPosition(position);
}

int WeaponRenderer::GenerateAttackSet() {
    _prevIndex = _prevIndex == 0 ? 1 : 0;
    // The next swing takes the other set.
    if (engine::Animator* animator = _weaponAnimator.Get(); animator && animator->HasParameter("AttackSet"))
        animator->SetInteger("AttackSet", _prevIndex);
    return _prevIndex;
}

engine::GameObject* WeaponRenderer::GenerateAttackFX() {
    if (!_currentWeapon || !_currentWeapon->AttackEffect) return nullptr;
    const engine::Vec3 facing =
        _playerMovement ? _playerMovement->GetDirection() : engine::Vec3{1.0f, 0.0f, 0.0f};
    // Only the direction in the plane counts, so the effect's distance doesn't depend on how long
    // the facing vector is.
    const engine::Vec2 unit = engine::Vec2{facing.x, facing.y}.Normalized();
    const engine::Vec3 at =
        transform().position() + engine::Vec3(unit * 0.5f) + engine::Vec3{0.0f, 0.5f, 0.0f};
    // Radians to degrees. Facing (0, 1) gives 90, and facing (-1, 0) gives 180.
    const float angle = std::atan2(unit.y, unit.x) * 57.29578f;
    engine::GameObject* fx =
        engine::Instantiate(_currentWeapon->AttackEffect, at, engine::Vec3{0.0f, 0.0f, angle});
    // Turning the effect towards the left also turns it upside down, so its y scale is mirrored to
    // stand it upright again. At 180 degrees this leaves a plain left-right flip.
    if (fx)
        fx->transform().SetLocalScale(unit.x < 0.0f ? engine::Vec3{1.0f, -1.0f, 1.0f}
                                                    : engine::Vec3{1.0f, 1.0f, 1.0f});
    return fx;
}

void WeaponRenderer::Fields(engine::FieldVisitor& v) {
    v("position", position);
}
