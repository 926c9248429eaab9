/*
 * Turns the first hit, whatever its strength, into a break: the sprite changes, the collider is
 * disabled and the event is logged, while _broken makes later hits do nothing.
 */
#include "enemies/ArenaJar.h"

#include "enemies/EnemyEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"

REGISTER_COMPONENT(ArenaJar);

void ArenaJar::Fields(engine::FieldVisitor& v) {
    v("broken", broken);
}

bool ArenaJar::TakeDamage(float, float) {
    if (_broken) return true;
    _broken = true;
    if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>(); r && broken) r->sprite = broken;
    if (auto* c = gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
    EnemyEvents::Log(gameObject().name.c_str(), "breaks");
    return true;
}

// The crit flag is dropped, so both forms share one break.
bool ArenaJar::TakeDamage(float phyDamage, float magDamage, bool) {
    return TakeDamage(phyDamage, magDamage);
}
