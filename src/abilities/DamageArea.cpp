/*
 * Damages what enters its trigger on the Enemy and EnvObjects layers, while following a target at
 * each physics step. Without a target it stays put, and it is destroyed kLifeTime after waking.
 */
#include "abilities/DamageArea.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Layers.h"
#include "items/WeaponHit.h"
#include "stats/IDamaged.h"

REGISTER_COMPONENT(DamageArea);

void DamageArea::Awake() {
    _hitMask = engine::Layers::GetMask({"Enemy", "EnvObjects"});
    engine::Destroy(&gameObject(), kLifeTime);
}

void DamageArea::FixedUpdate() {
    if (engine::GameObject* followed = target.Get()) transform().SetPosition(followed->transform().position());
}

void DamageArea::OnTriggerEnter2D(engine::Collider2D& other) {
    const int layer = other.gameObject().layer();
    // A negative layer is turned away before the shift, which C++ leaves undefined for it.
    if (layer < 0 || !(_hitMask & (1u << layer))) return;
    if (IDamaged* receiver = WeaponHit::Receiver(other)) receiver->TakeDamage(damage, 0.0f);
}

void DamageArea::Fields(engine::FieldVisitor& v) {
    v("damage", damage);
    v("target", target);
}
