// Where items meet the parts of the game above them. Each function is the one place its call goes; a link
// that no higher folder has registered finds nothing and does nothing.
#include "items/ItemLinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "items/FacingLink.h"
#include "items/HudLink.h"
#include "items/InventoryLink.h"
#include "items/ItemSoundLink.h"
#include "items/TargetLockLink.h"
#include "items/WeaponDrawingLink.h"
#include "stats/CameraLink.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"

// Looked up on every call and never kept here, so callers get whatever the locator finds at that
// moment, which can be null.
PlayerStat* ItemLinks::Player() {
    return PlayerLocator::Find();
}

bool ItemLinks::AddToInventory(Item* item) {
    InventoryLink* inventory = InventoryLink::Current();
    // The checks run left to right, so AddItem is reached only with both an item and an inventory.
    // ItemPickUp::TryTake relies on false to leave the item lying.
    return item && inventory && inventory->AddItem(item);
}

engine::Vec2 ItemLinks::Facing() {
    FacingLink* facing = FacingLink::Current();
    return facing ? facing->GetDirection() : engine::Vec2{};
}

engine::Vec2 ItemLinks::ColliderCenter() {
    // The facing link's collider centre comes first; the fallback drops the height, so a position
    // of (3, 2, 5) gives (3, 2).
    if (FacingLink* facing = FacingLink::Current()) return facing->GetPlayerColliderCenter();
    PlayerStat* player = Player();
    if (!player) return engine::Vec2{};
    const engine::Vec3 at = player->transform().position();
    return engine::Vec2{at.x, at.y};
}

bool ItemLinks::LockMovement() {
    TargetLockLink* lock = TargetLockLink::Current();
    // False covers both a missing link and a link with nothing locked.
    return lock && lock->IsLocked();
}

engine::Vec2 ItemLinks::LockDirection() {
    TargetLockLink* lock = TargetLockLink::Current();
    return lock ? lock->Direction() : engine::Vec2{};
}

float ItemLinks::LockDistance() {
    TargetLockLink* lock = TargetLockLink::Current();
    // A missing link also reads 0, so the distance alone does not tell a caller whether there is a
    // lock.
    return lock ? lock->Distance() : 0.0f;
}

int ItemLinks::PreviousSwingIndex() {
    WeaponDrawingLink* drawing = WeaponDrawingLink::Current();
    // Without a link the index is 0, so callers need no check of their own.
    return drawing ? drawing->PreviousSwingIndex() : 0;
}

void ItemLinks::Shake(float time, float power) {
    if (CameraLink* camera = CameraLink::Current()) camera->ShakeScreen(time, power);
}

void ItemLinks::HideHud() {
    if (HudLink* hud = HudLink::Current()) hud->HideHud();
}

void ItemLinks::PlaySound(const std::string& name) {
    if (ItemSoundLink* sound = ItemSoundLink::Current()) sound->Play(name);
}
