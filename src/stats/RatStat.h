#pragma once
#include "stats/EnemyStat.h"

/// Rat statistics: only the level scaling differs.
class RatStat : public EnemyStat {
  public:
    void SetLevel(int level) override;
};
