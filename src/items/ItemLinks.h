#pragma once
#include <string>

#include "engine/core/Vec2.h"

class Item;
class PlayerStat;

/// Where items reach the parts of the game above them, each through the link its owner registers: the
/// adventurer's statistics (PlayerLocator), inventory (InventoryLink), facing (FacingLink), target lock
/// (TargetLockLink), weapon drawing (WeaponDrawingLink), the screen shaker (CameraLink), the head-up
/// display (HudLink) and the sounds (ItemSoundLink). A link not registered finds nothing and does nothing.
class ItemLinks {
  public:
    /// The adventurer's statistics; null when there is no adventurer.
    static PlayerStat* Player();
    /// False when refused or there is no inventory.
    static bool AddToInventory(Item* item);
    /// Zero when the adventurer never faced any way.
    static engine::Vec2 Facing();
    /// The adventurer's position when no facing link is registered.
    static engine::Vec2 ColliderCenter();
    static bool LockMovement();
    static engine::Vec2 LockDirection();
    /// 0 without a target.
    static float LockDistance();
    static int PreviousSwingIndex();
    static void Shake(float time, float power);
    static void HideHud();
    static void PlaySound(const std::string& name);
};
