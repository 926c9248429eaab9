#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "stats/EnemyStat.h"

/// Rat statistics: only the level scaling differs.
class RatStat : public EnemyStat {
  public:
    EH_COMPONENT(RatStat)

    void SetLevel(int level) override;
};
