/*
 * Strikes along a single ray, so one swing lands on one target at most. Attack pays first, then
 * aims, casts, hits and logs the outcome, even when nothing was struck.
 */
#include "items/ExtandedRangeMele.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "items/ItemLinks.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(ExtandedRangeMele);

void ExtandedRangeMele::Attack(float, float magicDamage) {
    PlayerStat* stats = ItemLinks::Player();
    // The null test comes first because Pay needs the statistics.
    if (!stats || !Pay(*stats)) return;
    _whatIsEnemy = engine::Layers::GetMask({"Enemy", "EnvObjects"});
    const engine::Vec2 direction = StrikeDirection();
    const engine::Vec2 origin = ItemLinks::ColliderCenter();
    _attackPosition = origin;
    int targets = 0;
    // A zero direction finds nothing (the physics refuses it).
    if (direction.x != 0.0f || direction.y != 0.0f) {
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(origin, direction, stats->attackRange.Value(), _whatIsEnemy);
        if (hit && !IsAdventurers(*stats, *hit.collider)) {
            HitCollider(*stats, *hit.collider, direction, magicDamage);
            ++targets;
        }
        // Any hit shakes, even one on the adventurer's own collider, which takes no damage.
        if (hit) ShakeForStrike(*stats);
    }
    LogStrike(targets, stats->physicalDamage.Value(), magicDamage, stats->knockBack.Value());
}
