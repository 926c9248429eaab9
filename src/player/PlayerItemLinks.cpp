/*
 * Fills the item hooks with lambdas that capture nothing and reach the adventurer through
 * PlayerOnScene::Instance. Register can therefore run before an adventurer exists; until then the
 * hooks answer with null, false, zero or a zero vector.
 */
#include "player/PlayerItemLinks.h"

#include "engine/core/GameObject.h"
#include "items/ItemLinks.h"
#include "player/EquipmentAnimationHandler.h"
#include "player/PlayerMovement.h"
#include "player/PlayerOnScene.h"
#include "player/ScreenShakeController.h"
#include "player/TargetLock.h"
#include "player/WeaponRenderer.h"
#include "stats/PlayerStat.h"

namespace {
PlayerMovement* Movement() {
    PlayerOnScene* player = PlayerOnScene::Instance.Get();
    return player ? player->playerMovement.Get() : nullptr;
}

// Null covers three cases: no adventurer, no movement part, or no target lock.
TargetLock* Lock() {
    PlayerMovement* m = Movement();
    return m ? m->GetTargetLock() : nullptr;
}
}  // namespace

void PlayerItemLinks::Register() {
    ItemLinks::Hooks& h = ItemLinks::hooks();
    // The character manager answers for the adventurer once it is there; until then its handle does.
    if (!h.player) {
        // Set only when empty, so an answer installed earlier is kept. The hooks below are
        // overwritten on every call.
        h.player = [] {
            PlayerOnScene* player = PlayerOnScene::Instance.Get();
            return player ? player->stats.Get() : nullptr;
        };
    }
    h.facing = [] {
        PlayerMovement* m = Movement();
        return m ? engine::Vec2(m->GetDirection().x, m->GetDirection().y) : engine::Vec2{};
    };
    h.colliderCenter = [] {
        PlayerMovement* m = Movement();
        if (!m) return engine::Vec2{};
        const engine::Vec3 c = m->GetPlayerColliderCenter();
        return engine::Vec2{c.x, c.y};
    };
    h.lockMovement = [] {
        PlayerMovement* m = Movement();
        return m && m->GetLockMoving();
    };
    h.lockDirection = [] {
        TargetLock* lock = Lock();
        return lock ? engine::Vec2(lock->GetDir().x, lock->GetDir().y) : engine::Vec2{};
    };
    h.lockDistance = [] {
        TargetLock* lock = Lock();
        // A missing lock reads as distance 0, not as far away.
        return lock ? lock->CheckTheDistance() : 0.0f;
    };
    h.previousSwingIndex = [] {
        PlayerOnScene* player = PlayerOnScene::Instance.Get();
        // 0 stands for a missing adventurer, handler or renderer, so callers cannot tell these
        // from a PrevIndex of 0.
        if (!player || !player->equipmentAnimationHandler) return 0;
        auto* weapon = player->equipmentAnimationHandler->gameObject().GetComponentInChildren<WeaponRenderer>(true);
        return weapon ? weapon->PrevIndex() : 0;
    };
    h.shake = [](float time, float power) {
        // The shaker has its own Instance, so this hook works without an adventurer.
        if (ScreenShakeController* shaker = ScreenShakeController::Instance.Get()) shaker->StartShake(time, power);
    };
}
