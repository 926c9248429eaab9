#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "stats/EnemyStat.h"

/// Orc statistics: only the level scaling differs.
class OrcStat : public EnemyStat {
  public:
    EH_COMPONENT(OrcStat)

    void SetLevel(int level) override;
};
