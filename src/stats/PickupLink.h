#pragma once
#include "engine/core/Registered.h"
#include "engine/core/Vec3.h"

namespace engine {
class GameObject;
}

/// What a dying enemy leaves: the amounts on its pickups and a random item.
/// items/ (the Gold and XP pickups, ItemScene) implements it and registers at start-up (Register(this)),
/// unregistering when it goes; until then the statistics' calls do nothing.
class PickupLink : public engine::Registered<PickupLink> {
  public:
    virtual ~PickupLink() = default;
    /// gold and orb are the enemy's coin and XPOrb copies (either may be null): Gold.GoldAmount and
    /// XP.XPAmount take the amounts.
    virtual void SetPickupAmounts(engine::GameObject* gold, engine::GameObject* orb, int gainedGold,
                                  int gainedXP) = 0;
    /// An item of the adventurer's level (ItemsAsset.GenerateItemBasedLevel) shown at the position.
    virtual void DropItem(engine::Vec3 position, int playerLevel) = 0;
};
