/*
 * Throws a magic ball from a point just ahead of the adventurer. Activate picks a direction, gives
 * up if there is none, then rolls the critical and hands everything to FlyingObject::Launch. The
 * movement and statistics it used stay in the ability's fields and are replaced at the next
 * activation.
 */
#include "abilities/FireBall.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "items/FlyingObject.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "player/TargetLock.h"
#include "stats/PlayerStat.h"

REGISTER_ASSET_KIND(FireBall);

void FireBall::Fields(engine::FieldVisitor& v) {
    ActiveAbility::Fields(v);
    v("fireball", fireball);
}

void FireBall::Validate(engine::AssetCheck& check) const {
    ActiveAbility::Validate(check);
    if (!fireball) check.Fail(*this, "fireball", "names no flying-object template");
}

void FireBall::Activate() {
    PlayerOnScene* player = Adventurer();
    if (!player) return;
    movement = player->playerMovement.Get();
    playerStat = player->stats.Get();
    engine::Vec2 d;
    TargetLock* lock = movement ? movement->GetTargetLock() : nullptr;
    // Aiming at the enemy needs both lock movement switched on and a lock present; otherwise the
    // facing is used.
    if (movement && movement->GetLockMoving() && lock) {
        d = lock->GetEnemyDir();
    } else if (movement) {
        d = movement->GetDirection();
    }
    const engine::Vec2 ahead = d.Normalized();
    if (ahead == engine::Vec2{}) {
        Announce("not thrown without a direction: targets 0, damage 0, effects [], push 0");
        return;
    }
    const bool crit = playerStat->GetMagicalCritDamage().second;
    const float magic = playerStat->Intelligence.GetBaseValue();
    // The offset has length 1 whatever the length of d: from (10, 5) with d = (3, 4) the ball
    // starts at (10.6, 5.8). Launch still gets d itself, not the normalised copy.
    const engine::Vec2 at = engine::Vec2(player->transform().position()) + ahead;
    FlyingObject* ball = FlyingObject::Launch(fireball, at, 0.0f, magic, d, crit, 0.0f, nullptr, true);
    Announce(std::string(ball ? "thrown" : "no flying object") + ": targets on hit, damage 0+" +
            std::to_string(static_cast<int>(magic)) + (crit ? " crit" : "") + ", effects [], push 0");
}
