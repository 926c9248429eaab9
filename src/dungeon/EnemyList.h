#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// The enemy templates a room's spawner draws from: three tiers and the boss.
class EnemyList : public engine::Component {
  public:
    EH_COMPONENT(EnemyList)
    using Tier = std::vector<const engine::Template*>;

    Tier firstTierEnemies, secondTierEnemies, thirdTierEnemies;
    const engine::Template* boss = nullptr;

    /// A template drawn uniformly from the tier; null for an empty tier.
    const engine::Template* GenerateFirstTierEnemy() const { return Draw(firstTierEnemies); }
    const engine::Template* GenerateSecondTierEnemy() const { return Draw(secondTierEnemies); }
    const engine::Template* GenerateThirdTierEnemy() const { return Draw(thirdTierEnemies); }
    const engine::Template* GenerateBoss() const { return boss; }

    void Fields(engine::FieldVisitor& v) override;

  private:
    static const engine::Template* Draw(const Tier& tier);
};
