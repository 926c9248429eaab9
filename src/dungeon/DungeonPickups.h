#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/PickupLink.h"

/// What a dying enemy leaves, for the statistics: the amounts on its coin and orb, and an item of the
/// adventurer's level lying where it fell. Lives with the managers across scene loads; the first one
/// made is the one in force.
class DungeonPickups : public engine::Component, public PickupLink {
  public:
    EH_COMPONENT(DungeonPickups)

    static engine::Ref<DungeonPickups> Instance;

    void Awake() override;
    void OnDestroy() override;

    void SetPickupAmounts(engine::GameObject* gold, engine::GameObject* orb, int gainedGold,
                          int gainedXP) override;
    void DropItem(engine::Vec3 position, int playerLevel) override;
};
