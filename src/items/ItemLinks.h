#pragma once
#include <functional>
#include <string>

#include "engine/core/Vec2.h"

class Item;
class PlayerStat;

/// Where items reach the parts of the game above them: the adventurer (its statistics, inventory,
/// facing, target lock and weapon drawing), the screen shaker, the head-up display and the sounds. Each
/// is one hook that the folder owning it sets at start-up (tests set stand-ins); a hook not set finds
/// nothing and does nothing, so an item never depends on those parts being there.
class ItemLinks {
  public:
    struct Hooks {
        /// CharacterManager::Instance's statistics.
        std::function<PlayerStat*()> player;
        /// Inventory.AddItem on the adventurer's inventory: false when refused.
        std::function<bool(Item*)> addToInventory;
        /// PlayerMovement.GetDirection(): the facing direction, zero before the first move.
        std::function<engine::Vec2()> facing;
        /// PlayerMovement.GetPlayerColliderCenter().
        std::function<engine::Vec2()> colliderCenter;
        /// The target lock: a target is locked (_LockMovement), its dir, CheckTheDistance().
        std::function<bool()> lockMovement;
        std::function<engine::Vec2()> lockDirection;
        std::function<float()> lockDistance;
        /// The weapon drawing's previous swing index (0 or 1).
        std::function<int()> previousSwingIndex;
        /// ScreenShakeController::Instance->StartShake(time, power).
        std::function<void(float, float)> shake;
        /// InterfaceManager: hides the whole head-up display.
        std::function<void()> hideHud;
        /// AudioManager::Instance->Play(name).
        std::function<void(const std::string&)> playSound;
    };

    /// The hooks to set.
    static Hooks& hooks();
    /// Every hook unset again.
    static void Reset();

    static PlayerStat* Player();
    static bool AddToInventory(Item* item);
    static engine::Vec2 Facing();
    /// The adventurer's position when no collider centre is given.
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
