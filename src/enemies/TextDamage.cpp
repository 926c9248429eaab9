/*
 * Moves a short-lived number upwards and schedules its removal. Both act on the parent when there
 * is one, so everything under that parent rises and disappears together.
 */
#include "enemies/TextDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(TextDamage);

void TextDamage::Start() {
    engine::Transform* parent = transform().parent();
    engine::Destroy(parent ? &parent->gameObject() : &gameObject(), 1.0f);
}

void TextDamage::Update() {
    engine::Transform& t = transform().parent() ? *transform().parent() : transform();
    const engine::Vec3 p = t.position();
    t.SetPosition({p.x, p.y + 1.25f * engine::Time::deltaTime, p.z});
}
