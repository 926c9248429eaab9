#pragma once
#include "stats/EnemyStat.h"

/// Ogre statistics: only the level scaling differs.
class OgreStat : public EnemyStat {
  public:
    void SetLevel(int level) override;
};
