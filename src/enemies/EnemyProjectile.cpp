/*
 * Flies a shot in a straight line until it meets a wall or something it may damage, or its
 * lifetime runs out. SetData supplies the damage, heading and source, FixedUpdate advances the
 * shot, and OnTriggerEnter2D ends it. _spent is shared by the last two, so a finished shot neither
 * moves nor hits again.
 */
#include "enemies/EnemyLayers.h"
#include "enemies/EnemyProjectile.h"

#include <cmath>

#include "enemies/EnemyEvents.h"
#include "enemies/Heading.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldRules.h"
#include "engine/scene/Layers.h"
#include "stats/IDamaged.h"
#include "stats/PlayerStat.h"

REGISTER_COMPONENT(EnemyProjectile);

void EnemyProjectile::Fields(engine::FieldVisitor& v) {
    engine::Positive<float> s{&speed};
    v("speed", s);
    engine::Positive<float> life{&lifetime};
    v("lifetime", life);
}

void EnemyProjectile::Start() {
    // Scheduled at the start, so a shot that meets nothing still disappears.
    engine::Destroy(&gameObject(), lifetime);
}

void EnemyProjectile::SetData(float phy, float mag, engine::Vec2 dir, bool crit, float knock, const Effect*,
                              bool hurtEnemies, std::string source, std::string sourceName) {
    phyDamage = phy;
    magDamage = mag;
    // Unit length leaves the pace to speed alone, however far away the aimed point was.
    direction = heading::Unit(dir);
    isCrit = crit;
    knockBack = knock;
    canDamageEnemies = hurtEnemies;
    _source = std::move(source);
    _sourceName = std::move(sourceName);
    // Drawn flying right: turn the drawing to the heading.
    const float angle = std::atan2(direction.y, direction.x) * 57.29578f;
    // atan2 gives radians and the factor turns them into degrees: heading (0, 1) gives 90, and
    // (-1, 0) gives 180.
    transform().SetEulerAngles({0, 0, angle});
}

void EnemyProjectile::FixedUpdate() {
    if (_spent) return;
    const engine::Vec2 step = direction * (speed * engine::Time::fixedDeltaTime);
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
        // With a body the move goes through physics; without one the transform is shifted directly
        // and keeps its z.
        body->MovePosition(body->position() + step);
    } else {
        const engine::Vec3 p = transform().position();
        transform().SetPosition({p.x + step.x, p.y + step.y, p.z});
    }
}

void EnemyProjectile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_spent) return;
    engine::GameObject& hit = other.gameObject();
    if (hit.layer() == EnemyLayers::Wall()) {
        // Set along with Destroy, because further contacts may arrive before the object is gone
        // and would otherwise deal damage again.
        _spent = true;
        engine::Destroy(&gameObject());
        return;
    }
    // The shot flies on through enemies here without being spent. The tag is read from the
    // collider's own object, not from its parents.
    if (!canDamageEnemies && hit.CompareTag("Enemy")) return;
    IDamaged* victim = hit.GetComponentInParent<IDamaged>();
    if (!victim) return;
    // Raised before the damage, so the source is known if this hit is the fatal one.
    if (dynamic_cast<PlayerStat*>(victim)) EnemyEvents::playerHit()(_source, _sourceName);
    victim->TakeDamage(phyDamage, magDamage, isCrit);
    _spent = true;
    engine::Destroy(&gameObject());
}
