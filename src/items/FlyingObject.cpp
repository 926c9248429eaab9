/*
 * Carries one attack from the shooter to the first collider touched. Launch creates the object and
 * hands it the attack through SetData; Start then turns the stored direction into motion, and
 * OnTriggerEnter2D spends the attack once. The _hit flag, shared by the last two, ends the flight
 * for good, although the object itself lingers a little longer.
 */
#include "items/FlyingObject.h"

#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/FieldRules.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "items/WeaponHit.h"
#include "stats/Effect.h"
#include "stats/IDamaged.h"

REGISTER_COMPONENT(FlyingObject);

FlyingObject::FlyingObject() = default;
FlyingObject::~FlyingObject() = default;

void FlyingObject::Awake() {
    _collider = gameObject().GetComponent<engine::Collider2D>();
    _rb = gameObject().GetComponent<engine::Rigidbody2D>();
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!_spriteRenderer) _spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
}

void FlyingObject::Start() {
    // A projectile that has already struck must not be set moving again.
    if (_hit) return;
    if (_rb) _rb->SetVelocity(_direction * speed);
    if (FlyingAudio && _audioSource) _audioSource->PlayOneShot(FlyingAudio);
    // Converts the direction to degrees from the positive x axis: (0, 1) gives 90 and (0, -1)
    // gives -90. The sprite therefore has to be drawn pointing right.
    const float angle = std::atan2(_direction.y, _direction.x) * 180.0f / 3.14159265f;
    transform().SetEulerAngles(engine::Vec3{0.0f, 0.0f, angle});
}

void FlyingObject::Fields(engine::FieldVisitor& v) {
    // The wrapper points at speed itself, so the value is checked and stored in one visit.
    engine::Positive<float> positiveSpeed{&speed};
    v("speed", positiveSpeed);
    v("HitEffect", HitEffect);
    v("ExplodeEffect", ExplodeEffect);
    v("FlyingAudio", FlyingAudio);
    v("_hitAudio", _hitAudio);
    v("_audioSource", _audioSource);
    v("_physicalDamage", _physicalDamage);
    v("_magicDamage", _magicDamage);
    v("_knockBack", _knockBack);
    v("_crit", _crit);
    v("_damageEnemy", _damageEnemy);
    v("_rb", _rb);
    v("_direction", _direction);
    v("_spriteRenderer", _spriteRenderer);
    v("_collider", _collider);
}

// Must run before Start, which reads _direction for both velocity and rotation. The direction is
// not normalized here, so its length scales the flight speed and the knockback alike.
void FlyingObject::SetData(float physicalDamage, float magicDamage, engine::Vec2 direction, bool crit,
                           float knockback, std::unique_ptr<Effect> effect, bool damageEnemy) {
    _physicalDamage = physicalDamage;
    _magicDamage = magicDamage;
    _direction = direction;
    _crit = crit;
    _knockBack = knockback;
    _effect = std::move(effect);
    _damageEnemy = damageEnemy;
}

FlyingObject* FlyingObject::Launch(const engine::Template* projectile, engine::Vec2 at, float physicalDamage,
                                   float magicDamage, engine::Vec2 direction, bool crit, float knockback,
                                   const Effect* effect, bool damageEnemy) {
    if (!projectile) return nullptr;
    engine::GameObject* made =
        engine::Instantiate(projectile, engine::Vec3{at.x, at.y, 0.0f}, engine::Vec3{});
    if (!made) return nullptr;
    auto* flying = made->GetComponent<FlyingObject>();
    if (!flying) {
        // Without the component nothing would ever move or remove this object, so it is destroyed
        // at once.
        engine::Destroy(made);
        return nullptr;
    }
    // The clone belongs to the projectile, so the caller's effect need not outlive the launch.
    flying->SetData(physicalDamage, magicDamage, direction, crit, knockback,
                    effect ? effect->Clone() : nullptr, damageEnemy);
    return flying;
}

void FlyingObject::OnTriggerEnter2D(engine::Collider2D& other) {
    // Further contacts can still be reported before the object is gone; the flag keeps them from
    // dealing damage twice.
    if (_hit) return;
    _hit = true;
    if (_rb) {
        _rb->SetVelocity(engine::Vec2{});
        _rb->Sleep();
    }
    if (_collider) _collider->SetEnabled(false);
    // Only the picture goes now; the object stays so that its audio source can play the hit sound.
    if (_spriteRenderer) _spriteRenderer->sprite = nullptr;
    if (_hitAudio && _audioSource) _audioSource->PlayOneShot(_hitAudio);
    const engine::Vec3 at = transform().position();
    if (ExplodeEffect) engine::Instantiate(ExplodeEffect, at, engine::Vec3{});

    if (IDamaged* receiver = WeaponHit::Receiver(other)) {
        // An enemy's arrow passes no harm to another enemy; it still stops there.
        const bool spared = !_damageEnemy && other.gameObject().CompareTag("Enemy");
        if (!spared) {
            receiver->TakeDamage(_physicalDamage, _magicDamage, _crit, source);
            if (HitEffect) {
                WeaponHit::RollEffect(_effect.get(), other);
                WeaponHit::SpawnFlash(HitEffect, other, false);
            }
            // Direction (1, 0) with a knockback of 2 pushes by (200, 0).
            WeaponHit::Push(other, _direction * kKnockBackScale * _knockBack);
        }
    }
    engine::Destroy(&gameObject(), kLingerTime);
}
