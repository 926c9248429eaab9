#pragma once
#include "stats/EnemyStat.h"

/// Orc statistics: only the level scaling differs.
class OrcStat : public EnemyStat {
  public:
    void SetLevel(int level) override;
};
