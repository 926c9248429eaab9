#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "stats/EnemyStat.h"

/// Goblin statistics: level scaling, and the chance that the goblin's blows poison.
class GoblinStat : public EnemyStat {
  public:
    EH_COMPONENT(GoblinStat)

    void SetLevel(int level) override;
    void Fields(engine::FieldVisitor& v) override;

    float PoisonChance = 0.0f;
    /// The poison the goblin's blows hand on (an effect asset).
    const Effect* PoisonEffect = nullptr;
};
