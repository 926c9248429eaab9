/*
 * Builds the bot's picture of one moment from the live world objects. The player comes first,
 * since sight is measured from the body's middle, and without a player the view is returned as it
 * was created. Enemies and shots are looked up anew on every call, while loot and the exit can be
 * carried over from an earlier view to spare those searches.
 */
#include "autoplay/BotEyes.h"

#include <cmath>

#include "core/NextLevelTrigger.h"
#include "core/PortalBack.h"
#include "enemies/Archer.h"
#include "enemies/EnemyAI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "items/FlyingObject.h"
#include "items/ItemPickUp.h"
#include "items/ItemScene.h"
#include "items/EquipmentItem.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOnScene.h"
#include "stats/EnemyStat.h"
#include "stats/PlayerStat.h"

namespace {

engine::Vec2 At(const engine::Component& c) {
    const engine::Vec3 p = c.transform().position();
    return {p.x, p.y};
}

}  // namespace

// A remembered object is used until it is gone or being destroyed; then the scene's instance is
// tried, and after it the tag. The result is stored even when null, which simply makes the next
// call search again.
engine::GameObject* BotEyes::FindPlayer(const engine::World& world, engine::Ref<engine::GameObject>* memory) {
    if (memory) {
        if (engine::GameObject* known = memory->Get(); known && !known->IsDestroying()) return known;
    }
    engine::GameObject* found = nullptr;
    if (PlayerOnScene* p = PlayerOnScene::Instance.Get()) found = &p->gameObject();
    if (!found) found = world.FindWithTag("Player");
    if (memory) *memory = found;
    return found;
}

BotView BotEyes::Look(const engine::World& world, const AutoplayTuning& tuning, const BotView* recent,
                      engine::Ref<engine::GameObject>* memory) {
    BotView v;
    engine::GameObject* player = FindPlayer(world, memory);
    if (!player) return v;
    v.hasPlayer = true;
    // The body's middle: where it meets walls.
    const engine::Vec3 p = player->transform().position();
    v.player = {p.x, p.y};
    if (const auto* body = player->GetComponent<engine::CircleCollider2D>()) {
        const engine::Bounds b = body->bounds();
        v.player = {b.center.x, b.center.y};
        // Half the width of the circle's bounds is its radius in world units: bounds 0.5 wide give
        // 0.25.
        v.bodyRadius = b.size.x * 0.5f;
    }
    if (const PlayerStat* stats = player->GetComponent<PlayerStat>()) {
        v.health = stats->CurrentHealth();
        v.maxHealth = stats->MaxHealth();
        v.dead = stats->IsDeathStarted();
        const float mana = stats->Intelligence.MaxMana.Value();
        // A maximum of 0 gives a share of 0 instead of a division by zero. BotCombat then sees an
        // empty bar and holds back whatever needs more than that.
        v.manaShare = mana > 0 ? stats->CurrentMana() / mana : 0.0f;
        const float stamina = stats->Agility.MaxStamina.Value();
        v.staminaShare = stamina > 0 ? stats->CurrentStamina() / stamina : 0.0f;
    }
    // The weapon icon on the screen tells a bow or a staff from a blade.
    if (EquipmentItem* weapon = PlayerEquipment::Weapon()) {
        const AttackType kind = weapon->Echo();
        v.rangedWeapon = kind == AttackType::Range || kind == AttackType::Magic;
    }
    // Reads v.player, so it has to come after the body's middle is set. With the default sight of
    // 9, something 6 across and 6 up (about 8.5 away) is seen, and 7 across and 6 up (about 9.2)
    // is not.
    auto inSight = [&](engine::Vec2 at) {
        return std::hypot(at.x - v.player.x, at.y - v.player.y) <= tuning.sightDistance;
    };
    for (EnemyStat* enemy : world.FindObjectsOfType<EnemyStat>()) {
        // A dying enemy still has its object in the world; left in, it could be picked as the
        // nearest target.
        if (enemy->IsDeathStarted()) continue;
        const engine::Vec2 at = At(*enemy);
        if (!inSight(at)) continue;
        SeenEnemy e;
        e.id = enemy->gameObject().GetInstanceID();
        e.position = at;
        e.health = enemy->CurrentHealth();
        e.maxHealth = enemy->MaxHealth();
        if (const EnemyAI* ai = enemy->gameObject().GetComponent<EnemyAI>()) {
            e.windingUp = ai->isAttack;
            e.reach = ai->attackRange;
            // BotCombat does not roll from the wind-up of a ranged enemy; it answers the arrow in
            // flight instead.
            e.ranged = dynamic_cast<const Archer*>(ai) != nullptr;
        }
        v.enemies.push_back(e);
    }
    for (FlyingObject* shot : world.FindObjectsOfType<FlyingObject>()) {
        // Leaves out shots that are flagged to damage enemies and those that have already hit.
        if (shot->_damageEnemy || shot->HasHit()) continue;
        const engine::Vec2 at = At(*shot);
        if (inSight(at)) v.arrows.push_back({at, shot->Direction()});
    }
    // Carried-over loot is not tested against sight again, so it may lie farther off than
    // sightDistance once the player has moved.
    if (recent) {
        v.loot = recent->loot;
        v.exit = recent->exit;
        return v;
    }
    for (ItemScene* item : world.FindObjectsOfType<ItemScene>()) {
        const engine::Vec2 at = At(*item);
        if (inSight(at)) v.loot.push_back(at);
    }
    for (ItemPickUp* item : world.FindObjectsOfType<ItemPickUp>()) {
        const engine::Vec2 at = At(*item);
        if (inSight(at)) v.loot.push_back(at);
    }
    // The exit is taken at any distance, unlike loot. A PortalBack wins over a NextLevelTrigger,
    // and among several of one kind the last found stays.
    for (PortalBack* exit : world.FindObjectsOfType<PortalBack>()) v.exit = At(*exit);
    if (!v.exit) {
        for (NextLevelTrigger* exit : world.FindObjectsOfType<NextLevelTrigger>()) v.exit = At(*exit);
    }
    return v;
}
